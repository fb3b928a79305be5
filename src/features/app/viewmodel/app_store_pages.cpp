// The main screen's pages and modes, the pinned navigation items, log-out and the app reset.
#include "features/app/viewmodel/app_store.h"

#include "core/constants/app/main_pages.h"
#include "core/helpers/clock.h"
#include "core/helpers/async.h"
#include "core/init/di/locator.h"
#include "core/init/routes/app_router.h"
#include "core/init/utils/auth_utils.h"
#include "core/init/utils/secure_storage.h"
#include "core/models/order/order_lines.h"
#include "features/dine_in/viewmodel/dine_in_session_store.h"
#include "features/order/viewmodel/order_store.h"
#include "features/product_categories/viewmodel/product_category_store.h"
#include "features/table_categories/viewmodel/table_category_store.h"
#include "features/takeaway/viewmodel/takeaway_cart_store.h"
#include "core/init/routes/dialog_host.h"

#include <QPointer>
#include <QScopeGuard>

#include <algorithm>
#include <chrono>

using namespace std::chrono_literals;

namespace {

using app_mode::dineIn;
using app_mode::takeaway;

// The first local order of the chosen table, when a table is chosen and has one.
template <class Orders>
auto chosenTableOrder(Orders &orders) -> decltype(&orders.front())
{
    const std::optional<QString> &table = Locator::get<DineInSession>().selectedTable();
    return table ? order_lines::localOrderOf(orders, *table) : nullptr;
}

bool holdsUnsentLines(const OrderModel *order) { return order && order_lines::holdsUnsentLine(*order); }

} // namespace

QCoro::Task<> AppViewModel::setSelectedIndex(int index)
{
    // Each await on a statement of its own: g++ 12 ends temporaries of the full-expression too
    // early around a co_await.
    QCoro::Task<> page = switchPage(index, std::optional<QCoro::Task<>>());
    co_await std::move(page);
}

bool AppViewModel::catalogueShowsTableOrder() const { return !isMobile() && mode() != takeaway; }

QCoro::Task<> AppViewModel::showOpenedTable(QCoro::Task<> orderLoad)
{
    QCoro::Task<> page = switchPage(main_page::Catalogue, std::optional<QCoro::Task<>>(std::move(orderLoad)));
    co_await std::move(page);
}

QCoro::Task<> AppViewModel::switchPage(int index, std::optional<QCoro::Task<>> orderLoad)
{
    ActionRun run(this, "setSelectedIndex");
    // An order load for a page that shows no order runs on its own.
    if (orderLoad && (index != main_page::Catalogue || !catalogueShowsTableOrder())) {
        startDetached(std::move(*orderLoad));
        orderLoad.reset();
    }
    ++m_pageSwitches;
    write_isLoading(true);
    write_shouldRefresh(true);
    write_showNotAvailable(false);
    // Cleared after the page is set, also when a reload fails by an exception.
    const auto clearFlags = qScopeGuard([this] {
        write_isLoading(false);
        write_shouldRefresh(false);
    });

    // The titles of the pages that are neither flow; the same in every language.
    const auto titledPage = [this](const QString &title) {
        write_mode(title);
        write_breadcrumbs({title});
    };
    const auto intoTakeaway = [this] {
        write_mode(takeaway);
        write_breadcrumbs({takeaway});
    };

    int shown = index;
    switch (index) {
    case main_page::TablePlan: {
        auto &tables = Locator::get<TableCategoryViewModel>();
        write_mode(dineIn);
        tables.setIsSearching(false);
        if (isMobile())
            tables.resetTableView(false);
        tables.resetSelectedTable();
        // The plan shows at once with its busy indicator: a slow reload must not leave the
        // previous page (a catalogue, now without a table to add to) in front of the waiter.
        // Its end writes the page again only if no other page was chosen meanwhile.
        write_selectedIndex(main_page::TablePlan);
        const quint64 switchesBefore = m_pageSwitches;
        co_await tables.getTableCategories();
        if (m_pageSwitches != switchesBefore)
            co_return;
        break;
    }
    case main_page::Catalogue:
        if (isMobile()) {
            co_await Locator::get<ProductCategoryViewModel>().resetCatalogue();
        } else if (mode() == takeaway) {
            intoTakeaway();
            co_await Locator::get<ProductCategoryViewModel>().resetCatalogue();
        } else {
            // Wide screens show the table's order beside the catalogue. The page shows at once:
            // opening, it loads the table's order and the plan itself, and its load of the table
            // waits for this one's rather than asking again. A table just opened comes with its
            // order's load already on its way.
            QCoro::Task<> order = orderLoad ? std::move(*orderLoad) : Locator::get<OrderViewModel>().getOrder();
            orderLoad.reset();
            shown = main_page::TableCatalogue;
            write_selectedIndex(shown);
            co_await std::move(order);
        }
        break;
    case main_page::DineInOrder: {
        // The same for the order page: opening, it loads the table's order, with the table this
        // reload is fetching.
        QCoro::Task<> table = Locator::get<TableCategoryViewModel>().loadSelectedTableData();
        write_selectedIndex(index);
        co_await std::move(table);
        break;
    }
    case main_page::TableCatalogue:
        intoTakeaway();
        co_await Locator::get<ProductCategoryViewModel>().resetCatalogue();
        shown = isMobile() ? main_page::TableCatalogue : main_page::Catalogue;
        break;
    case main_page::Delivery:
        titledPage(app_mode::delivery);
        break;
    case main_page::Receipts:
        titledPage(QStringLiteral("Αποδείξεις"));
        break;
    case main_page::OrderList:
        titledPage(QStringLiteral("Παραγγελίες"));
        break;
    case main_page::Reports:
        titledPage(QStringLiteral("Αναφορές"));
        break;
    case main_page::Dashboard:
        titledPage(QStringLiteral("Dashboard"));
        break;
    case main_page::OnHoldList:
        co_await Locator::get<TakeawayCart>().getOnHoldTakeAwayOrders();
        write_breadcrumbs({QStringLiteral("On hold")});
        break;
    default:
        // 3, the tool pages 9 to 16, 18 and 20 on keep the flow they were opened from.
        break;
    }
    write_selectedIndex(shown);
}

