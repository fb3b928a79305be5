/*
 * Turns a tap on a product tile into one of three outcomes: a direct add, a weight dialog or the
 * product screen. The tap looks the product up in the directory, reads the app's settings, and
 * lets a pure function pick the route. The first two routes end the flow in their own branch,
 * while the product screen route falls out of the switch to load the product and then open the
 * view that suits the device.
 */
#include "features/product_categories/viewmodel/product_tap_opener.h"

#include "core/helpers/async.h"
#include "core/init/di/locator.h"
#include "core/init/routes/app_router.h"
#include "core/localization/lang.h"
#include "features/app/viewmodel/app_store.h"
#include "features/order/viewmodel/order_store.h"
#include "features/product/viewmodel/product_store.h"
#include "features/product_categories/viewmodel/product_category_store.h"
#include "features/takeaway/viewmodel/takeaway_cart_store.h"
#include "core/init/routes/dialog_host.h"

#include <QJSEngine>

namespace product_tap {

// The weight route does not depend on `autoAdd` or on the sizes. A product with both flags false
// but two sizes matches neither test and goes to the product screen, where a size can be chosen.
Route routeFor(const CatalogueProductModel &product, bool autoAdd)
{
    const bool oneSize = product.sizes && product.sizes->size() == 1;
    if (product.hasModifiers == false && product.hasWeight == false && autoAdd && oneSize)
        return Route::QuickAdd;
    if (product.hasWeight == true && product.hasModifiers == false)
        return Route::WeightDialog;
    return Route::ProductScreen;
}

} // namespace product_tap

namespace {

// Gives a copy, so the flow holds no pointer into the catalogue while it is suspended.
std::optional<CatalogueProductModel> directoryProduct(const QString &productId)
{
    const CatalogueProductModel *product = Locator::get<ProductCategoryViewModel>().productById(productId);
    return product ? std::optional(*product) : std::nullopt;
}

} // namespace

ProductTapFlow::ProductTapFlow(QObject *parent) : QObject(parent) {}

ProductTapFlow &ProductTapFlow::instance()
{
    // Made on the first call and kept for the life of the process; it has no parent to delete it.
    static ProductTapFlow *flow = new ProductTapFlow(nullptr);
    return *flow;
}

ProductTapFlow *ProductTapFlow::create(QQmlEngine *, QJSEngine *)
{
    ProductTapFlow *flow = &instance();
    // Without this the QML engine would take ownership of the singleton and could delete it while
    // C++ still reaches it through instance().
    QJSEngine::setObjectOwnership(flow, QJSEngine::CppOwnership);
    return flow;
}

QCoro::QmlTask ProductTapFlow::tap(const QString &productId) { return tapProduct(productId); }

// The id is taken by value because the coroutine still needs it after suspending, when a caller's
// reference may be gone.
QCoro::Task<> ProductTapFlow::tapProduct(QString productId)
{
    const std::optional<CatalogueProductModel> product = directoryProduct(productId);
    if (!product)
        co_return;
    auto &app = Locator::get<AppViewModel>();
    // A missing setting counts as off, so even a simple product then goes to the product screen.
    const bool autoAdd = app.appSettings().autoAdd.value_or(false);
    switch (product_tap::routeFor(*product, autoAdd)) {
    case product_tap::Route::WeightDialog:
        startDetached(DialogHost::instance().dialog(QStringLiteral("WeightDialog"), {{QStringLiteral("item"), QVariant::fromValue(*product)}}));
        co_return;
    case product_tap::Route::QuickAdd:
        if (order_add::toTakeawayCart(app.mode()))
            co_await Locator::get<TakeawayCart>().quickAddToTakeawayCart(productId, std::nullopt, std::nullopt);
        else
            co_await Locator::get<OrderViewModel>().quickAddToCart(productId);
        co_return;
    case product_tap::Route::ProductScreen:
        break;
    }

    const bool takeaway = app.mode() == QLatin1String("Takeaway");
    const bool loaded = co_await Locator::get<ProductViewModel>().getProductById(QStringLiteral("view"), productId, std::nullopt,
                                                                                  false, takeaway);
    if (!loaded) {
        const std::optional<SnackMessageModel> notice = SnackMessageModel{Lang::current().error_action(), QStringLiteral("error"), 4000};
        app.setSnackMessage(notice);
        co_return;
    }
    if (app.isMobile()) {
        ProductViewArgs args{std::nullopt, productId, QStringLiteral("view"), std::nullopt};
        AppRouter::instance().push(args);
    } else {
        startDetached(DialogHost::instance().bottomSheet(QStringLiteral("ProductDesktopView"), {{QStringLiteral("mode"), QStringLiteral("view")}}));
    }
}
