/*
 * Checks payments against an open order and books them. byAmount and byUnits only read the
 * restaurant and return a PendingPayment, with the sums due taken from pricing. record takes that
 * result, possibly later, marks or splits the paid lines, appends the payment, has order_lifecycle
 * settle the order, and then issues the receipt and logs a RecordedPayment. record does not repeat
 * the checks on amount and payment type, so it relies on a PendingPayment that passed one of the
 * two.
 */
#include "domain/payments.h"

#include "api/api_error.h"
#include "domain/clock.h"
#include "domain/order_lifecycle.h"
#include "domain/order_lines.h"
#include "domain/pricing.h"
#include "domain/receipts.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace payments {

namespace {

// Compared with the key of a payment type, not its id; a type with this key needs a customer on
// the order.
const QString creditKey = QStringLiteral("Credit");

// A read-only lookup for the checks, which must not change the order. record gets its modifiable
// order from order_lifecycle::openOrder.
const Order &openOrderOf(const Restaurant &r, const QString &orderId)
{
    const auto it = r.orders.constFind(orderId);
    if (it == r.orders.cend())
        throw api_error::unknown(QStringLiteral("Order"), QStringLiteral("OrderId"));
    if (!it->isOpen())
        throw api_error::badRequest(QStringLiteral("OrderNotOpen"), QStringLiteral("OrderId"));
    return *it;
}

// The payment type and, for a card type, an available terminal.
const PaymentType &checkMeans(const Restaurant &r, const Order &order, const PaymentRequest &request,
                              PendingPayment &pending)
{
    const PaymentType *type = r.paymentType(request.paymentTypeId);
    if (!type)
        throw api_error::unknown(QStringLiteral("PaymentType"), QStringLiteral("PaymentTypeId"));
    if (request.receiptType != receipt_type::retail)
        throw api_error::badRequest(QStringLiteral("UnsupportedReceiptType"), QStringLiteral("ReceiptType"));
    if (type->key == creditKey && order.customerId.isEmpty())
        throw api_error::badRequest(QStringLiteral("CustomerRequired"), QStringLiteral("PaymentTypeId"));
    // Besides refusing, this function fills the type, byCard and, for a card, the terminal of
    // `pending`. A terminal sent with another type is ignored and stays out of the result.
    pending.paymentTypeId = type->id;
    pending.byCard = type->isCreditCard;
    if (type->isCreditCard) {
        if (request.terminalId.isEmpty())
            throw api_error::badRequest(QStringLiteral("TerminalRequired"), QStringLiteral("TerminalId"));
        const auto terminal = std::find_if(r.terminals.cbegin(), r.terminals.cend(),
                                           [&request](const Terminal &t) { return t.terminalId == request.terminalId; });
        if (terminal == r.terminals.cend())
            throw api_error::unknown(QStringLiteral("Terminal"), QStringLiteral("TerminalId"));
        if (!terminal->available)
            throw api_error::badRequest(QStringLiteral("TerminalUnavailable"), QStringLiteral("TerminalId"));
        pending.terminalId = terminal->terminalId;
    }
    return *type;
}

// What the chosen units of each line cost, by line id, on the order as it stands.
QHash<QString, Cents> costsOf(const Restaurant &r, const Order &order, const QHash<QString, int> &chosen)
{
    // Prices all chosen lines against the same state of the order. The loop goes by index because
    // unitsCost needs the position; lines that were not chosen yield 0 units and are left out.
    QHash<QString, Cents> costs;
    for (qsizetype i = 0; i < order.lines.size(); ++i)
        if (const int units = chosen.value(order.lines[i].id); units > 0)
            costs.insert(order.lines[i].id, pricing::unitsCost(r, order, i, units));
    return costs;
}

// Marks `units` of a line paid, splitting them off into a paid line of their own when the line
// has more. The paid line keeps the share of the order discount that makes it cost `cost`, what
// was charged for it. Returns the paid line.
OrderLine payUnitsOf(Restaurant &r, Order &order, const QString &lineId, int units, Cents cost)
{
    // The pointer is used untested, because record has checked each chosen id and its units before
    // it gets here.
    OrderLine *line = order.line(lineId);
    if (units >= line->quantity) {
        line->status = line_status::paid;
        // A line total of 1000 cents with a cost of 900 settles 100 cents of the order discount.
        // pricing::orderDiscountShares then leaves that share alone, so later changes to other
        // lines do not alter what this one was paid with.
        line->settledOrderDiscount = pricing::line(r, *line).total - cost;
        return *line;
    }
    OrderLine paid = order_lines::splitOff(r, *line, units);
    paid.status = line_status::paid;
    // splitOff has already given the part its own piece of the line discount, so this total covers
    // just the paid units.
    paid.settledOrderDiscount = pricing::line(r, paid).total - cost;
    qsizetype at = 0;
    while (at < order.lines.size() && order.lines[at].id != lineId)
        ++at;
    // The paid part goes right behind the line it came from. The insertion may move the elements,
    // so `line` must not be used after it.
    order.lines.insert(at + 1, paid);
    return paid;
}

} // namespace

