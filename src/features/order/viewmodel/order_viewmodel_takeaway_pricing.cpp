// The order store's pricing of the takeaway cart's order, and the replacement of the cart. The
// payment and order-settings stores drive these too: one copy of a pricing answer into an order.
#include "features/order/viewmodel/order_viewmodel.h"

#include "core/helpers/async.h"
#include "core/helpers/clock.h"
#include "core/init/di/locator.h"
#include "features/payment/viewmodel/payment_viewmodel.h"
#include "features/takeaway/viewmodel/takeaway_rules.h"

#include <QPointer>

#include <chrono>

using namespace std::chrono_literals;

namespace {

// The prices of a pricing answer, into the order (`calculatedPrice` only when asked: the re-pricing
// of the cart keeps the last answer there, the pricing of a given order does not).
void takePrices(OrderModel &order, const OrderPriceResponseModel &price, bool withCalculatedPrice)
{
    if (withCalculatedPrice)
        order.calculatedPrice = price.totalPrice;
    order.totalPrice = price.totalPrice;
    order.totalDiscountAmount = price.totalDiscountAmount;
    order.totalDiscountPercentage = price.totalDiscountPercentage
        ? std::optional(takeaway_rules::percentText(*price.totalDiscountPercentage)) : std::nullopt;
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
    QPointer<OrderViewModel> self(this);
    const std::optional<OrderPriceResponseModel> price = co_await m_service.calculateTakeawayPrice(currentTakeawayOrders().front());
    if (!self)
        co_return;
    write_loadingOrder(true);
    write_isCalculating(true);
    // Into the cart as it is now: it may have changed, or been emptied, while the price was asked for.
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
    QPointer<OrderViewModel> self(this);
    const std::optional<OrderPriceResponseModel> price = co_await m_service.calculateTakeawayPrice(order);
    if (!self)
        co_return;
    write_loadingOrder(true);
    write_isCalculating(true);
    if (priced(price)) {
        takePrices(order, *price, false);
        write_currentTakeawayOrders({order});
    } else {
        showActionError();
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
    if (open) {
        QPointer<OrderViewModel> self(this);
        co_await reCaclulateTakeawayOrder();
        if (!self)
            co_return;
        Locator::get<PaymentViewModel>().clearPayment();
    }
    write_loadingOrder(false);
    write_isLoading(false);
    calculateTakeawayItems();
}

QCoro::Task<> OrderViewModel::setCurrentTakeawayOrders(std::vector<OrderModel> orders)
{
    ActionRun run(this, "setCurrentTakeawayOrders");
    QPointer<OrderViewModel> self(this);
    write_currentTakeawayOrders({});
    write_isLoading(true);
    write_loadingOrder(true);
    co_await app_clock::delay(100ms);
    if (!self)
        co_return;
    write_currentTakeawayOrders(orders);
    write_loadingOrder(false);
    write_isLoading(false);
    calculateTakeawayItems();
}
