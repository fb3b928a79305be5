// The order store's side of a payment: the cart follows the paid order, and the units chosen for
// a partial payment are forgotten.
#include "features/order/viewmodel/order_viewmodel.h"

#include "features/payment/viewmodel/payment_viewmodel.h"
#include "core/init/di/locator.h"

#include <QPointer>

// Empties the list of units chosen for a partial payment; the cart and its prices are not touched.
void OrderViewModel::resetPartialPaymentProducts()
{
    ActionRun run(this, "resetPartialPaymentProducts");
    write_partialPaymentProducts({});
}

// Asks the back end to price the first order of the cart and copies the amounts onto it. A failed
// answer changes no price, and an empty cart sends no request.
QCoro::Task<> OrderViewModel::reCaclulateTakeawayOrder()
{
    ActionRun run(this, "reCaclulateTakeawayOrder");
    if (currentTakeawayOrders().empty())
        co_return;
    // The store can be destroyed while the request is out, so members are touched again only after
    // this pointer is checked.
    QPointer<OrderViewModel> self(this);
    const std::optional<OrderPriceResponseModel> price = co_await m_service.calculateTakeawayPrice(currentTakeawayOrders().front());
    if (!self)
        co_return;
    write_loadingOrder(true);
    write_isCalculating(true);
    // The cart may have been emptied while the price was asked for.
    if (price && !price->error && !currentTakeawayOrders().empty()) {
        std::vector<OrderModel> cart = currentTakeawayOrders();
        OrderModel &order = cart.front();
        order.calculatedPrice = price->totalPrice;
        order.totalPrice = price->totalPrice;
        order.totalDiscountAmount = price->totalDiscountAmount;
        // The order keeps the percentage as text: 10 becomes "10", and a missing one stays
        // missing.
        order.totalDiscountPercentage = price->totalDiscountPercentage
            ? std::optional<QString>(QString::number(*price->totalDiscountPercentage)) : std::nullopt;
        order.discountPercentage = price->discountPercentage;
        order.paidAmount = price->paidAmount;
        order.remainingPrice = price->remainingPrice;
        write_currentTakeawayOrders(cart);
        // Lowered before the count below, because calculateTakeawayItems returns early while
        // loadingOrder is up.
        write_loadingOrder(false);
        write_isCalculating(false);
    }
    calculateTakeawayItems();
    write_loadingOrder(false);
    write_isCalculating(false);
}

QCoro::Task<> OrderViewModel::setCurrentTakeawayOrder(OrderModel order)
{
    ActionRun run(this, "setCurrentTakeawayOrder");
    write_loadingOrder(true);
    write_isLoading(true);
    // Any status other than open leaves the cart empty, and then neither pricing nor clearPayment
    // runs.
    const bool open = order.orderStatus == order_status::open;
    write_currentTakeawayOrders(open ? std::vector<OrderModel>{order} : std::vector<OrderModel>{});
    if (open) {
        QPointer<OrderViewModel> self(this);
        co_await reCaclulateTakeawayOrder();
        if (!self)
            co_return;
        Locator::get<PaymentViewModel>().clearPayment();
    }
    // The flag goes down first, or the count two lines below would be skipped.
    write_loadingOrder(false);
    write_isLoading(false);
    calculateTakeawayItems();
}
