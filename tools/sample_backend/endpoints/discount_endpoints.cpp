/*
 * Answers which discounts the acting user may give, and sets or removes a discount on a table's
 * open order or on chosen lines of it. A request is first checked for shape, then the order is
 * found through its table, and only then is the discount written. Line amounts are checked one by
 * one, after which the whole order is priced again, so the final checks see line and order
 * discounts together. The reply is the changed order as JSON.
 */
#include "endpoints/endpoints.h"

#include "api/api_error.h"
#include "api/request_context.h"
#include "api/request_fields.h"
#include "api/router.h"
#include "domain/discounts.h"
#include "domain/order_lifecycle.h"
#include "domain/pricing.h"
#include "records/order_json.h"

namespace endpoints {

namespace {

const QString exceeds = QStringLiteral("DiscountExceedsOrderAmount");

std::optional<Json> discountList(RequestContext &c) { return discounts::listFor(c.actingUser()); }

// A discount on the whole order or on chosen lines; 0 and 0 removes it.
std::optional<Json> setDiscount(RequestContext &c)
{
    const Json &body = c.bodyObject();
    const QString tableId = fields::text(body, "TableId", 64);
    const QString orderId = fields::text(body, "OrderId", 64);
    const bool onOrder = fields::flagOr(body, "DiscountOnTotalOrder", false);
    const bool onLines = fields::flagOr(body, "DiscountOnOrderProducts", false);
    const double percent = fields::optNumber(body, "DiscountPercentage", 0, 100).value_or(0);
    const Cents amount = fields::optMoney(body, "DiscountAmount").value_or(0);
    const QStringList lineIds = fields::textList(body, "OrderProductsIds", 200);
    // Exactly one scope has to be chosen, so equal flags (both or neither) are refused. Percent
    // and amount may both be 0, which is the removal case, but not both positive.
    if (onOrder == onLines || (percent > 0 && amount > 0))
        throw api_error::badRequest(QStringLiteral("InvalidDiscount"));

    // The order comes from the table and is then compared with the id sent. A client still holding
    // the id of an earlier order is refused instead of changing the order now on the table.
    Order &order = order_lifecycle::openOrderOfTable(c.state, tableId);
    if (order.id != orderId)
        throw api_error::badRequest(QStringLiteral("OrderMismatch"), QStringLiteral("OrderId"));
    order_lifecycle::refuseWhileCardPaymentRuns(c.state, order.id);

    Discount discount;
    discount.percentage = percent > 0;
    discount.percent = percent;
    discount.amount = amount;
    // A zero discount is stored as an empty optional, so removal clears the field. With
    // DiscountPercentage 10 and no amount, percentage is true, percent is 10 and amount is 0.
    const std::optional<Discount> applied = discount.isZero() ? std::nullopt : std::optional<Discount>(discount);

    if (onOrder) {
        discounts::checkAllowed(c.actingUser(), discount, discounts::Scope::wholeOrder);
        order.discount = applied;
    } else {
        if (lineIds.isEmpty())
            throw api_error::badRequest(QStringLiteral("NoLinesChosen"), QStringLiteral("OrderProductsIds"));
        discounts::checkAllowed(c.actingUser(), discount, discounts::Scope::lines);
        for (const QString &id : lineIds) {
            OrderLine *line = order.line(id);
            if (!line)
                throw api_error::unknown(QStringLiteral("OrderProduct"), QStringLiteral("OrderProductsIds"));
            if (!line->unpaid())
                throw api_error::badRequest(QStringLiteral("OnlyUnpaidLinesTakeDiscounts"), QStringLiteral("OrderProductsIds"));
            line->discount = applied;
            // A fixed amount goes on each chosen line in full and is not shared out: 300 on two
            // lines is stored as 300 on both, so it has to fit each line by itself.
            if (applied && !applied->percentage && applied->amount > pricing::line(c.state, *line).totalBeforeDiscount)
                throw api_error::badRequest(exceeds, QStringLiteral("DiscountAmount"));
        }
    }
    const OrderTotals totals = pricing::order(c.state, order);
    // This also runs after a change to lines only, because a new line discount can shrink the sum
    // that an existing order discount is taken from. If 1500 is left after line discounts, an
    // order discount of 1600 is refused and one of 1500 passes.
    if (order.discount && !order.discount->percentage && order.discount->amount > totals.afterLineDiscounts)
        throw api_error::badRequest(exceeds, QStringLiteral("DiscountAmount"));
    // The new total may equal what has been paid but not fall below it: with 1200 paid, a total of
    // 1000 is refused.
    if (totals.total < totals.paid)
        throw api_error::badRequest(exceeds, QStringLiteral("DiscountAmount"));
    order_lifecycle::touch(order, c.now);
    return order_json::order(c.records(), order);
}

} // namespace

void registerDiscounts(Router &router)
{
    router.add("GET", QStringLiteral("Discount/AskDiscountList"), Access::session, discountList);
    router.add("POST", QStringLiteral("Discount/SetDiscount"), Access::session, setDiscount);
}

} // namespace endpoints