PendingPayment byAmount(const Restaurant &r, const QString &orderId, const PaymentRequest &request,
                        CardPaymentKind kind, const QString &userId)
{
    const Order &order = openOrderOf(r, orderId);
    order_lifecycle::refuseWhileCardPaymentRuns(r, orderId);
    PendingPayment pending;
    pending.kind = kind;
    pending.orderId = orderId;
    pending.userId = userId;
    pending.tip = request.tip;
    const PaymentType &type = checkMeans(r, order, request, pending);

    // An amount of 0 passes only when nothing is due, and then it is the only amount that passes.
    const Cents remaining = pricing::order(r, order).remaining;
    if (remaining == 0 && request.amount > 0)
        throw api_error::badRequest(QStringLiteral("NothingToPay"), QStringLiteral("Amount"));
    if (remaining > 0 && request.amount == 0)
        throw api_error::badRequest(QStringLiteral("AmountMustBePositive"), QStringLiteral("Amount"));
    if (request.amount > remaining && !type.allowChange)
        throw api_error::badRequest(QStringLiteral("AmountExceedsRemaining"), QStringLiteral("Amount"));
    // With 1750 cents due and 2000 handed over, the order is paid 1750 and tendered stays 2000, so
    // the change of 250 can be worked out. Types without change were refused above.
    pending.amount = std::min(request.amount, remaining);
    pending.tendered = request.amount;
    return pending;
}

PendingPayment byUnits(const Restaurant &r, const QString &orderId, const PaymentRequest &request,
                       const QList<PartialUnit> &units, const QString &userId)
{
    const Order &order = openOrderOf(r, orderId);
    order_lifecycle::refuseWhileCardPaymentRuns(r, orderId);
    if (units.isEmpty())
        throw api_error::badRequest(QStringLiteral("NoUnitsChosen"), QStringLiteral("partialOrderProducts"));

    // Units are summed per line first: 2 and 2 units of a line that has 3 would each pass alone
    // but fail together.
    QHash<QString, int> chosen;
    for (const auto &unit : units)
        chosen[unit.lineId] += unit.quantity;
    for (auto it = chosen.cbegin(); it != chosen.cend(); ++it) {
        const OrderLine *line = order.line(it.key());
        if (!line)
            throw api_error::unknown(QStringLiteral("OrderProduct"), QStringLiteral("OrderProductId"));
        if (line->status != line_status::sent || !line->live())
            throw api_error::badRequest(QStringLiteral("OnlySentLinesCanBePaid"), QStringLiteral("OrderProductId"));
        if (it.value() > line->quantity)
            throw api_error::badRequest(QStringLiteral("NotEnoughUnits"), QStringLiteral("Quantity"));
    }
    Cents share = 0;
    for (const Cents cost : costsOf(r, order, chosen))
        share += cost;
    // The last units of an order pay what is left due; so do units worth more than that (an
    // earlier payment by amount paid part of them).
    const bool everyUnpaidUnit = std::all_of(order.lines.cbegin(), order.lines.cend(), [&chosen](const OrderLine &l) {
        return !l.unpaid() || chosen.value(l.id) == l.quantity;
    });
    // Take two lines of 1000 cents each and 500 already paid by amount. Paying the first line
    // charges 1000 of the 1500 due; the second also costs 1000, but only the 500 left is charged.
    const Cents remaining = pricing::order(r, order).remaining;
    if (everyUnpaidUnit || share > remaining)
        share = remaining;
    if (!request.takeServerShare && request.amount != share)
        throw api_error::badRequest(QStringLiteral("AmountDoesNotMatchUnits"), QStringLiteral("Amount"));

    PendingPayment pending;
    pending.kind = CardPaymentKind::partial;
    pending.orderId = orderId;
    pending.userId = userId;
    // The means are checked after the price, so a wrong amount is reported before a missing
    // terminal.
    checkMeans(r, order, request, pending);
    pending.amount = share;
    pending.tendered = share;
    // The units are kept as requested, repeated lines included; record sums them up again.
    pending.units = units;
    return pending;
}