QCoro::QmlTask AppViewModel::setSelectedIndexAsync(int index) { return setSelectedIndex(index); }

QCoro::Task<> AppViewModel::setMode(QString mode)
{
    ActionRun run(this, "setMode");
    write_isLoading(true);
    const auto clearFlags = qScopeGuard([this] { write_isLoading(false); });
    write_mode(mode);
    if (mode == dineIn)
        write_breadcrumbs({QStringLiteral("Dine in")});
    else if (mode == takeaway)
        write_breadcrumbs({takeaway});
    co_await app_clock::delay(100ms);
}

QCoro::QmlTask AppViewModel::setModeAsync(const QString &mode) { return setMode(mode); }

QCoro::Task<> AppViewModel::changeMode()
{
    ActionRun run(this, "changeMode");
    write_isLoading(true);
    // Runs up to its first wait with the old mode; the caller selects page 1 again afterwards.
    startDetached(setSelectedIndex(main_page::Catalogue));
    write_mode(takeaway);
    write_isLoading(false);
    co_return;
}

QCoro::QmlTask AppViewModel::changeModeAsync() { return changeMode(); }

QCoro::Task<AppViewModel::NavigationOutcome> AppViewModel::navigate(int page, QString mode, std::function<void()> beforeSwitch)
{
    ActionRun run(this, "navigate");
    QPointer<AppViewModel> self(this);
    NavigationOutcome outcome = Switched;
    const bool leavesTheTable = (!mode.isEmpty() && mode != dineIn) || !main_page::keepsTheTable(page);
    if (leavesTheTable && !allowNavigate()) {
        const bool proceed = co_await confirmLeavingOrder(page, mode);
        if (!self || !proceed)
            co_return Refused;
        removeUnsentProducts();
        outcome = Confirmed;
    }
    if (beforeSwitch)
        beforeSwitch();
    // The mode is written at once; its short pause does not hold up the page.
    if (!mode.isEmpty())
        startDetached(setMode(mode));
    co_await setSelectedIndex(page);
    co_return outcome;
}

QCoro::QmlTask AppViewModel::navigateAsync(int page, const QString &mode, const QJSValue &beforeSwitch)
{
    std::function<void()> prepare;
    if (beforeSwitch.isCallable())
        prepare = [callback = beforeSwitch]() mutable { callback.call(); };
    return [](AppViewModel *store, int to, QString flow, std::function<void()> step) -> QCoro::Task<int> {
        co_return static_cast<int>(co_await store->navigate(to, std::move(flow), std::move(step)));
    }(this, page, mode, std::move(prepare));
}

QCoro::Task<AppViewModel::NavigationOutcome> AppViewModel::openNavItem(int id)
{
    ActionRun run(this, "openNavItem");
    // The items' ids are pages: 1 the catalogue, 0 the table plan, 6 the receipts.
    if (id == main_page::Catalogue)
        co_return co_await navigate(main_page::Catalogue, takeaway);
    if (id == main_page::TablePlan)
        co_return co_await navigate(main_page::TablePlan, dineIn, [] { Locator::get<TableCategoryViewModel>().resetTableCategory(); });
    co_return co_await navigate(id);
}

QCoro::QmlTask AppViewModel::openNavItemAsync(int id)
{
    return [](AppViewModel *store, int item) -> QCoro::Task<int> { co_return static_cast<int>(co_await store->openNavItem(item)); }(this, id);
}

