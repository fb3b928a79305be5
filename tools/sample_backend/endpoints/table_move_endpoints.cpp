/*
 * Moves guests between dine-in tables: a whole order to another table, one order into another, or
 * chosen units of an order. The handlers share one sequence: read the body, check both tables,
 * fetch table A's open order, refuse while a card payment runs on it, then change orders and
 * tables in c.state. An order and its table refer to each other through tableId and orderId, so
 * code that relocates an order must update both sides. Refusals are thrown as api_error.
 */
#include "endpoints/endpoints.h"

#include "api/api_error.h"
#include "api/request_context.h"
#include "api/request_fields.h"
#include "api/router.h"
#include "domain/order_lifecycle.h"
#include "domain/order_lines.h"
#include "domain/pricing.h"

#include <QHash>

#include <algorithm>

namespace endpoints {

namespace {

// Cancelled payments do not count, so an order whose payments were all cancelled can still be
// merged.
bool hasPayments(const Order &order)
{
    return std::any_of(order.payments.begin(), order.payments.end(), [](const Payment &p) { return !p.cancelled; });
}

// Runs before the handlers index c.state.tables with operator[], which would insert an empty table
// for an unknown id. Sameness is tested last, so an unknown id given twice is reported as unknown,
// not as SameTable.
void checkTwoTables(const RequestContext &c, const QString &tableA, const QString &tableB)
{
    if (!c.state.tables.contains(tableA))
        throw api_error::unknown(QStringLiteral("Table"), QStringLiteral("tableAId"));
    if (!c.state.tables.contains(tableB))
        throw api_error::unknown(QStringLiteral("Table"), QStringLiteral("tableBId"));
    if (tableA == tableB)
        throw api_error::badRequest(QStringLiteral("SameTable"));
}

// The whole order of table A goes to the free table B; A becomes free, or stays "not available".
std::optional<Json> moveTable(RequestContext &c)
{
    const Json &body = c.bodyObject();
    const QString tableA = fields::text(body, "tableAId", 64);
    const QString tableB = fields::text(body, "tableBId", 64);
    const bool markAvailable = fields::flagOr(body, "SetTableAasAvailable", true);
    checkTwoTables(c, tableA, tableB);
    Order &order = order_lifecycle::openOrderOfTable(c.state, tableA);
    order_lifecycle::refuseWhileCardPaymentRuns(c.state, order.id);
    Table &target = c.state.tables[tableB];
    if (!target.orderId.isEmpty() || target.status != table_status::free)
        throw api_error::badRequest(QStringLiteral("TargetTableNotFree"), QStringLiteral("tableBId"));
    // A copy, taken before releaseTable works on table A, so that persons and tempText can still
    // be carried over.
    const Table source = c.state.tables.value(tableA);
    order.tableId = tableB;
    order_lifecycle::touch(order, c.now);
    target.orderId = order.id;
    target.status = table_status::occupied;
    target.persons = source.persons;
    target.tempText = source.tempText;
    order_lifecycle::releaseTable(c.state, tableA, markAvailable ? table_status::free : table_status::notAvailable);
    return Json{{"OrderId", order.id}, {"TableId", tableB}};
}

// Table A's lines join table B's order (or become it when B is free); A is freed.
std::optional<Json> mergeTables(RequestContext &c)
{
    const Json &body = c.bodyObject();
    const QString tableA = fields::text(body, "TableAId", 64);
    const QString tableB = fields::text(body, "TableBId", 64);
    const bool markAvailable = fields::flagOr(body, "SetTableAasAvailable", true);
    checkTwoTables(c, tableA, tableB);
    Order &source = order_lifecycle::openOrderOfTable(c.state, tableA);
    order_lifecycle::refuseWhileCardPaymentRuns(c.state, source.id);
    // Joining hands over lines, persons, customer and comments but no payments, so a source with
    // payments that count is refused. The target keeps its own payments and is not tested for
    // them.
    if (hasPayments(source))
        throw api_error::badRequest(QStringLiteral("OrderHasPayments"));
    const QString sourceId = source.id;
    const QString targetOrderId = c.state.tables.value(tableB).orderId;
    if (targetOrderId.isEmpty()) {
        // Nothing to join: the order simply moves.
        Table &target = c.state.tables[tableB];
        // Unlike moveTable, a table marked not available is accepted here too.
        if (target.status != table_status::free && target.status != table_status::notAvailable)
            throw api_error::badRequest(QStringLiteral("TargetTableNotFree"), QStringLiteral("TableBId"));
        const Table from = c.state.tables.value(tableA);
        source.tableId = tableB;
        order_lifecycle::touch(source, c.now);
        target.orderId = sourceId;
        target.status = table_status::occupied;
        target.persons = from.persons;
        target.tempText = from.tempText;
    } else {
        order_lifecycle::refuseWhileCardPaymentRuns(c.state, targetOrderId);
        // A full copy, because the source's lines are cleared below and c.state.orders is indexed
        // again in between.
        const Order moved = source;
        Order &target = c.state.orders[targetOrderId];
        target.lines.append(moved.lines);
        // The parties add up: 2 persons joining 3 make 5, and table B is given the same number
        // below.
        target.persons += moved.persons;
        // Table B's own customer and comments win; those of table A fill in where B has none.
        if (target.customerId.isEmpty())
            target.customerId = moved.customerId;
        if (target.comments.isEmpty())
            target.comments = moved.comments;
        order_lifecycle::touch(target, c.now);
        c.state.tables[tableB].persons = target.persons;
        // The emptied order stays in the state as cancelled. Its lines must go, since the same
        // lines, ids included, now belong to the target.
        Order &merged = c.state.orders[sourceId];
        merged.lines.clear();
        merged.status = order_status::cancelled;
        order_lifecycle::touch(merged, c.now);
    }
    order_lifecycle::releaseTable(c.state, tableA, markAvailable ? table_status::free : table_status::notAvailable);
    // targetOrderId still holds what table B had before the merge: when it is empty, the source
    // order itself moved and kept its id.
    return Json{{"TableId", tableB}, {"OrderId", targetOrderId.isEmpty() ? sourceId : targetOrderId}};
}

// Chosen units of sent lines move to table B, one id per unit.
std::optional<Json> splitTable(RequestContext &c)
{
    const Json &body = c.bodyObject();
    const QString tableA = fields::text(body, "tableAId", 64);
    const QString tableB = fields::text(body, "tableBId", 64);
    const QStringList ids = fields::textList(body, "orderProductIdsForRemove", 500);
    checkTwoTables(c, tableA, tableB);
    if (ids.isEmpty())
        throw api_error::badRequest(QStringLiteral("NoUnitsChosen"), QStringLiteral("orderProductIdsForRemove"));
    Order &source = order_lifecycle::openOrderOfTable(c.state, tableA);
    order_lifecycle::refuseWhileCardPaymentRuns(c.state, source.id);
    const QString sourceId = source.id;

    // Counts how often each line id was sent. lineOrder holds each id once, by first mention,
    // because a QHash has no dependable order.
    QHash<QString, int> units;
    QStringList lineOrder;
    for (const QString &id : ids) {
        const OrderLine *line = source.line(id);
        if (!line)
            throw api_error::unknown(QStringLiteral("OrderProduct"), QStringLiteral("orderProductIdsForRemove"));
        if (line->status != line_status::sent || !line->live())
            throw api_error::badRequest(QStringLiteral("OnlySentLinesCanBeSplit"), QStringLiteral("orderProductIdsForRemove"));
        if (!units.contains(id))
            lineOrder.append(id);
        // For a line with quantity 2, the third mention of its id raises the count to 3 and is
        // refused. The whole list is checked before the first line is changed.
        if (++units[id] > line->quantity)
            throw api_error::badRequest(QStringLiteral("NotEnoughUnits"), QStringLiteral("orderProductIdsForRemove"));
    }

    QList<OrderLine> movedLines;
    for (const QString &id : lineOrder) {
        OrderLine *line = source.line(id);
        const int k = units.value(id);
        // All units are wanted, so the line moves whole and keeps its id. removeIf invalidates the
        // pointer line, hence the copy before it and the continue after it; id refers into
        // lineOrder and stays valid.
        if (k == line->quantity) {
            movedLines.append(*line);
            source.lines.removeIf([&id](const OrderLine &l) { return l.id == id; });
            continue;
        }
        // Part of the line moves: for 2 units out of 5, splitOff is called with k = 2 and returns
        // the line meant for table B.
        movedLines.append(order_lines::splitOff(c.state, *line, k));
    }
    // A discount worth more than what stays behind cannot be kept.
    if (source.discount && !source.discount->percentage
        && source.discount->amount > pricing::order(c.state, source).afterLineDiscounts)
        throw api_error::badRequest(QStringLiteral("DiscountExceedsOrderAmount"));
    order_lifecycle::touch(source, c.now);

    QString targetOrderId = c.state.tables.value(tableB).orderId;
    if (targetOrderId.isEmpty()) {
        const Order &from = c.state.orders[sourceId];
        // The new order for table B is opened under the acting user and machine; the language is
        // what it takes from the source.
        order_lifecycle::Opener opener{c.actingUser().id, c.machineId(), from.language};
        targetOrderId = order_lifecycle::openDineIn(c.state, tableB, opener, c.now);
    }
    order_lifecycle::refuseWhileCardPaymentRuns(c.state, targetOrderId);
    // Fetched after openDineIn, which may add to c.state.orders and so move its elements. The
    // earlier reference source is not used from here on for the same reason.
    Order &target = c.state.orders[targetOrderId];
    target.lines.append(movedLines);
    order_lifecycle::touch(target, c.now);
    // Settling comes last, when the moved lines are gone from the source and it may be empty or
    // already covered by its payments.
    order_lifecycle::settle(c.state, sourceId, true, c.now);
    return Json{{"OrderId", sourceId}, {"TargetOrderId", targetOrderId}};
}

} // namespace

void registerTableMoves(Router &router)
{
    router.add("POST", QStringLiteral("DineIn/MoveTable"), Access::session, moveTable);
    router.add("POST", QStringLiteral("DineIn/MergeTable"), Access::session, mergeTables);
    router.add("POST", QStringLiteral("DineIn/SplitTable"), Access::session, splitTable);
}

} // namespace endpoints