QString record(Restaurant &r, const PendingPayment &pending, const QDateTime &now, const QString &reservedId,
               int reservedV3Id)
{
    Order &order = order_lifecycle::openOrder(r, pending.orderId);
    QHash<QString, int> chosen;
    // QHash iterates in no dependable order, so this list remembers the order in which lines were
    // first named. Split lines get their ids, and the receipt its paid lines, in that order.
    QStringList lineOrder;
    for (const auto &unit : pending.units) {
        if (!chosen.contains(unit.lineId))
            lineOrder.append(unit.lineId);
        chosen[unit.lineId] += unit.quantity;
    }
    // The units are checked again because a card payment waits for its terminal between the check
    // and this call. A refusal here comes before the order is changed.
    for (auto it = chosen.cbegin(); it != chosen.cend(); ++it) {
        const OrderLine *line = order.line(it.key());
        if (!line || line->status != line_status::sent || line->quantity < it.value())
            throw api_error::badRequest(QStringLiteral("NotEnoughUnits"), QStringLiteral("OrderProductId"));
    }

    Payment payment;
    payment.id = reservedId.isEmpty() ? r.nextId("pay", r.counters.payment) : reservedId;
    // Without a reserved number this reads the same counter that was passed to nextId just above,
    // so it has to stay after that call.
    payment.v3Id = reservedV3Id ? reservedV3Id : r.counters.payment;
    payment.paymentTypeId = pending.paymentTypeId;
    payment.amount = pending.amount;
    payment.tendered = pending.tendered;
    payment.tip = pending.tip;
    payment.dtStamp = clock_text::format(now);
    payment.partial = pending.kind == CardPaymentKind::partial;
    payment.userId = pending.userId;

    QList<OrderLine> paidLines;
    if (payment.partial) {
        // Splitting or settling one line can shift the discount shares the others are priced with.
        // The costs may exceed pending.amount when an earlier payment by amount covered part of
        // them; the lines still settle at cost, so that payment is not taken for a discount.
        const QHash<QString, Cents> costs = costsOf(r, order, chosen);  // before any line is split
        for (const QString &lineId : lineOrder)
            paidLines.append(payUnitsOf(r, order, lineId, chosen.value(lineId), costs.value(lineId)));
    }
    order.payments.append(payment);
    order_lifecycle::touch(order, now);
    // Settled first, so that the receipt of the payment that pays the order shows it closed.
    order_lifecycle::settle(r, pending.orderId, false, now);

    // The order is looked up again by id after settling, instead of relying on the reference taken
    // before. The receipt id must then be written into the stored payment, since `payment` was
    // copied into the list before the id existed.
    Order &settled = r.orders[pending.orderId];
    const QString receiptId = receipts::issue(r, settled, payment, paidLines, now);
    for (auto &p : settled.payments)
        if (p.id == payment.id)
            p.receiptId = receiptId;

    RecordedPayment recorded;
    recorded.paymentId = payment.id;
    recorded.orderId = pending.orderId;
    recorded.receiptId = receiptId;
    recorded.kind = pending.kind;
    recorded.paymentTypeId = payment.paymentTypeId;
    recorded.amount = payment.amount;
    recorded.tip = payment.tip;
    recorded.tendered = payment.tendered;
    recorded.units = pending.units;
    recorded.userId = payment.userId;
    recorded.transactionId = pending.transactionId;
    recorded.acceptedBy = pending.acceptedBy;
    recorded.dtStamp = payment.dtStamp;
    r.recordedPayments.append(recorded);
    return receiptId;
}

} // namespace payments
