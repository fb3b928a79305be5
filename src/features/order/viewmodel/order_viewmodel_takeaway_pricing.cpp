// The order store's takeaway pricing and the replacement of the cart's order.
#include "features/order/viewmodel/order_viewmodel.h"

#include "core/helpers/clock.h"
#include "core/helpers/async.h"
#include "core/init/di/locator.h"
#include "core/localization/lang.h"
#include "features/app/viewmodel/app_viewmodel.h"

#include <chrono>

using namespace std::chrono_literals;

namespace {

// The prices of a pricing answer, into the order (`calculatedPrice` only where asked).
void takePrices(OrderModel &order, const OrderPriceResponseModel &price, bool withCalculatedPrice)
{
    if (withCalculatedPrice)
        order.calculatedPrice = price.totalPrice;
    order.totalPrice = price.totalPrice;
    order.totalDiscountAmount = price.totalDiscountAmount;
    order.totalDiscountPercentage = price.totalDiscountPercentage ? std::optional(QString::number(*price.totalDiscountPercentage))
                                                                  : std::nullopt;
    order.discountPercentage = price.discountPercentage;
    order.paidAmount = price.paidAmount;
    order.remainingPrice = price.remainingPrice;
}

bool priced(const std::optional<OrderPriceResponseModel> &price) { return price && !price->error; }

} // namespace

QCoro::Task<> OrderViewModel::reCaclulateTakeawayOrder()
{
    ActionRun run(this, "reCaclulateTakeawayOrder");
    if (currentTakeawayOrders().empty())
        co_return;
    const OrderModel asked = currentTakeawayOrders().front();
    const std::optional<OrderPriceResponseModel> price = co_await m_service.calculateTakeawayPrice(asked);
    write_loadingOrder(true);
    write_isCalculating(true);
    if (priced(price) && !currentTakeawayOrders().empty()) {
        std::vector<OrderModel> cart = currentTakeawayOrders();
        takePrices(cart.front(), *price, true);
        write_currentTakeawayOrders(cart);
        write_loadingOrder(false);
        write_isCalculating(false);
    }
    calculateTakeawayItems();
    write_loadingOrder(false);
    write_isCalculating(false);
}

QCoro::Task<> OrderViewModel::caclulateTakeawayOrder(OrderModel order)
{
    ActionRun run(this, "caclulateTakeawayOrder");
    const std::optional<OrderPriceResponseModel> price = co_await m_service.calculateTakeawayPrice(order);
    write_loadingOrder(true);
    write_isCalculating(true);
    if (priced(price)) {
        takePrices(order, *price, false);
        write_currentTakeawayOrders({order});
    } else {
        SnackMessageModel notice;
        notice.message = Lang::current().error_action();
        notice.type = QStringLiteral("error");
        notice.duration = 4000;
        Locator::get<AppViewModel>().setSnackMessage(notice);
        // A discount the back end refused comes off, and the order is priced without it.
        order.totalDiscountAmount = std::nullopt;
        order.totalDiscountPercentage = std::nullopt;
        write_currentTakeawayOrders({order});
        startDetached(reCaclulateTakeawayOrder());
    }
    write_loadingOrder(false);
    write_isCalculating(false);
}

QCoro::Task<> OrderViewModel::setCurrentTakeawayOrder(OrderModel order)
{
    ActionRun run(this, "setCurrentTakeawayOrder");
    write_loadingOrder(true);
    write_isLoading(true);
    const bool open = order.orderStatus == order_status::open;
    write_currentTakeawayOrders(open ? std::vector<OrderModel>{order} : std::vector<OrderModel>{});
    if (open)
        co_await reCaclulateTakeawayOrder();
    write_loadingOrder(false);
    write_isLoading(false);
    calculateTakeawayItems();
}

QCoro::Task<> OrderViewModel::setCurrentTakeawayOrders(std::vector<OrderModel> orders)
{
    ActionRun run(this, "setCurrentTakeawayOrders");
    write_currentTakeawayOrders({});
    write_isLoading(true);
    write_loadingOrder(true);
    co_await app_clock::delay(100ms);
    write_currentTakeawayOrders(orders);
    write_loadingOrder(false);
    write_isLoading(false);
    calculateTakeawayItems();
}
