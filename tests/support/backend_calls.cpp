/*
 * Lets tests talk to the back end in plain blocking steps and build or read the JSON involved.
 * Requests go through one call that waits for the answer, and the table readers reduce it to a
 * body, or null when it did not succeed. Logging in leaves the token in the environment's session,
 * while the order and line builders send nothing themselves.
 */
#include "support/backend_calls.h"

#include "core/network/api_client.h"
#include "core/network/path_segment.h"

#include <QCoroTask>
#include <QUuid>

namespace backend_calls {

ClientResponseModel call(const QString &method, const QString &path, std::optional<Json> data,
                         std::optional<int> langId, std::optional<QString> accessToken)
{
    // Runs a nested event loop until the request's coroutine ends, so timers and other events
    // still fire meanwhile.
    return QCoro::waitFor(apiClient(method, path, std::move(data), langId, std::move(accessToken)));
}

QString login(TestEnvironment &env, const QString &pin)
{
    // Dropped before the request, so a refused PIN leaves no earlier token in the session.
    env.session.token.reset();
    const auto result =
        call(QStringLiteral("POST"), QStringLiteral("User/loginWithPin"),
             Json{{"pin", pin}, {"deviceName", "test-terminal"}, {"deviceId", "device-under-test"}});
    const QString token = json::textAt(body(result), "AccessToken").value_or(QString());
    if (!token.isEmpty())
        env.session.token = token;
    return token;
}

Json body(const ClientResponseModel &result) { return result.succeeded() ? result.body() : Json(nullptr); }

Json table(const QString &tableId)
{
    return body(call(QStringLiteral("GET"), QStringLiteral("Table/GetById//") + encodePathSegment(tableId)));
}

Json tableOrder(const QString &tableId)
{
    const Json t = table(tableId);
    // Null stands for a failed call as well as for a table without an order.
    return t.is_object() && t.contains("DineInOrder") ? t["DineInOrder"] : Json(nullptr);
}

// The first line of the product wins; a second line of the same product is not reached.
Json lineOf(const Json &order, const QString &productId)
{
    if (!order.is_object() || !order.contains("OrderProducts"))
        return nullptr;
    for (const auto &line : order["OrderProducts"])
        if (json::textAt(line, "ProductId") == productId)
            return line;
    return nullptr;
}

Json newLine(const QString &productId, int quantity, const QString &sizeId)
{
    Json line = Json::object();
    line["ProductSizeId"] = sizeId.isEmpty() ? Json(nullptr) : Json(sizeId);
    line["ProductId"] = productId;
    // Fresh on each call, so two lines of one product stay distinct.
    line["CartId"] = QUuid::createUuid().toString(QUuid::WithoutBraces);
    line["tmpPrice"] = 0.0;
    line["TempCartId"] = nullptr;
    line["OrderProductStatus"] = 0;
    line["Quantity"] = quantity;
    line["OrderTypeId"] = "ot-dinein";
    line["DtInitial"] = "2025-03-01T12:00:00.000";
    line["DineInOrderProductData"] = Json{{"PlateOrder", 0}};
    return line;
}

Json dineInOrder(const QString &tableId, const Json &lines, const std::optional<QString> &orderId)
{
    Json order = Json::object();
    // Without an id the key is left out, not sent as null.
    if (orderId)
        order["Id"] = *orderId;
    order["Offline"] = false;
    order["OrderOrigin"] = 2;
    order["OrderStatus"] = 1;
    order["Language"] = 2;
    order["DiscountPercentage"] = nullptr;
    order["DineInData"] = Json{{"TableId", tableId}, {"NumberOfPersons", 0}};
    order["OrderProducts"] = lines;
    order["paymentTypeHistories"] = Json::array();
    order["HasTotalOrderDiscount"] = false;
    order["IsPercentageDiscount"] = false;
    order["RemainingPrice"] = 0.0;
    order["PaidAmount"] = 0.0;
    return order;
}

// An integer 3 reads as 3.0; a missing or non-numeric value gives -1, which a genuine -1 would
// equal.
double number(const Json &object, const char *key)
{
    if (!object.is_object())
        return -1;
    const auto it = object.find(key);
    return it != object.end() && it->is_number() ? it->get<double>() : -1;
}

} // namespace backend_calls
