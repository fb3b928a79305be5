#pragma once
// The takeaway rules for the screens (QML: `TakeawayRules.holdsAgain(order)`), taking the order
// records as QML holds them.
#include <QObject>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QmlTakeawayRules : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(TakeawayRules)
    QML_SINGLETON

public:
    explicit QmlTakeawayRules(QObject *parent = nullptr);

    // HOLD sends the order again under its name (else it asks for one or takes the customer's).
    Q_INVOKABLE bool holdsAgain(const QVariant &order) const;
    // The orders of the PENDING tab (`pending`) or the ON HOLD tab.
    Q_INVOKABLE QVariantList ordersOfTab(const QVariant &orders, bool pending) const;
    // {total, due, discount, paid} of the cart's totals footer.
    Q_INVOKABLE QVariantMap footerTotals(const QVariant &order, bool cardPaymentRunning, bool calculating) const;
    // The call name to show, "" when there is none.
    Q_INVOKABLE QString callName(const QVariant &order) const;
};
