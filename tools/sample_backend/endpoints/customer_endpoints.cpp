/*
 * Routes for finding, saving and looking up customers, and for linking one to an order. Most
 * handlers pass the path argument or body straight to the customers functions; linking also goes
 * through the order lifecycle, because it changes an open order.
 */
#include "endpoints/endpoints.h"

#include "api/api_error.h"
#include "api/request_context.h"
#include "api/request_fields.h"
#include "api/router.h"
#include "domain/customers.h"
#include "domain/order_lifecycle.h"
#include "records/order_json.h"

namespace endpoints {

namespace {

std::optional<Json> searchCustomers(RequestContext &c)
{
    if (c.argument.size() > 100)
        throw api_error::badRequest(QStringLiteral("TextTooLong"));
    return customers::search(c.state, c.argument);
}

std::optional<Json> saveCustomer(RequestContext &c) { return customers::save(c.state, c.bodyObject()); }

// Links a customer to an open order, or unlinks it with "CustomerId": null.
std::optional<Json> assignCustomer(RequestContext &c)
{
    const Json &body = c.bodyObject();
    const QString orderId = fields::text(body, "OrderId", 64);
    const QString tableId = fields::textOrEmpty(body, "TableId", 64);
    // Unlinking needs an explicit null or empty value. Both read as empty text below, so a
    // forgotten field has to be caught here or it would silently remove the customer.
    if (!body.contains("CustomerId"))
        throw api_error::missingField(QStringLiteral("CustomerId"));
    const QString customerId = fields::textOrEmpty(body, "CustomerId", 64);
    Order &order = order_lifecycle::openOrder(c.state, orderId);
    order_lifecycle::refuseWhileCardPaymentRuns(c.state, order.id);
    // The table is optional and only cross-checks the order: if sent, it must be the one the order
    // is on.
    if (!tableId.isEmpty() && order.tableId != tableId)
        throw api_error::badRequest(QStringLiteral("OrderMismatch"), QStringLiteral("TableId"));
    if (!customerId.isEmpty() && !c.state.customers.contains(customerId))
        throw api_error::unknown(QStringLiteral("Customer"), QStringLiteral("CustomerId"));
    // All checks are done by now, so a refused request leaves the order's customer unchanged.
    order.customerId = customerId;
    order_lifecycle::touch(order, c.now);
    return order_json::order(c.records(), order);
}

std::optional<Json> customerInfo(RequestContext &c)
{
    return customers::visitStatistics(c.state, c.argument, c.state.branchName);
}

std::optional<Json> taxRegistry(RequestContext &c) { return customers::taxRegistryEntry(c.state, c.argument); }

} // namespace

void registerCustomers(Router &router)
{
    // The "{}" part of a path reaches the handler as c.argument; the POST routes read their input
    // from the body instead.
    router.add("GET", QStringLiteral("Customer/GetByText/{}"), Access::session, searchCustomers);
    router.add("POST", QStringLiteral("Customer/Save"), Access::session, saveCustomer);
    router.add("POST", QStringLiteral("Customer/AssignCustomerToOrder"), Access::session, assignCustomer);
    router.add("GET", QStringLiteral("customer/GetCustomerInfo/{}"), Access::session, customerInfo);
    router.add("GET", QStringLiteral("Aade/GetAadeInfo/{}"), Access::session, taxRegistry);
}

} // namespace endpoints
