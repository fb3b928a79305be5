/*
 * Builds a JavaScript function tied to one message name, which passes its count to the texts
 * object; without an engine the result is undefined.
 */
#include "core/localization/lang_qml_support.h"

#include <QJSEngine>

namespace lang_qml {

QJSValue pluralFunction(QJSEngine *engine, QObject *texts, const QString &name)
{
    if (!engine)
        return {};
    const QJSValue factory = engine->evaluate(QStringLiteral(
        "(function (texts, name) { return function (count) { return texts.evaluatePlural(name, count) } })"));
    return factory.call({engine->newQObject(texts), name});
}

} // namespace lang_qml
