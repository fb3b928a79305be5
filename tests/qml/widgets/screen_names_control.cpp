// Hands the list of screen names to the QML tests.
#include "core/init/routes/screen_names.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QQmlEngine>

static void registerScreenNames()
{
    qmlRegisterSingletonType("PelloryTest", 1, 0, "ScreenNames", [](QQmlEngine *, QJSEngine *engine) {
        QJSValue names = engine->newObject();
        names.setProperty(QStringLiteral("all"), engine->toScriptValue(screen_names::all()));
        return names;
    });
}
Q_COREAPP_STARTUP_FUNCTION(registerScreenNames)
