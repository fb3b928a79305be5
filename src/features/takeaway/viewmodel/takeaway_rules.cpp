/*
 * Answers questions about an order or a cart line from the values passed in, and keeps no state
 * between calls. The call name, with the text "null" read as no name, decides both whether HOLD
 * sends an order again and which tab lists it. The remaining functions compare lines and turn
 * pricing values into what the cart stores or shows.
 */
#include "features/takeaway/viewmodel/takeaway_rules.h"

#include <QLocale>

#include <algorithm>

namespace takeaway_rules {

std::optional<QString> callName(const OrderModel &order)
{
    if (!order.takeAwayData || !order.takeAwayData->callName || *order.takeAwayData->callName == QLatin1String("null"))
        return std::nullopt;
    return order.takeAwayData->callName;
}

bool holdsAgain(const OrderModel &order)
{
    const std::optional<QString> name = callName(order);
    return name && *name != pendingCallName;
}

std::optional<QString> customerCallName(const OrderModel &order)
{
    if (!order.customerId || !order.customer)
        return std::nullopt;
    return order.customer->lastName + QLatin1Char(' ') + order.customer->firstName;
}

// A missing name is unequal to the pending one, so an unnamed order is listed under ON HOLD
// although holdsAgain is false for it too.
bool isPending(const OrderModel &order) { return callName(order) == pendingCallName; }

std::vector<OrderModel> ordersOfTab(const std::vector<OrderModel> &orders, bool pending)
{
    std::vector<OrderModel> tab;
    std::copy_if(orders.begin(), orders.end(), std::back_inserter(tab),
                 [pending](const OrderModel &order) { return isPending(order) == pending; });
    return tab;
}

bool hasUnsavedLines(const OrderModel &order)
{
    if (!order.orderProducts || order.orderProducts->empty())
        return false;
    if (!order.id || order.id->isEmpty())
        return true;
    // In a stored order a toBeSent line does not count as unsaved; without an id, lines of
    // whatever status do.
    return std::any_of(order.orderProducts->begin(), order.orderProducts->end(), [](const OrderProductModel &line) {
        return line.orderProductStatus == order_product_status::newLine;
    });
}

bool takesQuickAdd(const OrderProductModel &line, const QString &productId, const std::optional<QString> &sizeId,
                   const std::optional<double> &matchWeight)
{
    const bool open = line.orderProductStatus == order_product_status::newLine
                      || line.orderProductStatus == order_product_status::toBeSent;
    const bool plain = (!line.orderProductModifiers || line.orderProductModifiers->empty())
                       && line.comments.value_or(QString()).isEmpty() && line.tagText.value_or(QString()).isEmpty();
    // A missing size matches a missing size, but no weight does not match a weight of 0.
    return open && plain && line.productId == productId && line.productSizeId == sizeId && line.weight == matchWeight;
}

QString percentText(double value)
{
    // The 'f' format keeps large values out of exponent notation.
    QString text = QString::number(value, 'f', QLocale::FloatingPointShortest);
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1String("inf")) && !text.contains(QLatin1String("nan")))
        text += QLatin1String(".0");
    return text;
}

FooterTotals footerTotals(const OrderModel &order, bool cardPaymentRunning, bool calculating)
{
    FooterTotals totals;
    totals.total = order.totalPrice.value_or(order.calculatedPrice.value_or(0));
    const bool priced = order.totalPrice || order.calculatedPrice;
    // With a total of 20 and 5 remaining, due is 5, but 0 during a recalculation, while total
    // still shows 20.
    if (!cardPaymentRunning && !calculating && priced)
        totals.due = order.remainingPrice.value_or(0);
    totals.discount = order.totalDiscountAmount.value_or(0);
    totals.paid = order.paidAmount.value_or(0);
    return totals;
}

} // namespace takeaway_rules
