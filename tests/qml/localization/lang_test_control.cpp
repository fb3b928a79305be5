// Test-only: lets the QML tests switch the language the way AppViewModel does in the app.
#include "core/localization/lang.h"

#include <QCoreApplication>
#include <QQmlEngine>

class LangTestControl : public QObject {
    Q_OBJECT

public:
    // A language code alone, or with a country code ("" counts as none).
    Q_INVOKABLE void load(const QString &language, const QString &country = QString())
    {
        Lang::load(LangLocale{language, std::nullopt, country.isNull() ? std::nullopt : std::optional<QString>(country)});
    }
};

static void registerLangTestControl()
{
    qmlRegisterSingletonType<LangTestControl>("PelloryTest", 1, 0, "LangTestControl",
                                              [](QQmlEngine *, QJSEngine *) { return new LangTestControl; });
}
Q_COREAPP_STARTUP_FUNCTION(registerLangTestControl)

#include "lang_test_control.moc"
