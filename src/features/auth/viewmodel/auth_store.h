#pragma once
// The second store of the login area: checks a back-end address against its health endpoint
// and records the one request failure it knows, a wrong PIN.
#include "core/init/di/store.h"
#include "core/network/api_context.h"
#include "features/auth/service/auth_service.h"

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

class AuthViewModel : public Store, public ApiFailureReporter {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    PELLORY_STATE(bool, isAuth, false)
    PELLORY_STATE(bool, isLoading, false)
    PELLORY_OPTIONAL_STATE(QString, apiUrl)
    PELLORY_STATE(bool, apiUrlIsHealthy, false)
    PELLORY_OPTIONAL_STATE(QString, authError)
    PELLORY_OPTIONAL_STATE(QString, permissionToken)
    PELLORY_STATE(bool, accessGranted, false)
    PELLORY_OPTIONAL_STATE(QString, pinError)

public:
    // Not default-constructible, so that QML takes the registry's instance through create().
    explicit AuthViewModel(QObject *parent);
    static AuthViewModel *create(QQmlEngine *, QJSEngine *);

    // Called by the request function for every failed call.
    Q_INVOKABLE void setError(const QString &path, const QString &status);
    void reportFailure(const QString &path, const QString &status) override { setError(path, status); }

    // Checks `address` against its health endpoint; a good one is stored and the PIN screen
    // opens, a bad one leaves "Api not valid" and an emptied secure store.
    QCoro::Task<> validateApiUrl(QString address);
    Q_INVOKABLE QCoro::QmlTask validateApiUrlAsync(const QString &address);

    // Empties the secure store; nothing calls it today.
    QCoro::Task<> deleteApiUrl();

protected:
    QStringList secretFields() const override { return {QStringLiteral("permissionToken")}; }

private:
    AuthService m_authService;
};
