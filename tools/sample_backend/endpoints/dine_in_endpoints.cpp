#include "endpoints/endpoints.h"

#include "api/api_error.h"
#include "api/request_context.h"
#include "api/request_fields.h"
#include "api/router.h"
#include "domain/order_lifecycle.h"
#include "domain/order_lines.h"
#include "records/order_json.h"

#include <algorithm>

namespace endpoints {

namespace {

const Json noOrderLeft = Json{{"Id", ""}};

bool hasLiveLine(const Order &order)
{
    return std::any_of(order.lines.begin(), order.lines.end(), [](const OrderLine &l) { return l.live(); });
}

// POST "DineIn/Order": new lines are sent; a sent line sent again with fewer units (0 cancels it)
// needs the right to do so. The answer is the stored order, or {"Id": ""} when the order has no
// line left (an order whose last line was cancelled is cancelled and its table freed).
std::optional<Json> placeOrder(RequestContext &c)
{
    const Json &body = c.bodyObject();
    if (auto orderOrigin = fields::optInteger(body, "OrderOrigin", 0, 99); orderOrigin && *orderOrigin != origin::dineIn)
        throw api_error::badRequest(QStringLiteral("WrongOrderOrigin"), QStringLiteral("OrderOrigin"));
    const Json *dineIn = fields::optObject(body, "DineInData");
    if (!dineIn)
        throw api_error::missingField(QStringLiteral("DineInData"));
    const QString tableId = fields::text(*dineIn, "TableId", 64);
    const auto persons = fields::optInteger(*dineIn, "NumberOfPersons", 0, 99);
    const auto tempText = fields::optText(*dineIn, "TableTempText", 40);
    const auto orderId = fields::optText(body, "Id", 64);
    const auto language = fields::optInteger(body, "Language", 0, 99);
    if (language && !c.state.language(int(*language)))
        throw api_error::unknown(QStringLiteral("Language"), QStringLiteral("Language"));
    const Json *products = fields::optArray(body, "OrderProducts");

    const auto table = c.state.tables.constFind(tableId);
    if (table == c.state.tables.cend())
        throw api_error::unknown(QStringLiteral("Table"), QStringLiteral("TableId"));
    QString current = table->orderId;
    if (orderId && !orderId->isEmpty() && *orderId != current)
        throw api_error::badRequest(QStringLiteral("OrderMismatch"), QStringLiteral("Id"));

    if (!current.isEmpty())
        order_lifecycle::refuseWhileCardPaymentRuns(c.state, current);  // no new lines under a running payment
    const Restaurant before = c.state;
    const bool created = current.isEmpty();
    if (created) {
        order_lifecycle::Opener opener{c.actingUser().id, c.machineId(), int(language.value_or(2))};
        current = order_lifecycle::openDineIn(c.state, tableId, opener, c.now);
    }
    Order &order = c.state.orders[current];
    const order_lines::MergeOutcome outcome =
        order_lines::merge(c.state, order, products, order_lines::Flow::dineIn, c.now);
    if (outcome.lowersSentLines && !c.actingUser().has(rights::deleteSentLines))
        throw api_error::forbidden(QStringLiteral("PermissionRequired"));
    if (created && !hasLiveLine(order)) {
        c.state = before;  // nothing to place: the table stays free
        return noOrderLeft;
    }

    auto storedTable = c.state.tables.find(tableId);
    if (persons && *persons > 0)
        order.persons = storedTable->persons = int(*persons);
    if (tempText && !tempText->isEmpty())
        order.tableTempText = storedTable->tempText = *tempText;
    order_lifecycle::touch(order, c.now);

    // Fewer units may leave the payments covering the order, or no line at all.
    const QString id = order.id;
    if (outcome.lowersSentLines)
        order_lifecycle::settle(c.state, id, outcome.cancelledLines > 0, c.now);
    const Order &placed = c.state.orders[id];
    if (placed.status == order_status::cancelled || !hasLiveLine(placed))
        return noOrderLeft;
    return order_json::order(c.records(), placed);
}

} // namespace

void registerDineIn(Router &router)
{
    router.add("POST", QStringLiteral("DineIn/Order"), Access::sessionOrPermission, placeOrder);
}

} // namespace endpoints
