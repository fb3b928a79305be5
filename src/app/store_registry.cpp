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

#include <memory>

namespace {

template <class T>
T *build()
{
    auto store = std::make_unique<T>(nullptr);
    T *raw = store.get();
    Locator::provide(std::move(store));
    return raw;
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
    build<ProductViewModel>();
    build<PaymentViewModel>();
    build<OrderViewModel>();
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
