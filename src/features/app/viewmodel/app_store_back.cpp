// The back buttons, the breadcrumbs and the dine-in bottom bar: the views report the tap, these
// decide where it leads. Every move goes through navigate(), which asks before the table's unsent
// lines would be lost.
//
// Each step to run before the switch is built as a named value before the co_await that takes it:
// g++ 12 miscompiles a lambda made inside a co_await's full-expression when it captures the
// coroutine's parameters or locals by copy (the copy and the frame's own value end up sharing one
// allocation, which is then freed twice).
#include "features/app/viewmodel/app_store.h"

#include "core/constants/app/main_pages.h"
#include "core/helpers/async.h"
#include "core/init/di/locator.h"
#include "core/init/routes/app_router.h"
#include "features/order/viewmodel/order_store.h"
#include "features/product_categories/viewmodel/product_category_store.h"
#include "features/table_categories/viewmodel/table_category_store.h"

#include <QJSValue>

namespace {

// The screens the phone's app bar sits on (its `page`).
constexpr QLatin1String mainScreen{"main"};
constexpr QLatin1String productViewScreen{"productView"};
constexpr QLatin1String productEditScreen{"productEdit"};

bool isProductScreen(const QString &screen) { return screen == productViewScreen || screen == productEditScreen; }

} // namespace

QCoro::Task<> AppViewModel::dineInBack(QString screen)
{
    ActionRun run(this, "dineInBack");
    const int page = selectedIndex();
    if (screen == mainScreen) {
        // Inside a catalogue category, back shows the catalogue again, which returns it to its
        // category list; else the page before, which from the catalogue is the table plan.
        const bool inCategory = page == main_page::Catalogue
                && Locator::get<ProductCategoryViewModel>().selectedProductCategory().has_value();
        const int target = inCategory ? main_page::Catalogue : page - 1;
        std::function<void()> closePlanCategory = [] { Locator::get<TableCategoryViewModel>().resetTableView(false); };
        co_await navigate(target, QString(), std::move(closePlanCategory));
    } else if (page == main_page::Catalogue && !allowNavigate()) {
        // A product screen answers like the catalogue under it: with the table's unsent lines at
        // stake, back asks, and CONTINUE shows the table plan.
        co_await navigate(main_page::TablePlan);
    } else if (screen == productEditScreen) {
        OrderViewModel &orders = Locator::get<OrderViewModel>();
        if (orders.cartIdToCopy())
            orders.completeEdit();
        AppRouter::instance().pop();
    } else if (screen == productViewScreen) {
        AppRouter::instance().pop();
    }
}

QCoro::QmlTask AppViewModel::dineInBackAsync(const QString &screen) { return dineInBack(screen); }

QCoro::Task<> AppViewModel::takeawayBack(QString screen)
{
    ActionRun run(this, "takeawayBack");
    const int page = selectedIndex();
    if (isProductScreen(screen))
        AppRouter::instance().pop();
    else if (page == main_page::TakeawayCart)
        co_await navigate(main_page::Catalogue);
    else if (page == main_page::OnHoldList || page == main_page::TakeawayOrderInfo)
        co_await navigate(main_page::TakeawayCart);
}

QCoro::QmlTask AppViewModel::takeawayBackAsync(const QString &screen) { return takeawayBack(screen); }

QCoro::Task<> AppViewModel::openModeCrumb()
{
    ActionRun run(this, "openModeCrumb");
    if (mode() == app_mode::takeaway)
        co_await navigate(main_page::Catalogue);
    else {
        std::function<void()> forgetCategory = [] { Locator::get<TableCategoryViewModel>().resetTableCategory(); };
        co_await navigate(main_page::TablePlan, QString(), std::move(forgetCategory));
    }
}

QCoro::QmlTask AppViewModel::openModeCrumbAsync() { return openModeCrumb(); }

QCoro::Task<> AppViewModel::openTableCategoryCrumb()
{
    ActionRun run(this, "openTableCategoryCrumb");
    // The category as it was tapped: the move may ask first, and the plan is shown with it.
    const std::optional<QString> category = Locator::get<TableCategoryViewModel>().selectedTableCategory();
    std::function<void()> showCategory = [category] {
        startDetached(Locator::get<TableCategoryViewModel>().setSelectedTableCategory(category));
    };
    co_await navigate(main_page::TablePlan, QString(), std::move(showCategory));
}

QCoro::QmlTask AppViewModel::openTableCategoryCrumbAsync() { return openTableCategoryCrumb(); }

QCoro::Task<> AppViewModel::backToOrder()
{
    ActionRun run(this, "backToOrder");
    // The order actions are a page of the main screen, not a route of their own: closing a
    // route would leave the main screen.
    co_await navigate(main_page::DineInOrder);
}

QCoro::QmlTask AppViewModel::backToOrderAsync() { return backToOrder(); }

QCoro::Task<> AppViewModel::openDineInBarItem(int id, std::function<void(int)> mark)
{
    ActionRun run(this, "openDineInBarItem");
    if (id > main_page::TablePlan && !Locator::get<TableCategoryViewModel>().selectedTable()) {
        if (mark)
            mark(id);
        co_return;
    }
    std::function<void()> giveUpMark = [this, id, mark] {
        if (mark)
            mark(-1);
        if (id == main_page::OrderSettings)
            setOrderSettingAction();
    };
    co_await navigate(id, QString(), std::move(giveUpMark));
}

QCoro::QmlTask AppViewModel::openDineInBarItemAsync(int id, const QJSValue &mark)
{
    std::function<void(int)> report;
    if (mark.isCallable())
        report = [callback = mark](int position) mutable { callback.call({QJSValue(position)}); };
    return openDineInBarItem(id, std::move(report));
}
