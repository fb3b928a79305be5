/*
 * Changes the settings of tables and their orders: persons, temporary name, receipt language,
 * comments and cancellation. Persons and name are kept both on the table and on its order, so the
 * handlers that change them write both places when an order exists. Changes to an existing order
 * are refused while a card payment runs on it, and they end with a touch of the order at the
 * request's time. Most handlers find the order through the table, while the language change and
 * the analysis go by order id.
 */
#include "endpoints/endpoints.h"

#include "api/api_error.h"
#include "api/request_context.h"
#include "api/request_fields.h"
#include "api/router.h"
#include "domain/order_lifecycle.h"
#include "records/order_json.h"

#include <algorithm>

namespace endpoints {

namespace {

// Shared by the two handlers that take a number of persons, so both accept the same range, 0 to
// 99.
constexpr int maxPersons = 99;

// Gives a reference into the stored tables, so what a caller writes to it changes the state
// itself. An unknown id ends the request with an error, and callers need no check of their own.
Table &tableOf(RequestContext &c, const QString &tableId)
{
    auto table = c.state.tables.find(tableId);
    if (table == c.state.tables.end())
        throw api_error::unknown(QStringLiteral("Table"), QStringLiteral("TableId"));
    return *table;
}

// Guests sat down at a free table: the table gets an order without lines, with the number of
// persons or the temporary name given.
std::optional<Json> parametersForEmptyTable(RequestContext &c)
{
    const Json &body = c.bodyObject();
    const Json *dineIn = fields::optObject(body, "DineInData");
    if (!dineIn)
        throw api_error::missingField(QStringLiteral("DineInData"));
    const QString tableId = fields::text(*dineIn, "TableId", 64);
    const int persons = int(fields::optInteger(*dineIn, "NumberOfPersons", 0, maxPersons).value_or(0));
    const QString tempText = fields::textOrEmpty(*dineIn, "TableTempText", 40);
    const auto language = fields::optInteger(body, "Language", 0, 99);
    // An absent language is accepted, but one that is sent must be known. The check comes before
    // the table is touched.
    if (language && !c.state.language(int(*language)))
        throw api_error::unknown(QStringLiteral("Language"), QStringLiteral("Language"));
    Table &table = tableOf(c, tableId);
    // An order id on the table is what marks it as taken; opening a second order here would cut
    // the table's link to the first.
    if (!table.orderId.isEmpty())
        throw api_error::badRequest(QStringLiteral("TableNotFree"), QStringLiteral("TableId"));
    // openDineIn receives the table's id but neither the persons nor the name, so both have to be
    // on the table before the call for the new order to take them from there.
    table.persons = persons;
    table.tempText = tempText;
    order_lifecycle::Opener opener{c.actingUser().id, c.machineId(), int(language.value_or(2))};
    const QString orderId = order_lifecycle::openDineIn(c.state, tableId, opener, c.now);
    return order_json::order(c.records(), c.state.orders[orderId]);
}

// Sets the number of persons on the table and on its order, first opening an order if the table
// has none. 0 is an accepted number.
std::optional<Json> numberOfPersons(RequestContext &c)
{
    const Json &body = c.bodyObject();
    const QString tableId = fields::text(body, "tableId", 64);
    // The value is read only to have it checked; nothing below uses it.
    fields::optInteger(body, "orderOrigin", 0, 99);  // the client always sends 1 here
    const int persons = int(fields::integer(body, "numberOfPersons", 0, maxPersons));
    Table &table = tableOf(c, tableId);
    table.persons = persons;
    if (table.orderId.isEmpty()) {
        // A table left "not available" by a move: the guests' number opens its order.
        order_lifecycle::Opener opener{c.actingUser().id, c.machineId(), c.state.defaultLanguage};
        order_lifecycle::openDineIn(c.state, tableId, opener, c.now);
    }
    // Looked up only now, because the order may have been opened a few lines above. From here a
    // new order and an existing one take the same path.
    Order &order = order_lifecycle::openOrderOfTable(c.state, tableId);
    order_lifecycle::refuseWhileCardPaymentRuns(c.state, order.id);
    order.persons = persons;
    order_lifecycle::touch(order, c.now);
    return order_json::order(c.records(), order);
}

// Names a table whether or not it has an order, which is why the reply holds just the table id and
// the name and not an order.
std::optional<Json> tableName(RequestContext &c)
{
    const Json &body = c.bodyObject();
    const QString tableId = fields::text(body, "TableId", 64);
    const QString tempText = fields::textOrEmpty(body, "TempText", 40);
    Table &table = tableOf(c, tableId);
    // On a free table the id passed here is empty. The check stands before both writes, so a
    // refusal leaves the names on the table and the order as they were.
    order_lifecycle::refuseWhileCardPaymentRuns(c.state, table.orderId);
    table.tempText = tempText;
    // Without this test, operator[] would be asked for an empty id and would add a blank order to
    // the state.
    if (!table.orderId.isEmpty()) {
        Order &order = c.state.orders[table.orderId];
        order.tableTempText = tempText;
        order_lifecycle::touch(order, c.now);
    }
    return Json{{"TableId", tableId}, {"TempText", tempText}};
}

std::optional<Json> receiptLanguage(RequestContext &c)
{
    const Json &body = c.bodyObject();
    Order &order = order_lifecycle::openOrder(c.state, fields::text(body, "OrderId", 64));
    order_lifecycle::refuseWhileCardPaymentRuns(c.state, order.id);
    const int language = int(fields::integer(body, "Language", 0, 99));
    // The range 0 to 99 only bounds the number; the language must also be one the state knows, or
    // the order would point to a language that does not exist.
    if (!c.state.language(language))
        throw api_error::unknown(QStringLiteral("Language"), QStringLiteral("Language"));
    order.language = language;
    order_lifecycle::touch(order, c.now);
    return order_json::order(c.records(), order);
}

// Cancels a whole open order and frees its table. The refusals come first, in this order: wrong
// order id, running card payment, payments still standing, and sent lines without the right to
// delete them. Nothing is changed until all of them have passed.
std::optional<Json> cancelOrder(RequestContext &c)
{
    const Json &body = c.bodyObject();
    const QString tableId = fields::text(body, "TableId", 64);
    const QString orderId = fields::text(body, "OrderId", 64);
    Order &order = order_lifecycle::openOrderOfTable(c.state, tableId);
    if (order.id != orderId)
        throw api_error::badRequest(QStringLiteral("OrderMismatch"), QStringLiteral("OrderId"));
    order_lifecycle::refuseWhileCardPaymentRuns(c.state, orderId);
    // Cancelled payments do not count, so an order whose payments have all been cancelled can
    // itself be cancelled. One standing payment is enough to refuse.
    if (std::any_of(order.payments.begin(), order.payments.end(), [](const Payment &p) { return !p.cancelled; }))
        throw api_error::badRequest(QStringLiteral("OrderHasPayments"));
    // Only live lines already sent call for the right. An order with no lines, or with unsent ones
    // only, can be cancelled without it.
    const bool hasSentLines = std::any_of(order.lines.begin(), order.lines.end(),
                                          [](const OrderLine &l) { return l.live() && l.status == line_status::sent; });
    if (hasSentLines && !c.actingUser().has(rights::deleteSentLines))
        throw api_error::forbidden(QStringLiteral("PermissionRequired"));
    // Lines are kept in the order with quantity 0 and a cancelled status, not erased. Lines that
    // were no longer live keep the state they had.
    for (auto &l : order.lines)
        if (l.live()) {
            l.quantity = 0;
            l.status = line_status::cancelled;
        }
    order.status = order_status::cancelled;
    order_lifecycle::touch(order, c.now);
    // The table is let go last, once the order is marked as cancelled.
    order_lifecycle::releaseTable(c.state, tableId);
    return Json{{"Id", orderId}, {"OrderStatus", order_status::cancelled}};
}

std::optional<Json> orderComments(RequestContext &c)
{
    const Json &body = c.bodyObject();
    const QString tableId = fields::text(body, "TableId", 64);
    const QString comments = fields::textOrEmpty(body, "OrderComments", 500);
    Order &order = order_lifecycle::openOrderOfTable(c.state, tableId);
    order_lifecycle::refuseWhileCardPaymentRuns(c.state, order.id);
    // The new text replaces the old one whole, so an empty text clears the comments.
    order.comments = comments;
    order_lifecycle::touch(order, c.now);
    return order_json::order(c.records(), order);
}

std::optional<Json> orderAnalysis(RequestContext &c)
{
    const QString orderId = fields::text(c.bodyObject(), "OrderId", 64);
    // constFind leaves the stored orders untouched, where operator[] would add a blank order for
    // an unknown id. The order may be in any status, as only its existence is checked.
    const auto order = c.state.orders.constFind(orderId);
    if (order == c.state.orders.cend())
        throw api_error::unknown(QStringLiteral("Order"), QStringLiteral("OrderId"));
    return Json{{"OrderId", orderId}, {"Printed", true}};
}

} // namespace

void registerOrderSettings(Router &router)
{
    router.add("POST", QStringLiteral("DineIn/CreateTableParametersForEmptyTable"), Access::session, parametersForEmptyTable);
    router.add("POST", QStringLiteral("DineIn/UpdateNumberOfCustomersInTable"), Access::session, numberOfPersons);
    router.add("PUT", QStringLiteral("Table/SetTempTextOfTable"), Access::session, tableName);
    router.add("POST", QStringLiteral("DineIn/UpdateLanguageAtDineInOrder"), Access::session, receiptLanguage);
    router.add("DELETE", QStringLiteral("DineIn/CancelDineInOrder"), Access::session, cancelOrder);
    router.add("POST", QStringLiteral("DineIn/UpdateCommentsInOrder"), Access::session, orderComments);
    router.add("POST", QStringLiteral("DineIn/OrderAnalysis"), Access::session, orderAnalysis);
}

} // namespace endpoints
