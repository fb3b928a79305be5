/*
 * Checks a back-end address and moves the login on according to the answer. validateApiUrl first
 * withdraws the earlier authentication and the app store's permission to proceed, then awaits the
 * health check; success opens the login route, failure leaves an error text. Failed requests
 * arrive separately through setError, which reacts only to a PIN login answered with 404.
 */
#include "features/auth/viewmodel/auth_store.h"

#include "core/helpers/async.h"
#include "core/init/di/locator.h"
#include "core/init/routes/app_router.h"
#include "core/init/utils/auth_utils.h"
#include "core/init/utils/secure_store.h"
#include "features/app/viewmodel/app_store.h"

AuthViewModel::AuthViewModel(QObject *parent) : Store(QStringLiteral("_AuthViewModelBase"), parent) {}

PELLORY_STORE_SINGLETON(AuthViewModel)

void AuthViewModel::setError(const QString &path, const QString &status)
{
    ActionRun run(this, "setError");
    if (path == QLatin1String("User/loginWithPin") && status == QLatin1String("404"))
        write_pinError(QStringLiteral("Το pin είναι λάθος"));
}

QCoro::Task<> AuthViewModel::validateApiUrl(QString address)
{
    ActionRun run(this, "validateApiUrl");
    write_isLoading(true);
    write_isAuth(false);
    Locator::get<AppViewModel>().resetProceedToApp();

    const bool healthy = co_await m_authService.checkHealth(address);
    if (healthy) {
        write_apiUrlIsHealthy(true);
        auth_utils::setApiUrl(address);
        write_isLoading(false);
        write_authError(std::nullopt);
        AppRouter::instance().push(AuthViewArgs{std::nullopt, QStringLiteral("/login")});
    } else {
        // Detached, so the error appears without waiting for the wipe to finish. The wipe removes
        // everything in the secure store, not just an address.
        startDetached(secure_store::instance().deleteAll());
        write_apiUrlIsHealthy(false);
        write_isLoading(false);
        write_authError(QStringLiteral("Api not valid"));
    }
}

QCoro::QmlTask AuthViewModel::validateApiUrlAsync(const QString &address) { return validateApiUrl(address); }

QCoro::Task<> AuthViewModel::deleteApiUrl()
{
    ActionRun run(this, "deleteApiUrl");
    co_await secure_store::instance().deleteAll();
}
