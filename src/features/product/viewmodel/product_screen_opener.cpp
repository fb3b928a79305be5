/*
 * Picks the order store action for a save and starts it detached, so control returns to the caller
 * without waiting for the action's result.
 */
#include "features/product/viewmodel/product_screen_opener.h"

#include "core/helpers/async.h"
#include "core/init/di/locator.h"
#include "features/order/viewmodel/order_store.h"

ProductScreen::ProductScreen(QObject *parent) : QObject(parent) {}

void ProductScreen::save(const QString &mode, bool mobileBody) const
{
    auto &orders = Locator::get<OrderViewModel>();
    if (mobileBody && mode == QLatin1String("edit"))
        startDetached(orders.updateEditedProductDineIn());
    else
        startDetached(orders.addEditedProductToCart());
}
