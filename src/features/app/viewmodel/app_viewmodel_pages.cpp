// The main screen's pages and modes, the pinned navigation items, log-out and the app reset.
#include "features/app/viewmodel/app_viewmodel.h"

#include "core/helpers/clock.h"
#include "core/helpers/async.h"
#include "core/init/di/locator.h"
#include "core/init/routes/app_router.h"
#include "core/init/utils/auth_utils.h"
#include "core/init/utils/secure_storage.h"
#include "core/models/order/order_lines.h"
#include "features/order/viewmodel/order_viewmodel.h"
#include "features/product_categories/viewmodel/product_category_viewmodel.h"
#include "features/table_categories/viewmodel/table_category_viewmodel.h"

#include <QPointer>
#include <QScopeGuard>

#include <algorithm>
#include <chrono>

using namespace std::chrono_literals;

namespace {

// Page and mode code compares these exact, case-sensitive strings with mode(), so "takeaway" or
// "DineIn" would match neither branch.
const QString dineIn = QStringLiteral("dineIn");
const QString takeaway = QStringLiteral("Takeaway");

// The first local order of the chosen table, when a table is chosen and has one.
template <class Orders>
auto chosenTableOrder(Orders &orders) -> decltype(&orders.front())
{
    // The result points into `orders` itself, so it stays usable only while that container lives
    // and is not changed in size. As a template it serves the store's own list and an editable
    // copy alike; with no table chosen it is null.
    const std::optional<QString> &table = Locator::get<TableCategoryViewModel>().selectedTable();
    return table ? order_lines::localOrderOf(orders, *table) : nullptr;
}

// A null order counts as holding nothing unsent, which lets callers pass the result of
// chosenTableOrder straight in.
bool holdsUnsentLines(const OrderModel *order) { return order && order_lines::holdsUnsentLine(*order); }

} // namespace

// Loads what the page needs first and writes the index last, so the page changes only once its
// data has been awaited. If a reload throws, the index keeps its old value while the guard still
// lowers both flags.
QCoro::Task<> AppViewModel::setSelectedIndex(int index)
{
    ActionRun run(this, "setSelectedIndex");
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

    // The page shown can differ from the one asked for, because wide screens swap 1 and 4. In
    // dine-in mode a request for 1 ends on 4, and a request for 4 switches to takeaway and ends on
    // 1; on mobile both stay as asked.
    int shown = index;
    switch (index) {
    case 0: {
        auto &tables = Locator::get<TableCategoryViewModel>();
        write_mode(dineIn);
        tables.setIsSearching(false);
        if (isMobile())
            tables.resetTableView(false);
        // The old choice is dropped before the categories are awaited, so no table is still
        // selected while the plan reloads.
        tables.resetSelectedTable();
        co_await tables.getTableCategories();
        break;
    }
    case 1:
        if (isMobile()) {
            co_await Locator::get<ProductCategoryViewModel>().resetCatalogue();
        } else if (mode() == takeaway) {
            // The mode is already takeaway here; the call matters for the breadcrumbs, which go
            // back to the single takeaway entry.
            intoTakeaway();
            co_await Locator::get<ProductCategoryViewModel>().resetCatalogue();
        } else {
            // Wide screens show the table's order beside the catalogue.
            co_await Locator::get<OrderViewModel>().getOrder();
            shown = 4;
        }
        break;
    case 2:
        co_await Locator::get<TableCategoryViewModel>().getTableById();
        break;
    case 4:
        intoTakeaway();
        co_await Locator::get<ProductCategoryViewModel>().resetCatalogue();
        shown = isMobile() ? 4 : 1;
        break;
    case 5:
        titledPage(QStringLiteral("Delivery"));
        break;
    case 6:
        titledPage(QStringLiteral("Αποδείξεις"));
        break;
    case 7:
        titledPage(QStringLiteral("Παραγγελίες"));
        break;
    case 8:
        titledPage(QStringLiteral("Αναφορές"));
        break;
    case 17:
        titledPage(QStringLiteral("Dashboard"));
        break;
    case 19:
        co_await Locator::get<OrderViewModel>().getOnHoldTakeAwayOrders();
        // Only the breadcrumbs change, and only after the orders have arrived; the mode stays as
        // it was.
        write_breadcrumbs({QStringLiteral("On hold")});
        break;
    default:
        // 3, the tool pages 9 to 16, 18 and 20 on keep the flow they were opened from.
        break;
    }
    write_selectedIndex(shown);
}

QCoro::QmlTask AppViewModel::setSelectedIndexAsync(int index) { return setSelectedIndex(index); }

