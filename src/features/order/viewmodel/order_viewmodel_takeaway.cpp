// The takeaway cart's side of the order store. The cart's own adds and edits come with the
// takeaway screens: until then they leave the cart as it is and only clear the busy flags that
// their dine-in callers raised.
#include "features/order/viewmodel/order_viewmodel.h"

#include "core/helpers/logger.h"
#include "core/models/order/order_lines.h"

QCoro::Task<> OrderViewModel::quickAddToTakeawayCart(QString productId, std::optional<QString>, std::optional<double>)
{
    ActionRun run(this, "quickAddToTakeawayCart");
    qCInfo(lcPellory) << "the takeaway cart does not take lines yet:" << productId;
    write_isLoading(false);
    write_loadingOrder(false);
    co_return;
}

QCoro::Task<> OrderViewModel::addEditedProductToTakeawayCart()
{
    ActionRun run(this, "addEditedProductToTakeawayCart");
    // The configured line stays on the product screen: nothing is lost.
    qCInfo(lcPellory) << "the takeaway cart does not take edited lines yet";
    write_isLoading(false);
    write_loadingOrder(false);
    co_return;
}

void OrderViewModel::updateEditedTakeawayProduct()
{
    ActionRun run(this, "updateEditedTakeawayProduct");
    qCInfo(lcPellory) << "the takeaway cart does not take edited lines yet";
    write_isLoading(false);
    write_loadingOrder(false);
}

QCoro::Task<> OrderViewModel::calculatePrice(OrderProductModel line)
{
    ActionRun run(this, "calculatePrice");
    write_loadItemPrice(line.cartId);
    if (!currentTakeawayOrders().empty()) {
        const std::optional<double> price = co_await m_service.calculateProductPrice(line);
        // Stored on the cart's line with that cart id, if the cart still holds it.
        if (!currentTakeawayOrders().empty() && line.cartId) {
            std::vector<OrderModel> cart = currentTakeawayOrders();
            if (OrderProductModel *held = order_lines::lineWithCartId(cart.front().orderProducts, *line.cartId)) {
                held->totalProductsPrice = price;
                write_currentTakeawayOrders(cart);
            }
        }
    }
    write_loadItemPrice(std::nullopt);
}

QCoro::Task<> OrderViewModel::getOnHoldTakeAwayOrders()
{
    ActionRun run(this, "getOnHoldTakeAwayOrders");
    write_isLoading(true);
    write_loadingOrder(true);
    write_showOnHold(false);
    const auto orders = co_await m_service.getOnHoldTakeAwayOrders();
    write_onHoldOrders(orders.value_or(std::vector<OrderModel>{}));
    write_isLoading(false);
    write_loadingOrder(false);
}

QCoro::QmlTask OrderViewModel::getOnHoldTakeAwayOrdersAsync() { return getOnHoldTakeAwayOrders(); }

QCoro::Task<> OrderViewModel::resetCurrentTakeawayOrders()
{
    ActionRun run(this, "resetCurrentTakeawayOrders");
    write_currentTakeawayOrders({});
    // Counting and pricing an empty cart change nothing.
    co_return;
}

QCoro::QmlTask OrderViewModel::resetCurrentTakeawayOrdersAsync() { return resetCurrentTakeawayOrders(); }

void OrderViewModel::calculateTakeawayItems()
{
    ActionRun run(this, "calculateTakeawayItems");
    if (loadingOrder())
        return;
    int total = 0;
    if (!currentTakeawayOrders().empty() && currentTakeawayOrders().front().orderProducts) {
        for (const auto &line : *currentTakeawayOrders().front().orderProducts)
            total += line.quantity.value_or(0);
    }
    write_totalTakeawayItems(total);
}
