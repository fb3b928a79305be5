/*
 * Turns each order-settings action into one request through `apiClient` and narrows the answer to
 * what the caller needs: a success flag, the status code, the whole response, or a model read from
 * the body. Request bodies are either assembled here key by key or come from a model's own
 * `toJson`. No method keeps state or repeats a request, so the returned value is how a caller
 * learns what came of it.
 */
#include "features/order_settings/service/order_settings_service.h"

#include "core/network/api_client.h"
#include "core/network/path_segment.h"
#include "core/network/request_body.h"
#include "core/network/response_readers.h"

using request_body::orNull;

namespace {

constexpr int dineInOrigin = order_origin::dineIn;

// Takes its arguments by value because the coroutine frame must own them across the `co_await`; a
// reference to a caller's temporary could dangle once it suspends. Only the success flag is
// returned, so a method that needs the status or the body has to call `apiClient` itself.
QCoro::Task<bool> succeeds(QString method, QString path, Json body)
{
    const auto result = co_await apiClient(std::move(method), std::move(path), std::move(body));
    co_return result.succeeded();
}

// Linking and unlinking share this body and differ in `customerId` alone: a text links, a JSON
// null unlinks. The key is written in both cases, so the request states the removal explicitly.
QCoro::Task<bool> assignToOrder(std::optional<QString> orderId, std::optional<QString> tableId, Json customerId)
{
    Json body = Json::object();
    body["OrderId"] = orNull(orderId);
    body["TableId"] = orNull(tableId);
    body["OrderOrigin"] = dineInOrigin;
    body["CustomerId"] = std::move(customerId);
    co_return co_await succeeds(QStringLiteral("POST"), QStringLiteral("Customer/AssignCustomerToOrder"), std::move(body));
}

} // namespace

QCoro::Task<std::optional<OrderModel>> OrderSettingsService::addTableParameters(QString tableId, std::optional<int> numberOfPersons,
                                                                               std::optional<QString> tableTempText) const
{
    // The table's own fields go into the nested `DineInData`, the order's beside it. Fill the
    // nested object before it is moved into the body, since nothing written to it afterwards would
    // be sent.
    Json dineInData = Json::object();
    dineInData["TableId"] = tableId;
    dineInData["NumberOfPersons"] = numberOfPersons.value_or(0);
    dineInData["TableTempText"] = tableTempText.value_or(QString());
    Json body = Json::object();
    body["Offline"] = false;
    body["OrderOrigin"] = dineInOrigin;
    body["OrderStatus"] = order_status::open;
    body["Language"] = 2;
    body["DineInData"] = std::move(dineInData);
    // An empty array rather than null: the order starts without lines.
    body["OrderProducts"] = Json::array();
    const auto result = co_await apiClient(QStringLiteral("POST"), QStringLiteral("DineIn/CreateTableParametersForEmptyTable"), std::move(body));
    co_return response::readBody<OrderModel>(result);
}

QCoro::Task<ClientResponseModel> OrderSettingsService::setOrderDiscount(bool discountOnOrderProducts, bool discountOnTotalOrder,
                                                                       std::optional<QString> orderId,
                                                                       std::optional<QStringList> orderProductIds,
                                                                       std::optional<QString> tableId, double discountAmount,
                                                                       double discountPercentage) const
{
    // Amount and percentage are both sent as given, and the caller must make the two flags agree
    // with the ids. The flags are neighbours of one type, as are the two numbers, so a swapped
    // pair still compiles and asks for a different discount.
    Json body = Json::object();
    body["OrderId"] = orNull(orderId);
    body["TableId"] = orNull(tableId);
    body["OrderOrigin"] = dineInOrigin;
    body["DiscountOnTotalOrder"] = discountOnTotalOrder;
    body["DiscountOnOrderProducts"] = discountOnOrderProducts;
    body["adHocDiscount"] = false;
    body["DiscountPercentage"] = discountPercentage;
    body["DiscountAmount"] = discountAmount;
    // No list becomes null while an empty list is passed on as a list, so the request tells the
    // two apart.
    body["OrderProductsIds"] = orderProductIds ? json::fromTextList(*orderProductIds) : Json(nullptr);
    co_return co_await apiClient(QStringLiteral("POST"), QStringLiteral("Discount/SetDiscount"), std::move(body));
}

QCoro::Task<std::optional<OrderModel>> OrderSettingsService::updateNumberOfPersons(NumberOfPersonsModel persons) const
{
    // The model writes this body, so a new field belongs in its `toJson`, not here.
    const auto result = co_await apiClient(QStringLiteral("POST"), QStringLiteral("DineIn/UpdateNumberOfCustomersInTable"), persons.toJson());
    co_return response::readBody<OrderModel>(result);
}

QCoro::Task<bool> OrderSettingsService::updateTableName(TableNameModel name) const
{
    co_return co_await succeeds(QStringLiteral("PUT"), QStringLiteral("Table/SetTempTextOfTable"), name.toJson());
}

