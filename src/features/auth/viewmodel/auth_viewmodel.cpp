/*
 * Turns a PIN login answered with 404 into the text held in pinError and ignores other failures.
 * Separately, deleteApiUrl empties the whole secure store and finishes once that deletion has
 * completed.
 */
#include "features/auth/viewmodel/auth_viewmodel.h"

#include "core/init/di/locator.h"
#include "core/init/utils/secure_store.h"

AuthViewModel::AuthViewModel(QObject *parent) : Store(QStringLiteral("_AuthViewModelBase"), parent) {}

PELLORY_STORE_SINGLETON(AuthViewModel)

void AuthViewModel::setError(const QString &path, const QString &status)
{
    ActionRun run(this, "setError");
    if (path == QLatin1String("User/loginWithPin") && status == QLatin1String("404"))
        write_pinError(QStringLiteral("Το pin είναι λάθος"));
}

QCoro::Task<> AuthViewModel::deleteApiUrl()
{
    ActionRun run(this, "deleteApiUrl");
    co_await secure_store::instance().deleteAll();
}
