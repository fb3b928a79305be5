/*
 * Takes payments for dine-in and takeaway orders, by amount or by units of lines, and follows card
 * payments to their end. A paying handler turns the body into a PaymentRequest and lets the
 * payments domain make a PendingPayment of it. That then splits on byCard: a card payment starts a
 * transaction on a terminal, while another kind is recorded at once and yields a receipt. A
 * started transaction is polled, cancelled or confirmed by hand through separate requests, which
 * find it again from their body.
 */
#include "endpoints/endpoints.h"

#include "api/api_error.h"
#include "api/request_context.h"
#include "api/request_fields.h"
#include "api/router.h"
#include "domain/card_terminals.h"
#include "domain/order_lifecycle.h"
#include "domain/payments.h"
#include "domain/takeaway_orders.h"
#include "records/order_json.h"
#include "records/payment_json.h"
#include "records/receipt_json.h"

#include <algorithm>

namespace endpoints {

namespace {

// Reads the payment fields that the three paying handlers share. The key of the payment type is a
// parameter because its spelling differs: partial payments send "paymentTypeId", the others
// "PaymentTypeId".
PaymentRequest readPayment(const Json &body, const char *typeKey)
{
    PaymentRequest request;
    request.paymentTypeId = fields::text(body, typeKey, 64);
    request.terminalId = fields::textOrEmpty(body, "TerminalId", 64);
    request.amount = fields::money(body, "Amount");
    request.tip = fields::optMoney(body, "TipAmount").value_or(0);
    // A request that names no receipt type gets a retail receipt.
    request.receiptType = int(fields::optInteger(body, "ReceiptType", 0, 99).value_or(receipt_type::retail));
    // Read only for the check; the language does not become part of the request.
    fields::optInteger(body, "Language", 0, 99);
    return request;
}

// {"Order", "Receipt"}: the receipt of a recorded payment, or the card state of a running one.
Json paymentAnswer(RequestContext &c, const PendingPayment &pending)
{
    // A card payment has no receipt yet, so ofPayment gets a null receipt and the card's state.
    // The other branch passes the stored receipt and a null card.
    if (pending.byCard) {
        const QString transactionId = card_terminals::start(c.state, pending);
        const Order &order = c.state.orders[pending.orderId];
        const Json card = payment_json::cardState(c.state.transactions[transactionId]);
        return Json{{"Order", order_json::order(c.records(), order)},
                    {"Receipt", receipt_json::ofPayment(c.records(), order, nullptr, card)}};
    }
    // Recording comes before the order is read for the reply, so the JSON shows the order with
    // this payment in it.
    const QString receiptId = payments::record(c.state, pending, c.now);
    const Order &order = c.state.orders[pending.orderId];
    return Json{{"Order", order_json::order(c.records(), order)},
                {"Receipt", receipt_json::ofPayment(c.records(), order, &c.state.receipts[receiptId], nullptr)}};
}

std::optional<Json> dineInPayment(RequestContext &c)
{
    const Json &body = c.bodyObject();
    const QString orderId = fields::text(body, "OrderId", 64);
    // The origin may be left out, but if it is sent it has to say dine-in.
    if (auto orderOrigin = fields::optInteger(body, "OrderOrigin", 0, 99); orderOrigin && *orderOrigin != origin::dineIn)
        throw api_error::badRequest(QStringLiteral("WrongOrderOrigin"), QStringLiteral("OrderOrigin"));
    const Order &order = order_lifecycle::openOrder(c.state, orderId);
    // The stored order's own origin decides, whatever the body said. A takeaway order's id is
    // refused here even when OrderOrigin was left out.
    if (order.origin != origin::dineIn)
        throw api_error::badRequest(QStringLiteral("WrongOrderOrigin"), QStringLiteral("OrderOrigin"));
    const PendingPayment pending =
        payments::byAmount(c.state, orderId, readPayment(body, "PaymentTypeId"), CardPaymentKind::dineIn, c.actingUser().id);
    return paymentAnswer(c, pending);
}

// Saves a takeaway order and pays it in one request, so both the "order" and the "Payment" object
// are required.
std::optional<Json> takeawayPayment(RequestContext &c)
{
    const Json &body = c.bodyObject();
    const Json *orderIn = fields::optObject(body, "order");
    const Json *paymentIn = fields::optObject(body, "Payment");
    if (!orderIn)
        throw api_error::missingField(QStringLiteral("order"));
    if (!paymentIn)
        throw api_error::missingField(QStringLiteral("Payment"));
    // The payment is read before the order is applied, so a payment with a missing or malformed
    // field is refused while the order is still unchanged.
    const PaymentRequest request = readPayment(*paymentIn, "PaymentTypeId");
    const QString orderId = takeaway_orders::apply(c.state, *orderIn, {c.actingUser(), c.machineId()}, c.now);
    const Order &order = c.state.orders[orderId];
    // Lines that are no longer live do not count. none_of is also true for an empty list, so an
    // order without lines is refused by the same test.
    if (std::none_of(order.lines.begin(), order.lines.end(), [](const OrderLine &l) { return l.live(); }))
        throw api_error::badRequest(QStringLiteral("OrderHasNoLines"), QStringLiteral("OrderProducts"));
    const PendingPayment pending =
        payments::byAmount(c.state, orderId, request, CardPaymentKind::takeaway, c.actingUser().id);
    return paymentAnswer(c, pending);
}

// Pays for chosen units of an order's lines. The order id may be empty, in which case the table's
// open order is meant.
std::optional<Json> partialPayment(RequestContext &c)
{
    const Json &body = c.bodyObject();
    const QString tableId = fields::text(body, "tableId", 64);
    const QString orderId = fields::textOrEmpty(body, "orderId", 64);
    const Order &order = orderId.isEmpty() ? order_lifecycle::openOrderOfTable(c.state, tableId)
                                           : order_lifecycle::openOrder(c.state, orderId);
    // Matters when the order was found by its id: it must still belong to the table that was sent.
    if (order.tableId != tableId)
        throw api_error::badRequest(QStringLiteral("OrderMismatch"), QStringLiteral("tableId"));
    QList<PartialUnit> units;
    // Without a list, units stays empty and is handed to byUnits like that. A list may hold up to
    // 500 entries, and an entry without a quantity stands for one unit: {A, 2} and {B} become 2 of
    // A and 1 of B.
    if (const Json *list = fields::optArray(body, "partialOrderProducts")) {
        if (list->size() > 500)
            throw api_error::badRequest(QStringLiteral("TooManyItems"), QStringLiteral("partialOrderProducts"));
        for (const auto &element : *list) {
            const Json &unit = fields::object(element, QStringLiteral("partialOrderProducts"));
            units.append(PartialUnit{fields::text(unit, "OrderProductId", 64),
                                     int(fields::optInteger(unit, "Quantity", 1, 999).value_or(1))});
        }
    }
    // A copy of the id, so that the reply looks the order up afresh after the payment and does not
    // lean on the reference taken above.
    const QString id = order.id;
    const PendingPayment pending =
        payments::byUnits(c.state, id, readPayment(body, "paymentTypeId"), units, c.actingUser().id);
    // Both start as JSON null and exactly one is filled: the card state for a card payment, the
    // receipt id otherwise. The reply thus has the same keys in both cases.
    Json card = nullptr;
    Json receiptId = nullptr;
    if (pending.byCard) {
        const QString transactionId = card_terminals::start(c.state, pending);
        card = payment_json::cardState(c.state.transactions[transactionId]);
    } else {
        receiptId = payments::record(c.state, pending, c.now);
    }
    return Json{{"IsCardPayment", pending.byCard},
                {"Order", order_json::order(c.records(), c.state.orders[id])},
                {"CardPaymentResponse", card},
                {"ReceiptId", receiptId}};
}

std::optional<Json> terminals(RequestContext &c)
{
    // Starting from an array makes the reply an empty list, not null, when there are no terminals.
    Json list = Json::array();
    for (const auto &t : c.state.terminals)
        list.push_back(payment_json::terminal(t));
    return list;
}

std::optional<Json> cardStatus(RequestContext &c)
{
    // Held by reference, so that poll works on the transaction itself and not on a copy.
    CardTransaction &transaction = card_terminals::transactionOf(c.state, c.bodyObject());
    return card_terminals::poll(c.state, transaction, c.now);
}

std::optional<Json> cancelCard(RequestContext &c)
{
    CardTransaction &transaction = card_terminals::transactionOf(c.state, c.bodyObject());
    // Only the transaction is passed on, not the state or the order. The reply is a bare true.
    card_terminals::cancel(transaction);
    return Json(true);
}

// The cashier vouches that the terminal took the card: only a user with the right may.
std::optional<Json> confirmCardManually(RequestContext &c)
{
    // The right is checked before the body is read, so a user without it gets the same refusal
    // whatever transaction was named.
    if (!c.actingUser().has(rights::confirmCardManually))
        throw api_error::forbidden(QStringLiteral("PermissionRequired"));
    CardTransaction &transaction = card_terminals::transactionOf(c.state, c.bodyObject());
    // Copied before the confirmation, so finding the order for the reply does not depend on what
    // happens to the transaction.
    const QString orderId = transaction.orderId;
    card_terminals::confirmManually(c.state, transaction, c.now);
    return order_json::order(c.records(), c.state.orders[orderId]);
}

} // namespace

void registerPayments(Router &router)
{
    router.add("POST", QStringLiteral("Payment/OrderPayment"), Access::session, dineInPayment);
    router.add("POST", QStringLiteral("Takeaway/Order"), Access::session, takeawayPayment);
    router.add("POST", QStringLiteral("DineIn/OrderPartialPayment"), Access::session, partialPayment);
    router.add("GET", QStringLiteral("Pos/GetAllPos"), Access::session, terminals);
    router.add("POST", QStringLiteral("Payment/CardPaymentStatus"), Access::session, cardStatus);
    router.add("POST", QStringLiteral("Payment/CancelCardPayments"), Access::session, cancelCard);
    router.add("POST", QStringLiteral("payment/ConfirmCardPaymentManually"), Access::session, confirmCardManually);
}

} // namespace endpoints
