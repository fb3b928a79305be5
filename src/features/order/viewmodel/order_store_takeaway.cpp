// The takeaway actions that take the product screen's line: the order store hands that line to
// the cart, so that the cart needs nothing of the product store.
#include "features/order/viewmodel/order_store.h"

#include "core/init/di/locator.h"
#include "features/product/viewmodel/product_store.h"

QCoro::Task<> OrderViewModel::addEditedProductToTakeawayCart()
{
    return m_cart.addEditedProductToTakeawayCart(Locator::get<ProductViewModel>().cartProduct());
}

QCoro::QmlTask OrderViewModel::addEditedProductToTakeawayCartAsync() { return addEditedProductToTakeawayCart(); }

void OrderViewModel::updateEditedTakeawayProduct()
{
    m_cart.updateEditedTakeawayProduct(Locator::get<ProductViewModel>().cartProduct());
}
