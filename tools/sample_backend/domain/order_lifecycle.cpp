/*
 * Opens orders, finds the open ones and ends them once they are paid or empty. An order of a table
 * is linked both ways: the order holds the table's id and the table holds the order's, and
 * settle() undoes the table's side through releaseTable(). openOrder() and openOrderOfTable()
 * return references into the restaurant's orders, so changes made through them apply to the stored
 * order.
 */
#include "domain/order_lifecycle.h"

#include "api/api_error.h"
#include "domain/clock.h"
#include "domain/pricing.h"

#include <algorithm>

namespace order_lifecycle {

namespace {

// Numbers the order but does not store it; the caller completes it and inserts it.
Order newOrder(Restaurant &r, int orderOrigin, const Opener &opener, const QDateTime &now)
{
    Order order;
    order.id = r.nextId("o", r.counters.order);
    order.origin = orderOrigin;
    order.status = order_status::open;
    order.language = opener.language;
    order.userId = opener.userId;
    order.machineId = opener.machineId;
    order.dtInitial = clock_text::format(now);
    order.dtStamp = order.dtInitial;
    order.orderNumber = ++r.counters.orderNumber;
    // Counted per local calendar day, while orderNumber above runs on across days.
    order.dailyOrderNumber = ++r.counters.dailyOrderNumbers[clock_text::day(now)];
    return order;
}

} // namespace

QString openDineIn(Restaurant &r, const QString &tableId, const Opener &opener, const QDateTime &now)
{
    // The table is looked up before newOrder(), so a request for an unknown table uses up no order
    // number.
    auto table = r.tables.find(tableId);
    if (table == r.tables.end())
        throw api_error::unknown(QStringLiteral("Table"), QStringLiteral("TableId"));
    Order order = newOrder(r, origin::dineIn, opener, now);
    order.tableId = tableId;
    // The order keeps its own copy of the guests and the text, because releaseTable() clears them
    // on the table.
    order.persons = table->persons;
    order.tableTempText = table->tempText;
    table->orderId = order.id;
    table->status = table_status::occupied;
    r.orders.insert(order.id, order);
    return order.id;
}

QString openTakeaway(Restaurant &r, const Opener &opener, const QDateTime &now)
{
    Order order = newOrder(r, origin::takeaway, opener, now);
    r.orders.insert(order.id, order);
    return order.id;
}

void releaseTable(Restaurant &r, const QString &tableId, int status)
{
    auto table = r.tables.find(tableId);
    // An unknown table is ignored rather than reported as an error.
    if (table == r.tables.end())
        return;
    table->orderId.clear();
    table->status = status;
    table->persons = 0;
    table->tempText.clear();
}

void touch(Order &order, const QDateTime &now) { order.dtStamp = clock_text::format(now); }

Settled settle(Restaurant &r, const QString &orderId, bool cancelWhenEmpty, const QDateTime &now)
{
    auto it = r.orders.find(orderId);
    // An order that is missing or already ended also gives Settled::open, so this result means
    // that nothing was changed here.
    if (it == r.orders.end() || !it->isOpen())
        return Settled::open;
    Order &order = *it;
    const bool hasPayments = std::any_of(order.payments.begin(), order.payments.end(),
                                         [](const Payment &p) { return !p.cancelled; });
    const bool hasLiveLines = std::any_of(order.lines.begin(), order.lines.end(),
                                          [](const OrderLine &l) { return l.live(); });
    Settled result = Settled::open;
    // At least one payment that was not cancelled is required, so an order with nothing left to
    // pay does not close by that alone. With 2000 cents due and 1500 paid, 500 remain and it stays
    // open.
    if (hasPayments && pricing::order(r, order).remaining <= 0) {
        for (auto &l : order.lines)
            if (l.live())
                l.status = line_status::paid;
        order.status = order_status::closed;
        // The cancel case needs the caller's consent through cancelWhenEmpty; otherwise an order
        // without live lines stays open.
        result = Settled::closed;
    } else if (!hasLiveLines && !hasPayments && cancelWhenEmpty) {
        order.status = order_status::cancelled;
        result = Settled::cancelled;
    } else {
        return Settled::open;
    }
    // Reached just when the order was closed or cancelled: it leaves hold, gets the time of its
    // end as its stamp and frees its table.
    order.onHold = false;
    touch(order, now);
    if (order.origin == origin::dineIn)
        releaseTable(r, order.tableId);
    return result;
}

bool hasPendingCardPayment(const Restaurant &r, const QString &orderId)
{
    return std::any_of(r.transactions.cbegin(), r.transactions.cend(),
                       [&orderId](const CardTransaction &t) { return t.orderId == orderId && t.pending(); });
}

// A guard for callers about to change an order: it throws a conflict while one of the order's card
// transactions is still pending.
void refuseWhileCardPaymentRuns(const Restaurant &r, const QString &orderId)
{
    if (hasPendingCardPayment(r, orderId))
        throw api_error::conflict(QStringLiteral("CardPaymentPending"));
}

Order &openOrderOfTable(Restaurant &r, const QString &tableId)
{
    const auto table = r.tables.constFind(tableId);
    if (table == r.tables.cend())
        throw api_error::unknown(QStringLiteral("Table"), QStringLiteral("TableId"));
    // A free table gets its own error here; otherwise the empty id would be reported as an unknown
    // order.
    if (table->orderId.isEmpty())
        throw api_error::badRequest(QStringLiteral("TableHasNoOrder"), QStringLiteral("TableId"));
    return openOrder(r, table->orderId);
}

// An unknown order and one that is closed or cancelled give different errors, so a client can tell
// them apart.
Order &openOrder(Restaurant &r, const QString &orderId)
{
    auto it = r.orders.find(orderId);
    if (it == r.orders.end())
        throw api_error::unknown(QStringLiteral("Order"), QStringLiteral("OrderId"));
    if (!it->isOpen())
        throw api_error::badRequest(QStringLiteral("OrderNotOpen"), QStringLiteral("OrderId"));
    return *it;
}

} // namespace order_lifecycle
