/*
 * Turns the QVariants that QML passes into order models, hands them to the takeaway_rules
 * functions and converts the answers back for QML, keeping nothing between calls.
 */
#include "features/takeaway/viewmodel/qml_takeaway_rules.h"

#include "core/models/qml_value.h"
#include "features/takeaway/viewmodel/takeaway_rules.h"

namespace {

// A value that holds no order becomes a default-built one, so the callers need no check of their
// own.
OrderModel orderOf(const QVariant &value) { return value.canConvert<OrderModel>() ? value.value<OrderModel>() : OrderModel{}; }

} // namespace

QmlTakeawayRules::QmlTakeawayRules(QObject *parent) : QObject(parent) {}

bool QmlTakeawayRules::holdsAgain(const QVariant &order) const { return takeaway_rules::holdsAgain(orderOf(order)); }

QVariantList QmlTakeawayRules::ordersOfTab(const QVariant &orders, bool pending) const
{
    std::vector<OrderModel> all;
    for (const QVariant &entry : orders.toList()) {
        // Skipped rather than passed through orderOf, which would add a blank order: two orders
        // and an undefined entry give two.
        if (entry.canConvert<OrderModel>())
            all.push_back(entry.value<OrderModel>());
    }
    return qml::value(takeaway_rules::ordersOfTab(all, pending)).toList();
}

QVariantMap QmlTakeawayRules::footerTotals(const QVariant &order, bool cardPaymentRunning, bool calculating) const
{
    const takeaway_rules::FooterTotals totals = takeaway_rules::footerTotals(orderOf(order), cardPaymentRunning, calculating);
    // QML looks these keys up by name; a renamed one reads as undefined there, without a compile
    // error.
    return {{QStringLiteral("total"), totals.total},
            {QStringLiteral("due"), totals.due},
            {QStringLiteral("discount"), totals.discount},
            {QStringLiteral("paid"), totals.paid}};
}

QString QmlTakeawayRules::callName(const QVariant &order) const
{
    return takeaway_rules::callName(orderOf(order)).value_or(QString());
}