QCoro::Task<int> OrderSettingsService::mergeTable(QString tableAId, QString tableBId) const
{
    Json body = Json::object();
    body["TableAId"] = tableAId;
    body["TableBId"] = tableBId;
    // Fixed here, unlike in `moveTable`, where the caller decides about table A.
    body["SetTableAasAvailable"] = true;
    const auto result = co_await apiClient(QStringLiteral("POST"), QStringLiteral("DineIn/MergeTable"), std::move(body));
    // The code is returned rather than a flag, so a caller can tell one refusal from another, such
    // as 404 from 409; judging success is left to it.
    co_return result.statusCode.value_or(0);
}

QCoro::Task<int> OrderSettingsService::splitTable(QStringList orderProductIds, QString tableAId, QString tableBId) const
{
    Json body = Json::object();
    // These keys begin in lower case while `mergeTable` writes "TableAId". JSON keys are
    // case-sensitive, so keep each request's spelling when sharing or copying a body.
    body["tableAId"] = tableAId;
    body["tableBId"] = tableBId;
    body["orderProductIdsForRemove"] = json::fromTextList(orderProductIds);
    const auto result = co_await apiClient(QStringLiteral("POST"), QStringLiteral("DineIn/SplitTable"), std::move(body));
    co_return result.statusCode.value_or(0);
}

QCoro::Task<bool> OrderSettingsService::moveTable(bool setTableAAsAvailable, QString tableAId, QString tableBId) const
{
    Json body = Json::object();
    body["tableAId"] = tableAId;
    body["tableBId"] = tableBId;
    body["SetTableAasAvailable"] = setTableAAsAvailable;
    co_return co_await succeeds(QStringLiteral("POST"), QStringLiteral("DineIn/MoveTable"), std::move(body));
}

QCoro::Task<bool> OrderSettingsService::updateReceiptLanguage(ReceiptLanguageModel language) const
{
    co_return co_await succeeds(QStringLiteral("POST"), QStringLiteral("DineIn/UpdateLanguageAtDineInOrder"), language.toJson());
}

QCoro::Task<bool> OrderSettingsService::cancelOrder(CancelOrderModel order) const
{
    co_return co_await succeeds(QStringLiteral("DELETE"), QStringLiteral("DineIn/CancelDineInOrder"), order.toJson());
}

QCoro::Task<bool> OrderSettingsService::updateOrderComments(OrderCommentsModel comments) const
{
    co_return co_await succeeds(QStringLiteral("POST"), QStringLiteral("DineIn/UpdateCommentsInOrder"), comments.toJson());
}

QCoro::Task<bool> OrderSettingsService::getOrderAnalysis(std::optional<QString> orderId) const
{
    Json body = Json::object();
    body["OrderId"] = orNull(orderId);
    // Only success or failure is handed back; whatever the response body holds is dropped.
    co_return co_await succeeds(QStringLiteral("POST"), QStringLiteral("DineIn/OrderAnalysis"), std::move(body));
}

QCoro::Task<std::optional<DiscountModel>> OrderSettingsService::getDiscounts() const
{
    const auto result = co_await apiClient(QStringLiteral("GET"), QStringLiteral("Discount/AskDiscountList"));
    co_return response::readBody<DiscountModel>(result);
}

QCoro::Task<std::optional<std::vector<CustomerModel>>> OrderSettingsService::getCustomer(QString text) const
{
    // Typed text: one path segment whatever it holds, so "/", "?" or ".." cannot reach another endpoint.
    const auto result = co_await apiClient(QStringLiteral("GET"), QStringLiteral("Customer/GetByText/") + encodePathSegment(text));
    co_return response::readBodyList<CustomerModel>(result);
}

QCoro::Task<ClientResponseModel> OrderSettingsService::saveCustomer(CustomerModel customer) const
{
    co_return co_await apiClient(QStringLiteral("POST"), QStringLiteral("Customer/Save"), customer.toJson());
}

QCoro::Task<bool> OrderSettingsService::assignCustomer(std::optional<QString> orderId, std::optional<QString> tableId,
                                                       QString customerId) const
{
    co_return co_await assignToOrder(std::move(orderId), std::move(tableId), Json(customerId));
}

QCoro::Task<bool> OrderSettingsService::unlinkCustomer(std::optional<QString> orderId, std::optional<QString> tableId) const
{
    co_return co_await assignToOrder(std::move(orderId), std::move(tableId), Json(nullptr));
}

QCoro::Task<std::optional<AadeInfoModel>> OrderSettingsService::getAadeInfo(QString vatNumber) const
{
    // Encoded like the search text in `getCustomer`, so a number typed with a slash stays one path
    // segment.
    const auto result = co_await apiClient(QStringLiteral("GET"), QStringLiteral("Aade/GetAadeInfo/") + encodePathSegment(vatNumber));
    co_return response::readBody<AadeInfoModel>(result);
}
