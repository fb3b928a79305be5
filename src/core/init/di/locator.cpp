#include "core/init/di/locator.h"

#include "core/helpers/settings.h"
#include "core/network/api_context.h"
#include "features/app/viewmodel/app_viewmodel.h"
#include "features/auth/viewmodel/auth_viewmodel.h"
#include "features/order/viewmodel/order_viewmodel.h"
#include "features/order_settings/viewmodel/order_settings_viewmodel.h"
#include "features/payment/viewmodel/payment_viewmodel.h"
#include "features/product/viewmodel/product_viewmodel.h"
#include "features/product_categories/viewmodel/product_category_viewmodel.h"
#include "features/receipts/viewmodel/receipts_viewmodel.h"
#include "features/table_categories/viewmodel/table_category_viewmodel.h"

#include <QJSEngine>

// Members in construction order; destroyed in reverse.
struct Locator::Stores {
    std::unique_ptr<AppViewModel> appViewModel = std::make_unique<AppViewModel>(nullptr);
    std::unique_ptr<TableCategoryViewModel> tableCategoryViewModel = std::make_unique<TableCategoryViewModel>(nullptr);
    std::unique_ptr<ProductCategoryViewModel> productCategoryViewModel = std::make_unique<ProductCategoryViewModel>(nullptr);
    std::unique_ptr<ProductViewModel> productViewModel = std::make_unique<ProductViewModel>(nullptr);
    std::unique_ptr<PaymentViewModel> paymentViewModel = std::make_unique<PaymentViewModel>(nullptr);
    std::unique_ptr<OrderViewModel> orderViewModel = std::make_unique<OrderViewModel>(nullptr);
    std::unique_ptr<OrderSettingsViewModel> orderSettingsViewModel = std::make_unique<OrderSettingsViewModel>(nullptr);
    std::unique_ptr<AuthViewModel> authViewModel = std::make_unique<AuthViewModel>(nullptr);
    std::unique_ptr<ReceiptsViewModel> receiptsViewModel = std::make_unique<ReceiptsViewModel>(nullptr);
};

std::unique_ptr<Locator::Stores> &Locator::slot()
{
    static std::unique_ptr<Stores> stores;
    return stores;
}

Locator::Stores &Locator::stores()
{
    Q_ASSERT_X(slot(), "Locator", "Locator::setup() must run before any store is used");
    return *slot();
}

void Locator::setup()
{
    if (slot())
        return;
    slot() = std::make_unique<Stores>();
    api_context::setSession(slot()->appViewModel.get());
    api_context::setFailureReporter(slot()->authViewModel.get());
}

bool Locator::isSetUp() { return slot() != nullptr; }

void Locator::resetForTesting()
{
    api_context::setSession(nullptr);
    api_context::setFailureReporter(nullptr);
    slot().reset();
    settings::resetForTesting();  // the snapshot was taken from the stores just dropped
    setup();
}

void Locator::shareWithQml(QObject *store) { QJSEngine::setObjectOwnership(store, QJSEngine::CppOwnership); }

template <>
AppViewModel &Locator::get<AppViewModel>()
{
    return *stores().appViewModel;
}

template <>
TableCategoryViewModel &Locator::get<TableCategoryViewModel>()
{
    return *stores().tableCategoryViewModel;
}

template <>
ProductCategoryViewModel &Locator::get<ProductCategoryViewModel>()
{
    return *stores().productCategoryViewModel;
}

template <>
ProductViewModel &Locator::get<ProductViewModel>()
{
    return *stores().productViewModel;
}

template <>
PaymentViewModel &Locator::get<PaymentViewModel>()
{
    return *stores().paymentViewModel;
}

template <>
OrderViewModel &Locator::get<OrderViewModel>()
{
    return *stores().orderViewModel;
}

template <>
OrderSettingsViewModel &Locator::get<OrderSettingsViewModel>()
{
    return *stores().orderSettingsViewModel;
}

template <>
AuthViewModel &Locator::get<AuthViewModel>()
{
    return *stores().authViewModel;
}

template <>
ReceiptsViewModel &Locator::get<ReceiptsViewModel>()
{
    return *stores().receiptsViewModel;
}
