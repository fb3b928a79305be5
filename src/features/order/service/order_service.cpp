/*
 * Each method sends one request through apiClient, suspends until the answer is there and turns it
 * into the form its caller needs. The return type decides how much of a failure survives: an
 * Either carries the error text or noRecord, a bool looks at success alone, and an optional is
 * mostly just empty. Orders, lines and ids are taken by value, so the coroutine's frame owns them
 * while it is suspended. The methods keep nothing between calls, so callers hold the ids and
 * records that link one call to the next.
 */
#include "features/order/service/order_service.h"

#include "core/helpers/logger.h"
#include "core/network/api_client.h"
#include "core/network/path_segment.h"
#include "core/network/response_readers.h"

#include <exception>

namespace {

// Shared by create, update and cancel below, so a change here moves all three.
const QString onHoldPath = QStringLiteral("Takeaway/CreateOnHoldTakeAwayOrder");

} // namespace

QCoro::Task<Either<OrderModel, QString>> OrderService::placeOrder(OrderModel order, std::optional<QString> accessToken) const
{
    // The order is turned into JSON before the request suspends; the token is moved, so it must
    // not be read after this line.
    const auto result = co_await apiClient(QStringLiteral("POST"), QStringLiteral("DineIn/Order"), order.toJson(),
                                           std::nullopt, std::move(accessToken));
    if (!result.succeeded())
        co_return std::unexpected(*result.error);
    // A missing "Id" is an empty optional, which is not equal to QString(), so only an "Id" that
    // is present and "" stops here. An answer without one goes on to fromJson, which decides.
    if (json::textAt(result.body(), "Id") == QString())
        co_return std::unexpected(noRecord);
    if (auto stored = OrderModel::fromJson(result.body()))
        co_return std::move(*stored);
    co_return std::unexpected(noRecord);
}

QCoro::Task<Either<AccessRightsModel, QString>> OrderService::requestAccessForCopy() const
{
    const auto result = co_await apiClient(QStringLiteral("GET"), QStringLiteral("User/RequestPermission/1"));
    if (!result.succeeded())
        co_return std::unexpected(*result.error);
    if (auto rights = AccessRightsModel::fromJson(result.body()))
        co_return std::move(*rights);
    co_return std::unexpected(noRecord);
}

QCoro::Task<std::optional<CustomerOrderModel>> OrderService::getOrderCustomer(QString id) const
{
    const auto result = co_await apiClient(QStringLiteral("GET"), QStringLiteral("customer/GetCustomerInfo/") + encodePathSegment(id));
    co_return response::readBody<CustomerOrderModel>(result);
}

QCoro::Task<Either<QString, QString>> OrderService::createOnHoldTakeAwayOrder(OrderModel order) const
{
    const auto result = co_await apiClient(QStringLiteral("POST"), onHoldPath, order.toJson());
    if (!result.succeeded())
        co_return std::unexpected(*result.error);
    // Only the "Id" is read; the rest of the stored order is dropped, so a caller that needs it
    // has to fetch it separately.
    if (auto id = json::textAt(result.body(), "Id"))
        co_return std::move(*id);
    co_return std::unexpected(noRecord);
}

QCoro::Task<std::optional<OrderModel>> OrderService::updateOnHoldTakeAwayOrder(OrderModel order) const
{
    const auto result = co_await apiClient(QStringLiteral("POST"), onHoldPath, order.toJson());
    co_return response::readBody<OrderModel>(result);
}

QCoro::Task<bool> OrderService::cancelOnHoldTakeAwayOrder(OrderModel order) const
{
    // The body is ignored: success of the request is the whole answer, even if the back end sends
    // an order back.
    const auto result = co_await apiClient(QStringLiteral("POST"), onHoldPath, order.toJson());
    co_return result.succeeded();
}

QCoro::Task<bool> OrderService::abandonTakeAwayOrder(QStringList ids) const
{
    // An empty list is not caught here and is still posted.
    const auto result = co_await apiClient(QStringLiteral("POST"), QStringLiteral("Takeaway/CancelOnHoldTakeAwayOrders"),
                                           json::fromTextList(ids));
    co_return result.succeeded();
}

QCoro::Task<bool> OrderService::destroyTakeAwayOrder(OrderModel order) const
{
    const auto result = co_await apiClient(QStringLiteral("POST"), QStringLiteral("Destroy/Order"), order.toJson());
    co_return result.succeeded();
}

QCoro::Task<std::optional<std::vector<OrderModel>>> OrderService::getOnHoldTakeAwayOrders() const
{
    const auto result = co_await apiClient(QStringLiteral("GET"), QStringLiteral("Takeaway/GetAllOnHoldTakeAwayOrders"));
    co_return response::readBodyList<OrderModel>(result);
}

QCoro::Task<std::optional<OrderPriceResponseModel>> OrderService::calculateTakeawayPrice(OrderModel order) const
{
    // The try spans both the request and the reading of its answer, because an exception from an
    // awaited task is rethrown at the co_await. The other methods have no such guard and pass
    // exceptions on to whoever awaits them.
    try {
        const auto result = co_await apiClient(QStringLiteral("POST"), QStringLiteral("Takeaway/Pricing"), order.toJson());
        if (!result.succeeded()) {
            // A refused request still gives a record, so the caller can tell "failed, with this
            // text" from "no price at all".
            OrderPriceResponseModel failed;
            failed.error = result.error;
            co_return failed;
        }
        co_return OrderPriceResponseModel::fromJson(result.body());
    } catch (const std::exception &e) {
        // The pricing only informs the cart; a price that cannot be had is shown as none.
        qCWarning(lcApi) << "Takeaway pricing failed:" << e.what();
        co_return std::nullopt;
    }
}

QCoro::Task<std::optional<double>> OrderService::calculateProductPrice(OrderProductModel line) const
{
    const auto result = co_await apiClient(QStringLiteral("POST"), QStringLiteral("Takeaway/PricingOrderProduct"), line.toJson());
    double price = 0.0;
    // The order of the tests matters: the body is read as a number only after a success, and price
    // is used only when that read reports true.
    if (!result.succeeded() || !record::Codec<double>::read(result.body(), price))
        co_return std::nullopt;
    co_return price;
}
