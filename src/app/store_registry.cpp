#include "app/store_registry.h"

#include "core/helpers/settings.h"
#include "core/init/di/locator.h"
#include "core/init/routes/auth_guard.h"
#include "core/network/api_context.h"
#include "core/theme/theme.h"
#include "features/app/viewmodel/app_viewmodel.h"
#include "features/auth/viewmodel/auth_viewmodel.h"
#include "features/order/viewmodel/order_viewmodel.h"
#include "features/order_settings/viewmodel/order_settings_viewmodel.h"
#include "features/payment/viewmodel/payment_viewmodel.h"
#include "features/product/viewmodel/product_viewmodel.h"
#include "features/product_categories/viewmodel/product_category_viewmodel.h"
#include "features/receipts/viewmodel/receipts_viewmodel.h"
#include "features/table_categories/viewmodel/table_category_viewmodel.h"
#include "features/takeaway/viewmodel/takeaway_cart.h"

#include <memory>

namespace {

template <class T>
T *provide(std::unique_ptr<T> store)
{
    T *raw = store.get();
    Locator::provide(std::move(store));
    return raw;
}

template <class T>
T *build()
{
    return provide(std::make_unique<T>(nullptr));
}

void connectSharedLayer(AppViewModel *app, AuthViewModel *auth)
{
    api_context::setSession(app);
    api_context::setFailureReporter(auth);
    AuthGuard::setCheck([auth] { return auth->isAuth(); });
    Theme &theme = Theme::instance();
    theme.setDark(app->isDark());
    QObject::connect(app, &AppViewModel::isDarkChanged, &theme, [app, &theme] { theme.setDark(app->isDark()); });
}

void disconnectSharedLayer()
{
    api_context::setSession(nullptr);
    api_context::setFailureReporter(nullptr);
    AuthGuard::setCheck({});
}

} // namespace

void StoreRegistry::setup()
{
    if (Locator::isSetUp())
        return;
    // The order start-up needs them in; they are dropped in reverse.
    AppViewModel *app = build<AppViewModel>();
    build<TableCategoryViewModel>();
    build<ProductCategoryViewModel>();
    ProductViewModel *products = build<ProductViewModel>();
    PaymentViewModel *payment = build<PaymentViewModel>();
    // The takeaway cart: its own store beside the order store, which shows the cart's members
    // and shares the order page's busy flags with it. The cart tells by signal what the stores
    // that call it must do.
    OrderBusy *busy = provide(std::make_unique<OrderBusy>());
    TakeawayCart *cart = provide(std::make_unique<TakeawayCart>(*busy, nullptr));
    OrderViewModel *orders = provide(std::make_unique<OrderViewModel>(*busy, *cart, nullptr));
    QObject::connect(cart, &TakeawayCart::editFlowEnded, orders, &OrderViewModel::completeEdit);
    QObject::connect(cart, &TakeawayCart::productLineTaken, products, &ProductViewModel::clearProduct);
    QObject::connect(cart, &TakeawayCart::openOrderTaken, payment, &PaymentViewModel::clearPayment);
    build<OrderSettingsViewModel>();
    AuthViewModel *auth = build<AuthViewModel>();
    build<ReceiptsViewModel>();
    connectSharedLayer(app, auth);
}

void StoreRegistry::resetForTesting()
{
    disconnectSharedLayer();
    Locator::clear();
    settings::resetForTesting();  // the snapshot was taken from the stores just dropped
    setup();
}