// `mode` is taken by value because the coroutine outlives the call at its delay, when a reference
// to the caller's string might dangle. A mode other than the two known ones is still written, but
// leaves the breadcrumbs alone.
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
    // The guard runs when the coroutine ends, so isLoading stays true through this pause.
    co_await app_clock::delay(100ms);
}

QCoro::QmlTask AppViewModel::setModeAsync(const QString &mode) { return setMode(mode); }

QCoro::Task<> AppViewModel::changeMode()
{
    ActionRun run(this, "changeMode");
    write_isLoading(true);
    // Runs up to its first wait with the old mode; the caller selects page 1 again afterwards.
    startDetached(setSelectedIndex(1));
    write_mode(takeaway);
    write_isLoading(false);
    co_return;
}

QCoro::QmlTask AppViewModel::changeModeAsync() { return changeMode(); }

// Navigation is refused in one case: dine-in mode with a chosen table whose local order holds an
// unsent line. With no table chosen, or no local order for it, the answer is true.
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
    // The edit is made on a copy and written back whole through the store's setter. The order has
    // to be looked up again in the copy, since the pointer from the check above refers to the
    // store's own list; that check also ensures the second lookup is not null.
    std::vector<OrderModel> orders = orderStore.currentOrders();
    std::erase_if(*chosenTableOrder(orders)->orderProducts, order_lines::isUnsent);
    orderStore.write_currentOrders(orders);
}

QCoro::Task<> AppViewModel::updateActiveNav(int id)
{
    ActionRun run(this, "updateActiveNav");
    // Still true when this action returns; applyActiveNav lowers it after its pause.
    write_isLoading(true);
    // The caller is not held up: the list changes once the pause is over.
    startDetached(applyActiveNav(id, SecureStorage().getNav()));
    co_return;
}

QCoro::QmlTask AppViewModel::updateActiveNavAsync(int id) { return updateActiveNav(id); }

// Toggles `id`. With [2, 5] stored, id 5 leaves [2]; id 7 is appended to the items currently
// active, not to the stored list. An empty stored list makes `id` the only item.
QCoro::Task<> AppViewModel::applyActiveNav(int id, QList<int> stored)
{
    // The store may be destroyed during the pause, so the guarded pointer is tested before any
    // member is touched.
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
    // Saved after the change, because the next toggle decides between adding and removing from
    // this stored list.
    SecureStorage().setNav(activeNavItems().value_or(QList<int>{}));
    write_isLoading(false);
}

// Ends the session but leaves apiUrl as it is, unlike deleteStorage. The start route is pushed
// only after the current orders have been emptied.
QCoro::Task<> AppViewModel::logOut()
{
    ActionRun run(this, "logOut");
    write_isAuth(false);
    // The table plan's reload still goes out as this user (its request is made at once); after
    // it, no call may carry this user's tokens.
    Locator::get<TableCategoryViewModel>().resetTableView(true);
    write_token(std::nullopt);
    write_permissionToken(std::nullopt);
    co_await Locator::get<OrderViewModel>().setCurrentOrders({});
    AppRouter::instance().pushPath(QStringLiteral("/"));
}

QCoro::QmlTask AppViewModel::logOutAsync() { return logOut(); }

// Goes further than logOut: the address and the stored data are dropped too, and the step returns
// to setApiUrl, so the start path begins again with entering an address.
void AppViewModel::deleteStorage()
{
    ActionRun run(this, "deleteStorage");
    write_token(std::nullopt);
    write_permissionToken(std::nullopt);
    write_apiUrl(std::nullopt);
    write_isAuth(false);
    write_proceedToApp(false);
    write_authError(std::nullopt);
    auth_utils::clearStorage();
    AppRouter::instance().pushPath(QStringLiteral("/"));
    write_step(AuthSteps::setApiUrl);
}

// Accepts three shapes: an invalid or null value clears the message, a wrapped SnackMessageModel
// is taken as it is, and anything else is read as a map of fields.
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
    // A value that cannot become a map yields an empty one, hence a notice with empty text and
    // type.
    const QVariantMap fields = message.toMap();
    SnackMessageModel notice;
    notice.message = fields.value(QStringLiteral("message")).toString();
    notice.type = fields.value(QStringLiteral("type")).toString();
    // The model's own duration is the fallback, so a map with only "message" keeps it; a duration
    // that is present but not numeric becomes 0.
    notice.duration = fields.value(QStringLiteral("duration"), notice.duration).toInt();
    setSnackMessage(std::optional(notice));
}
