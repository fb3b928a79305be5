// The order store's pricing of a takeaway order into the cart, and the replacement of the cart.
#include "features/order/viewmodel/order_viewmodel.h"

#include "core/helpers/clock.h"
#include "core/helpers/async.h"
#include "core/init/di/locator.h"
#include "core/localization/lang.h"
#include "features/app/viewmodel/app_viewmodel.h"

#include <chrono>

using namespace std::chrono_literals;

namespace {

// The prices of a pricing answer, into the order (not `calculatedPrice`).
void takePrices(OrderModel &order, const OrderPriceResponseModel &price)
{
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

QCoro::Task<> OrderViewModel::caclulateTakeawayOrder(OrderModel order)
{
    ActionRun run(this, "caclulateTakeawayOrder");
    const std::optional<OrderPriceResponseModel> price = co_await m_service.calculateTakeawayPrice(order);
    write_loadingOrder(true);
    write_isCalculating(true);
    if (priced(price)) {
        takePrices(order, *price);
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
