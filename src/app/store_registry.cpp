#include "app/store_registry.h"

#include "core/helpers/settings.h"
#include "core/init/di/locator.h"
#include "core/init/routes/auth_guard.h"
#include "core/network/api_context.h"
#include "core/theme/theme.h"
#include "features/app/viewmodel/app_store.h"
#include "core/constants/app/main_pages.h"
#include "core/helpers/async.h"
#include "features/auth/viewmodel/auth_store.h"
#include "features/dine_in/viewmodel/dine_in_session_store.h"
#include "features/order/viewmodel/order_store.h"
#include "features/order_settings/viewmodel/order_settings_store.h"
#include "features/payment/viewmodel/payment_screen_opener.h"
#include "features/payment/viewmodel/payment_store.h"
#include "features/product/viewmodel/product_store.h"
#include "features/product_categories/viewmodel/product_category_store.h"
#include "features/receipts/viewmodel/receipts_store.h"
#include "features/table_categories/viewmodel/table_category_store.h"
#include "features/takeaway/viewmodel/takeaway_cart_store.h"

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

// A store's notice, shown in the app's snack bar.
auto snackBarOf(AppViewModel *app)
{
    return [app](const SnackMessageModel &notice) { app->setSnackMessage(std::optional(notice)); };
}

// The open table: the steps of opening one that the stores carry out, and what one store learns
// of another's change about it. Direct connections, so each step runs where it is emitted.
void connectDineIn(DineInSession *session, AppViewModel *app, TableCategoryViewModel *tables, OrderViewModel *order)
{
    // The steps of DineInSession::openTable, in its order: the plan's record of the table, its
    // category, then the table's page.
    QObject::connect(session, &DineInSession::tableChosen, tables, &TableCategoryViewModel::takeChosenTable);
    QObject::connect(session, &DineInSession::categoryChosen, tables, [tables](const QString &categoryId) {
        startDetached(tables->setSelectedTableCategory(categoryId));
    });
    // The table's page. Where it shows the table's order, the session has started loading the
    // table's record: the order store re-points its lines to the table (its fetch shares the
    // session's) and the app store shows the page, busy while those lines load.
    session->setShowsOrderOnOpen([app] { return app->catalogueShowsTableOrder(); });
    QObject::connect(session, &DineInSession::tablePageWanted, app, [app, order](bool orderLoading) {
        if (orderLoading)
            startDetached(app->showOpenedTable(order->getOrder()));
        else
            startDetached(app->setSelectedIndex(main_page::Catalogue));
    });
    // The item count follows the plan's records of the table; the plan follows the order's placements.
    QObject::connect(tables, &TableCategoryViewModel::tableRecordsChanged, order, &OrderViewModel::calculateTableItems);
    // A newer record of the open table (lines a supervisor cancelled, or another terminal added)
    // shows in the item counter at once rather than at the next change of page.
    QObject::connect(session, &DineInSession::recordTaken, order, &OrderViewModel::recountTableItems);
    QObject::connect(order, &OrderViewModel::tableReloadWanted, tables, [tables] { startDetached(tables->loadSelectedTableData()); });
    QObject::connect(order, &OrderViewModel::tablePlanAsked, tables, &TableCategoryViewModel::resetTableCategory);
    // The order page's notices and its way back to the table plan.
    QObject::connect(order, &OrderViewModel::orderNeedsNotice, app, snackBarOf(app));
    QObject::connect(order, &OrderViewModel::tablePlanPageWanted, app, [app] { startDetached(app->setSelectedIndex(main_page::TablePlan)); });
    // The payment of the units chosen on the order page.
    QObject::connect(order, &OrderViewModel::chosenUnitsPaymentWanted, order,
                     [](bool asDialog) { PaymentScreen::instance().open(PaymentScreen::ChosenUnits, asDialog); });
}

// What the plan and the catalogue read of the app: the language they are read in.
void handInLanguage(AppViewModel *app, TableCategoryViewModel *tables, ProductCategoryViewModel *catalogue)
{
    tables->setPlanLanguage([app] { return app->defaultLanguageId(1); });
    catalogue->setCatalogueLanguage([app] { return app->defaultLanguageId(1); });
}

