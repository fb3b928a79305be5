/*
 * Keeps takeaway orders on hold and prices them. Storing, cancelling and destroying change
 * c.state.orders, while listing and pricing leave the stored orders as they are. A stored order is
 * cancelled or removed only if it has no payments that count, and doing so by id is also refused
 * while a card payment runs. Pricing builds a detached order from the request body, so a client
 * can ask for totals before storing anything.
 */
#include "endpoints/endpoints.h"

#include "api/api_error.h"
#include "api/request_context.h"
#include "api/request_fields.h"
#include "api/router.h"
#include "domain/order_lifecycle.h"
#include "domain/order_lines.h"
#include "domain/pricing.h"
#include "domain/takeaway_orders.h"
#include "records/order_json.h"

#include <algorithm>

namespace endpoints {

namespace {

// storeOnHold answers this when no order with live lines remains, whether a new one was not kept
// or a stored one was emptied.
const Json noOrderLeft = Json{{"Id", ""}};

// Lines can stay in the list without being live, so a non-empty list does not prove that the order
// still has content.
bool hasLiveLine(const Order &order)
{
    return std::any_of(order.lines.begin(), order.lines.end(), [](const OrderLine &l) { return l.live(); });
}

bool hasPayments(const Order &order)
{
    return std::any_of(order.payments.begin(), order.payments.end(), [](const Payment &p) { return !p.cancelled; });
}

// One path stores a new order, stores an order again with its changes, and cancels an order whose
// last line is sent with quantity 0.
std::optional<Json> storeOnHold(RequestContext &c)
{
    const Json &body = c.bodyObject();
    // apply works on c.state before it is known whether a live line results, so the former state
    // is kept for putting back.
    const Restaurant before = c.state;
    const QString orderId = takeaway_orders::apply(c.state, body, {c.actingUser(), c.machineId()}, c.now);
    Order &order = c.state.orders[orderId];
    if (hasLiveLine(order)) {
        order_lifecycle::settle(c.state, orderId, false, c.now);  // lines taken out may leave it paid
        // Looked up again, since settle works on the state and may have changed the order.
        return order_json::order(c.records(), c.state.orders[orderId]);
    }
    if (fields::textOrEmpty(body, "Id", 64).isEmpty()) {
        // Replacing the whole state leaves the reference order dangling, so it must not be used
        // after this.
        c.state = before;  // an order without lines is not stored
        return noOrderLeft;
    }
    if (hasPayments(order))
        throw api_error::badRequest(QStringLiteral("OrderHasPayments"));
    order_lifecycle::settle(c.state, orderId, true, c.now);
    return noOrderLeft;
}

std::optional<Json> abandonOnHold(RequestContext &c)
{
    const Json &ids = c.bodyArray();
    if (ids.empty() || ids.size() > 50)
        throw api_error::badRequest(QStringLiteral("ExpectedOrderIds"));
    int cancelled = 0;
    for (const auto &id : ids) {
        if (!id.is_string())
            throw api_error::invalidField(QStringLiteral("Id"));
        Order &order = takeaway_orders::openTakeawayOrder(c.state, json::toQString(id.get_ref<const std::string &>()));
        order_lifecycle::refuseWhileCardPaymentRuns(c.state, order.id);
        if (hasPayments(order))
            throw api_error::badRequest(QStringLiteral("OrderHasPayments"));
        // The order stays in the state with its new status, whereas destroyOrder removes it.
        // Clearing onHold as well takes it off the list of held orders.
        order.status = order_status::cancelled;
        order.onHold = false;
        order_lifecycle::touch(order, c.now);
        ++cancelled;
    }
    return Json{{"Cancelled", cancelled}};
}

std::optional<Json> destroyOrder(RequestContext &c)
{
    const Json &body = c.bodyObject();
    const QString orderId = fields::textOrEmpty(body, "Id", 64);
    if (orderId.isEmpty())
        return Json{{"Destroyed", false}};  // never stored: nothing to destroy
    Order &order = takeaway_orders::openTakeawayOrder(c.state, orderId);
    order_lifecycle::refuseWhileCardPaymentRuns(c.state, orderId);
    if (hasPayments(order))
        throw api_error::badRequest(QStringLiteral("OrderHasPayments"));
    // The reference order ends here, so the checks come first and the key is the separate orderId.
    c.state.orders.remove(orderId);
    return Json{{"Destroyed", true}};
}

std::optional<Json> onHoldList(RequestContext &c)
{
    // Pointers spare copying whole orders for the sort; they stay valid only while c.state.orders
    // is left unchanged.
    QList<const Order *> held;
    for (const auto &order : c.state.orders)
        if (order.isOpen() && order.origin == origin::takeaway && order.hasTakeawayData && order.onHold)
            held.append(&order);
    // Oldest first; orders with the same dtInitial keep the sequence in which they were collected.
    std::stable_sort(held.begin(), held.end(), [](const Order *a, const Order *b) { return a->dtInitial < b->dtInitial; });
    Json list = Json::array();
    for (const Order *order : held)
        list.push_back(order_json::order(c.records(), *order));
    return list;
}

std::optional<Json> priceOrder(RequestContext &c)
{
    const Json &body = c.bodyObject();
    const QString orderId = fields::textOrEmpty(body, "Id", 64);
    // Stays null for an order not yet stored: then there are no payments to count, and
    // checkedDiscount gets no earlier order to compare with.
    const Order *stored = nullptr;
    if (!orderId.isEmpty()) {
        const auto it = c.state.orders.constFind(orderId);
        if (it == c.state.orders.cend())
            throw api_error::unknown(QStringLiteral("Order"), QStringLiteral("Id"));
        stored = &*it;
    }
    Order priced;
    priced.origin = origin::takeaway;
    if (const Json *lines = fields::optArray(body, "OrderProducts")) {
        if (lines->size() > 200)
            throw api_error::badRequest(QStringLiteral("TooManyItems"), QStringLiteral("OrderProducts"));
        for (const auto &line : *lines)
            priced.lines.append(order_lines::readDetached(c.state, line, origin::takeaway, c.now));
    }
    priced.discount = takeaway_orders::checkedDiscount(c.state, body, c.actingUser(), stored);
    // The stored payments are copied in so that the paid and remaining amounts take them into
    // account; the lines come from the body alone.
    if (stored)
        priced.payments = stored->payments;
    const OrderTotals totals = pricing::order(c.state, priced);
    // A fixed discount of 30 on lines worth 25 after their own discounts is refused. A percentage
    // skips this test.
    if (priced.discount && !priced.discount->percentage && priced.discount->amount > totals.afterLineDiscounts)
        throw api_error::badRequest(QStringLiteral("DiscountExceedsOrderAmount"), QStringLiteral("TotalDiscountAmount"));
    // A 10 percent discount is answered as the text 10.0 and the number 0.1. A fixed amount gives
    // 0 in both fields and shows in TotalDiscountAmount instead.
    const double percent = priced.discount && priced.discount->percentage ? priced.discount->percent : 0;
    Json j = Json::object();
    j["TotalPrice"] = money::toJson(totals.total);
    j["DiscountPercentage"] = QString::number(percent, 'f', 1);
    j["TotalDiscountPercentage"] = percent / 100.0;
    j["TotalDiscountAmount"] = money::toJson(totals.orderDiscount);
    j["RemainingPrice"] = money::toJson(totals.remaining);
    j["PaidAmount"] = money::toJson(totals.paid);
    return j;
}

std::optional<Json> priceLine(RequestContext &c)
{
    // Nothing is stored, and the answer is the bare money value, not an object.
    const OrderLine line = order_lines::readDetached(c.state, c.bodyObject(), origin::takeaway, c.now);
    return money::toJson(pricing::line(c.state, line).total);
}

} // namespace

void registerTakeaway(Router &router)
{
    router.add("POST", QStringLiteral("Takeaway/CreateOnHoldTakeAwayOrder"), Access::session, storeOnHold);
    router.add("POST", QStringLiteral("Takeaway/CancelOnHoldTakeAwayOrders"), Access::session, abandonOnHold);
    router.add("POST", QStringLiteral("Destroy/Order"), Access::session, destroyOrder);
    router.add("GET", QStringLiteral("Takeaway/GetAllOnHoldTakeAwayOrders"), Access::session, onHoldList);
    router.add("POST", QStringLiteral("Takeaway/Pricing"), Access::session, priceOrder);
    router.add("POST", QStringLiteral("Takeaway/PricingOrderProduct"), Access::session, priceLine);
}

} // namespace endpoints
