// Test-only: a scripted back end for the start screens' QML tests, and the store writes those
// tests need to set a scene (the stores themselves stay the registry's, as in the app).
#include "core/init/di/locator.h"
#include "core/init/routes/app_router.h"
#include "core/init/utils/local_preferences.h"
#include "core/localization/lang.h"
#include "core/network/demo_certificate.h"
#include "core/network/network_access.h"
#include "features/app/viewmodel/app_store.h"
#include "features/auth/viewmodel/auth_store.h"
#include "support/scripted_server.h"

#include <QCoreApplication>
#include <QQmlEngine>

class StartTestBackEnd : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString baseUrl READ baseUrl CONSTANT)

public:
    StartTestBackEnd()
    {
        m_server.listen();
        // The demo option of the address forms leads here.
        demo_certificate::setDemoAddress(m_server.baseUrl());
    }

    QString baseUrl() const { return m_server.baseUrl(); }

    // The next answer; `body` is JSON text.
    Q_INVOKABLE void enqueueJson(int status, const QString &body) { m_server.enqueue(ScriptedResponse::json(status, body.toUtf8())); }
    Q_INVOKABLE void enqueueDelayedJson(int status, const QString &body, int delayMs)
    {
        ScriptedResponse response = ScriptedResponse::json(status, body.toUtf8());
        response.delayMs = delayMs;
        m_server.enqueue(response);
    }
    // The next request is never answered; the client gives up after `timeoutMs`.
    Q_INVOKABLE void enqueueSilence(int timeoutMs)
    {
        network_access::setTransferTimeoutMs(timeoutMs);
        m_server.enqueue(ScriptedResponse::silence());
    }
    Q_INVOKABLE int requestCount() const { return int(m_server.requests().size()); }
    Q_INVOKABLE QString requestPath(int i) const { return QString::fromUtf8(m_server.requests().value(i).target); }
    Q_INVOKABLE QString requestBody(int i) const { return QString::fromUtf8(m_server.requests().value(i).body); }
    Q_INVOKABLE void clearRequests() { m_server.clearRequests(); }

    // A fresh terminal: no settings stored, no start step, no login.
    Q_INVOKABLE void freshStart()
    {
        local_preferences::open()->clear();
        network_access::resetTransferTimeouts();
        auto &app = Locator::get<AppViewModel>();
        app.write_step(std::nullopt);
        app.write_stepMessage(std::nullopt);
        app.write_apiUrl(std::nullopt);
        app.write_authError(std::nullopt);
        app.write_isAuth(false);
        app.write_initializeStarted(false);
        app.write_appIsLoading(false);
        auto &auth = Locator::get<AuthViewModel>();
        auth.write_authError(std::nullopt);
        auth.write_isLoading(false);
    }
    // The app store's back end is this server.
    Q_INVOKABLE void useForLogin() { Locator::get<AppViewModel>().write_apiUrl(m_server.baseUrl()); }
    Q_INVOKABLE void setAuthError(const QString &error) { Locator::get<AppViewModel>().write_authError(error); }
    Q_INVOKABLE void setAuthStoreError(const QString &error) { Locator::get<AuthViewModel>().write_authError(error); }
    Q_INVOKABLE void setInitializeStarted(bool started) { Locator::get<AppViewModel>().write_initializeStarted(started); }
    Q_INVOKABLE void setDark(bool dark) { Locator::get<AppViewModel>().write_isDark(dark); }
    Q_INVOKABLE void setLanguage(const QString &code) { Lang::load(LangLocale{code}); }
    Q_INVOKABLE QStringList routerPaths() const { return AppRouter::instance().stackPaths(); }
    Q_INVOKABLE QVariantMap topRouteArguments() const { return AppRouter::instance().stack().last().arguments; }

private:
    ScriptedServer m_server;
};

static void registerStartTestBackEnd()
{
    qmlRegisterSingletonType<StartTestBackEnd>("PelloryTest", 1, 0, "StartTestBackEnd",
                                               [](QQmlEngine *, QJSEngine *) { return new StartTestBackEnd; });
}
Q_COREAPP_STARTUP_FUNCTION(registerStartTestBackEnd)

#include "start_test_backend.moc"
