/*
 * Answers from its arguments alone which action the bar offers, which amounts are due and how a
 * customer's initials read; footerDue builds on popupDue, so a change to how that picks its amount
 * reaches both.
 */
#include "features/order/viewmodel/order_page_rules.h"

#include <algorithm>

namespace order_page {

namespace {

bool hasStatus(const std::vector<OrderProductModel> &lines, int status)
{
    return std::any_of(lines.begin(), lines.end(), [status](const OrderProductModel &line) { return line.orderProductStatus == status; });
}

// The first character of a name, as the tiles show it; "" for none.
QString initialOf(const QString &name) { return name.left(1); }

} // namespace

BarAction barAction(const std::vector<OrderProductModel> &lines)
{
    if (hasStatus(lines, order_product_status::newLine))
        return BarAction::PlaceItems;
    if (hasStatus(lines, order_product_status::sent))
        return BarAction::Payment;
    return BarAction::None;
}

QString barActionName(BarAction action)
{
    switch (action) {
    case BarAction::PlaceItems:
        return QStringLiteral("placeItems");
    case BarAction::Payment:
        return QStringLiteral("payment");
    case BarAction::None:
        break;
    }
    return QString();
}

Money footerDue(double orderTotal, double orderDue, std::optional<double> unsentTotal)
{
    // With a total of 20, a remaining amount of 5 and 3.50 unsent this gives 8.50; with nothing
    // remaining it gives 23.50. No unsent total counts as 0.
    return popupDue(orderTotal, orderDue) + Money::fromDouble(unsentTotal.value_or(0));
}

Money popupDue(double orderTotal, double orderDue)
{
    const Money due = Money::fromDouble(orderDue);
    // Compared in cents, so a remainder too small to make one cent, such as 0.001, counts as none,
    // and so does a negative one.
    return due.cents() > 0 ? due : Money::fromDouble(orderTotal);
}

QString customerInitials(const CustomerModel &customer)
{
    QString text = initialOf(customer.lastName) + QLatin1Char('.');
    const QString first = initialOf(customer.firstName);
    if (!first.isEmpty())
        text += QLatin1Char(' ') + first + QLatin1Char('.');
    return text;
}

} // namespace order_page
