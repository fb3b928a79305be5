#pragma once
// QML tests set the app store's fields through this (`AppStoreControl.set("version", "3.1")`),
// as the store's own actions would.
#include <QObject>
#include <QVariant>

class AppStoreControl : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Known fields: isAuth, isDark, isMobile, isLoading, mode, selectedIndex, version, apiUrl,
    // branchName, fullName, defaultLanguage ({code, id} or null), activeNavItems, userRights,
    // showEndOfShift, showCashierDeposit. False for any other name.
    Q_INVOKABLE bool set(const QString &field, const QVariant &value);

    // The connection as the frame's offline banner and footer see it.
    Q_INVOKABLE void setOffline(bool offline);
    // Puts one empty order in the takeaway cart, as a started takeaway order leaves it.
    Q_INVOKABLE void fillTakeawayCart();
};
