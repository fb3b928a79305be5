#pragma once
// What the generated QML singleton (LangTexts) needs beyond its properties.
#include "core/localization/lang.h"

#include <QJSValue>

class QJSEngine;

namespace lang_qml {

// A JavaScript function of the count that returns `texts.evaluatePlural(name, count)`. Held by a
// property that notifies on every switch, so `Lang.results_text(n)` in a binding follows it.
QJSValue pluralFunction(QJSEngine *engine, QObject *texts, const QString &name);

// Re-emits every change of language as `signal` of `receiver`.
template <class Receiver>
void forwardLanguageChanges(Receiver *receiver, void (Receiver::*signal)())
{
    QObject::connect(LangNotifier::instance(), &LangNotifier::languageChanged, receiver, signal);
}

} // namespace lang_qml