QCoro::Task<bool> AppViewModel::confirmLeavingOrder(int page, QString mode)
{
    // The dialog names where CONTINUE leads: the takeaway flow, the table plan or another page.
    QVariantMap where;
    if (!mode.isEmpty() && mode != dineIn)
        where.insert(QStringLiteral("changeMode"), QStringLiteral("Takeaway"));
    else if (page == main_page::TablePlan)
        where.insert(QStringLiteral("changeMode"), QStringLiteral("Tables"));
    else
        where.insert({{QStringLiteral("changeMode"), QStringLiteral("changeIndex")}, {QStringLiteral("index"), page}});
    // CONTINUE closes it with true; CANCEL, the barrier and Escape without a result.
    const QVariant answer = co_await DialogHost::instance().dialog(QStringLiteral("ConfirmNavigate"), where);
    co_return answer.toBool();
}

bool AppViewModel::allowNavigate()
{
    ActionRun run(this, "allowNavigate");
    return mode() != dineIn || !holdsUnsentLines(chosenTableOrder(Locator::get<OrderViewModel>().currentOrders()));
}

void AppViewModel::removeUnsentProducts()
{
    ActionRun run(this, "removeUnsentProducts");
    auto &orderStore = Locator::get<OrderViewModel>();
    if (!holdsUnsentLines(chosenTableOrder(orderStore.currentOrders())))
        return;
    std::vector<OrderModel> orders = orderStore.currentOrders();
    std::erase_if(*chosenTableOrder(orders)->orderProducts, order_lines::isUnsent);
    orderStore.write_currentOrders(orders);
}

QCoro::Task<> AppViewModel::updateActiveNav(int id)
{
    ActionRun run(this, "updateActiveNav");
    write_isLoading(true);
    // The caller is not held up: the list changes once the pause is over.
    startDetached(applyActiveNav(id, SecureStorage().getNav()));
    co_return;
}

QCoro::QmlTask AppViewModel::updateActiveNavAsync(int id) { return updateActiveNav(id); }

QCoro::Task<> AppViewModel::applyActiveNav(int id, QList<int> stored)
{
    QPointer<AppViewModel> self(this);
    co_await app_clock::delay(200ms);
    if (!self)
        co_return;
    ActionRun run(this, "updateActiveNav");
    if (stored.isEmpty()) {
        write_activeNavItems(QList<int>{id});
    } else if (stored.contains(id)) {
        stored.removeAll(id);
        write_activeNavItems(stored);
    } else {
        QList<int> items = activeNavItems().value_or(QList<int>{});
        items.append(id);
        write_activeNavItems(items);
    }
    SecureStorage().setNav(activeNavItems().value_or(QList<int>{}));
    write_isLoading(false);
}

QCoro::Task<> AppViewModel::logOut()
{
    ActionRun run(this, "logOut");
    write_isAuth(false);
    // The table plan's reload still goes out as this user (its request is made at once); after
    // it, no call may carry this user's tokens.
    Locator::get<TableCategoryViewModel>().resetTableView(true);
    write_token(std::nullopt);
    write_permissionToken(std::nullopt);
    write_sessionEnded(false);
    co_await Locator::get<OrderViewModel>().setCurrentOrders({});
    m_backFromLogOut = true;
    AppRouter::instance().pushPath(QStringLiteral("/"));
}

QCoro::QmlTask AppViewModel::logOutAsync() { return logOut(); }

void AppViewModel::deleteStorage()
{
    ActionRun run(this, "deleteStorage");
    write_token(std::nullopt);
    write_permissionToken(std::nullopt);
    write_apiUrl(std::nullopt);
    write_isAuth(false);
    write_sessionEnded(false);
    write_proceedToApp(false);
    write_authError(std::nullopt);
    m_backFromLogOut = false;
    auth_utils::clearStorage();
    AppRouter::instance().pushPath(QStringLiteral("/"));
    write_step(AuthSteps::setApiUrl);
}

void AppViewModel::setSnackMessage(const QVariant &message)
{
    if (!message.isValid() || message.isNull()) {
        setSnackMessage(std::optional<SnackMessageModel>());
        return;
    }
    if (message.metaType() == QMetaType::fromType<SnackMessageModel>()) {
        setSnackMessage(std::optional(message.value<SnackMessageModel>()));
        return;
    }
    const QVariantMap fields = message.toMap();
    SnackMessageModel notice;
    notice.message = fields.value(QStringLiteral("message")).toString();
    notice.type = fields.value(QStringLiteral("type")).toString();
    notice.duration = fields.value(QStringLiteral("duration"), notice.duration).toInt();
    setSnackMessage(std::optional(notice));
}
