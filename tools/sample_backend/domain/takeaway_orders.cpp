/*
 * Turns a client's takeaway request into a stored order. The request's fields are read and checked
 * first, then the order is found or opened, its lines are merged, and the remaining fields are
 * written over it. The discount's limit is tested near the end because it depends on the merged
 * lines. Refusals are thrown as API errors.
 */
#include "domain/takeaway_orders.h"

#include "api/api_error.h"
#include "api/request_fields.h"
#include "core/helpers/json.h"
#include "domain/discounts.h"
#include "domain/order_lifecycle.h"
#include "domain/order_lines.h"
#include "domain/pricing.h"

namespace takeaway_orders {

namespace {

// Two absent discounts count as equal, one absent does not. qFuzzyCompare is unreliable when a
// value is 0, so both percentages are shifted by 1: 0 against 0 is compared as 1 against 1.
bool sameDiscount(const std::optional<Discount> &a, const std::optional<Discount> &b)
{
    if (!a || !b)
        return !a && !b;
    return a->percentage == b->percentage && qFuzzyCompare(1 + a->percent, 1 + b->percent) && a->amount == b->amount;
}

} // namespace

Order &openTakeawayOrder(Restaurant &r, const QString &orderId)
{
    Order &order = order_lifecycle::openOrder(r, orderId);
    if (order.origin != origin::takeaway)
        throw api_error::badRequest(QStringLiteral("WrongOrderOrigin"), QStringLiteral("OrderOrigin"));
    return order;
}

std::optional<Discount> checkedDiscount(const Restaurant &, const Json &order, const User &user, const Order *stored)
{
    std::optional<Discount> discount = discounts::fromTakeawayOrder(order);
    // A stored 10 percent sent back unchanged skips the permission check, so a user without that
    // right can still update the order; changing it to 15 is checked again.
    if (discount && !(stored && sameDiscount(discount, stored->discount)))
        discounts::checkAllowed(user, *discount, discounts::Scope::wholeOrder);
    return discount;
}

QString apply(Restaurant &r, const Json &body, const Sender &sender, const QDateTime &now)
{
    const Json &in = fields::object(body, QStringLiteral("order"));
    // A missing origin is accepted as takeaway; only a different one is refused.
    if (auto orderOrigin = fields::optInteger(in, "OrderOrigin", 0, 99); orderOrigin && *orderOrigin != origin::takeaway)
        throw api_error::badRequest(QStringLiteral("WrongOrderOrigin"), QStringLiteral("OrderOrigin"));
    const auto id = fields::optText(in, "Id", 64);
    const auto language = fields::optInteger(in, "Language", 0, 99);
    if (language && !r.language(int(*language)))
        throw api_error::unknown(QStringLiteral("Language"), QStringLiteral("Language"));
    const QString customerId = fields::textOrEmpty(in, "CustomerId", 64);
    if (!customerId.isEmpty() && !r.customers.contains(customerId))
        throw api_error::unknown(QStringLiteral("Customer"), QStringLiteral("CustomerId"));
    const QString comments = fields::textOrEmpty(in, "Comments", 500);
    const Json *takeaway = fields::optObject(in, "TakeAwayData");
    const auto onHold = takeaway ? fields::optFlag(*takeaway, "OnHold") : std::nullopt;
    const auto callName = takeaway ? fields::optText(*takeaway, "CallName", 60) : std::nullopt;

    QString orderId;
    std::optional<Discount> discount;
    if (id && !id->isEmpty()) {
        Order &stored = openTakeawayOrder(r, *id);
        // Comes before any change to the stored order, so a running card payment keeps the order
        // it was started for.
        order_lifecycle::refuseWhileCardPaymentRuns(r, stored.id);
        discount = checkedDiscount(r, in, sender.user, &stored);
        orderId = stored.id;
    } else {
        discount = checkedDiscount(r, in, sender.user, nullptr);
        order_lifecycle::Opener opener{sender.user.id, sender.machineId, int(language.value_or(2))};
        orderId = order_lifecycle::openTakeaway(r, opener, now);
    }
    Order &order = r.orders[orderId];
    order_lines::merge(r, order, fields::optArray(in, "OrderProducts"), order_lines::Flow::takeaway, now);
    if (takeaway) {
        order.hasTakeawayData = true;
        // Takeaway data without "OnHold" puts the order on hold. A missing call name clears the
        // stored one, while a request without "TakeAwayData" leaves both as they were.
        order.onHold = onHold.value_or(true);
        order.callName = callName;
    }
    order.customerId = customerId;
    order.comments = comments;
    if (language)
        order.language = int(*language);
    order.discount = discount;
    // Must follow the merge, since the limit comes from the new lines: an amount of 10 on lines
    // worth 8 is refused, 8 on 8 passes. Percentages skip this test.
    if (discount && !discount->percentage && discount->amount > pricing::order(r, order).afterLineDiscounts)
        throw api_error::badRequest(QStringLiteral("DiscountExceedsOrderAmount"), QStringLiteral("TotalDiscountAmount"));
    order_lifecycle::touch(order, now);
    return orderId;
}

} // namespace takeaway_orders