// What a store reads of the app, for the stores that must not look the app store up.
AppReads readsOf(AppViewModel *app)
{
    return AppReads({
        [app] { return app->mode(); },
        [app]() -> const std::optional<InitialDataModel> & { return app->initialData(); },
        [app] { return app->userRights(); },
        [app]() -> const AppSettingsModel & { return app->appSettings(); },
        [app] { return app->isMobile(); },
    });
}

// The takeaway cart's surroundings: it reads the branch data the app holds, ends some actions on
// a page through the app's navigation (awaited), and hands its notices to the app's snack bar.
QCoro::Task<> showPageOf(AppViewModel *app, int page)
{
    QCoro::Task<AppViewModel::NavigationOutcome> switching = app->navigate(page);
    co_await std::move(switching);
}

void connectTakeawayCart(TakeawayCart *cart, AppViewModel *app)
{
    cart->setAppReads(readsOf(app));
    cart->setPageSwitch([app](int page) { return showPageOf(app, page); });
    QObject::connect(cart, &TakeawayCart::cartNeedsNotice, app, snackBarOf(app));
}

// The order page and the product screen read the app, and what they ask of it (the PIN entry's
// errors and the permission token) or of each other (the editor's line and its closing) comes
// by signal: neither looks the other or the app up.
void connectOrderTaking(AppViewModel *app, OrderViewModel *order, ProductViewModel *products)
{
    order->setAppReads(readsOf(app));
    products->setAppReads(readsOf(app));
    products->setLocalOrders([order](const QString &tableId) { return order->currentOrderOf(tableId); });
    QObject::connect(order, &OrderViewModel::authErrorClearWanted, app, [app] { app->setAuthError(std::optional<QString>()); });
    QObject::connect(order, &OrderViewModel::pinErrorClearWanted, app, [app] { app->setPinError(QVariant()); });
    QObject::connect(order, &OrderViewModel::permissionTokenSpent, app, &AppViewModel::removePermissionToken);
    QObject::connect(products, &ProductViewModel::tableLineQuantityWanted, order, &OrderViewModel::setTableLineQuantity);
    QObject::connect(products, &ProductViewModel::copyEditorClosed, order, &OrderViewModel::copyEditorClosed);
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
    // The order start-up needs them in; they are dropped in reverse. The session comes first:
    // the stores that forward to it hold it for their whole life.
    DineInSession *session = build<DineInSession>();
    AppViewModel *app = build<AppViewModel>();
    TableCategoryViewModel *tables = build<TableCategoryViewModel>();
    ProductCategoryViewModel *catalogue = build<ProductCategoryViewModel>();
    ProductViewModel *products = build<ProductViewModel>();
    PaymentViewModel *payment = build<PaymentViewModel>();
    // The takeaway cart: its own store beside the order store, which shows the cart's members
    // and shares the order page's busy flags with it. The cart tells by signal what the stores
    // that call it must do.
    OrderBusy *busy = provide(std::make_unique<OrderBusy>());
    TakeawayCart *cart = provide(std::make_unique<TakeawayCart>(*busy, nullptr));
    OrderViewModel *order = provide(std::make_unique<OrderViewModel>(*busy, *cart, nullptr));
    QObject::connect(cart, &TakeawayCart::editFlowEnded, order, &OrderViewModel::completeEdit);
    QObject::connect(cart, &TakeawayCart::productLineTaken, products, &ProductViewModel::clearProduct);
    QObject::connect(cart, &TakeawayCart::openOrderTaken, payment, &PaymentViewModel::clearPayment);
    build<OrderSettingsViewModel>();
    AuthViewModel *auth = build<AuthViewModel>();
    build<ReceiptsViewModel>();
    connectSharedLayer(app, auth);
    connectDineIn(session, app, tables, order);
    connectOrderTaking(app, order, products);
    // What stores read of the app and ask of it, handed in here rather than looked up.
    handInLanguage(app, tables, catalogue);
    connectTakeawayCart(cart, app);
}

void StoreRegistry::resetForTesting()
{
    disconnectSharedLayer();
    Locator::clear();
    settings::resetForTesting();  // the snapshot was taken from the stores just dropped
    setup();
}
