/*
 * Keeps the order state that the screens share: busy flags, the pending order and edit data, item
 * totals and the lines shown for the selected table. Loading a table fetches it from the back end,
 * merges its lines with the unsent ones of the local order, writes the result as the shown lines
 * and then recounts. A line can therefore exist twice, in the local order and among the shown
 * lines, and a change to one has to reach the other. The coroutines raise the busy flags before
 * they wait and lower them afterwards, and a count of running table loads decides who may lower
 * them when the table changes midway.
 */
#include "features/order/viewmodel/order_viewmodel.h"

#include "core/helpers/clock.h"
#include "core/helpers/async.h"
#include "core/init/di/locator.h"
#include "core/models/order/order_lines.h"
#include "features/table_categories/viewmodel/table_category_viewmodel.h"


#include <chrono>

OrderViewModel::OrderViewModel(QObject *parent) : Store(QStringLiteral("_OrderViewModelBase"), parent) {}

PELLORY_STORE_SINGLETON(OrderViewModel)

void OrderViewModel::setIsLoadingOrder(bool loading)
{
    ActionRun run(this, "setIsLoadingOrder");
    write_loadingOrder(loading);
}

void OrderViewModel::setIsLoading(bool)
{
    ActionRun run(this, "setIsLoading");
}

void OrderViewModel::setTmpToken(const std::optional<QString> &token)
{
    ActionRun run(this, "setTmpToken");
    write_tempToken(token);
}

void OrderViewModel::setIsNavigate()
{
    ActionRun run(this, "setIsNavigate");
    write_isNavigate(true);
}

void OrderViewModel::changeNeedAccess(bool needAccess)
{
    ActionRun run(this, "changeNeedAccess");
    write_isLoading(true);
    write_needAccess(needAccess);
    write_isLoading(false);
}

// Ends an edit or a copy by dropping the pending order, its token and the copied line together, so
// that nothing of it leaks into the next one. The local orders and the hidden cart ids stay as
// they are.
void OrderViewModel::completeEdit()
{
    ActionRun run(this, "completeEdit");
    write_isLoading(true);
    write_needAccess(false);
    write_tempToken(std::nullopt);
    write_productToCopy(std::nullopt);
    write_cartIdToCopy(std::nullopt);
    write_pendingOrder(std::nullopt);
    write_navigateToEdit(false);
    write_isNavigate(false);
    write_isLoading(false);
}

// The pointer leads into the stored list, so it must not be kept across a write of the current
// orders or across a wait. It is null when the table has no local order.
const OrderModel *OrderViewModel::currentOrderOf(const QString &tableId) const
{
    return order_lines::localOrderOf(m_currentOrders, tableId);
}

// Runs the change on the local order's line and again on the shown line. These are separate
// copies, so a quantity of 2 raised by one becomes 3 in both, but the callback must not gather
// side effects of its own. The result tells only whether the local order held the line, even when
// the shown one was changed.
bool OrderViewModel::updateTableLine(const QString &cartId, const std::function<void(OrderProductModel &)> &change)
{
    const std::optional<QString> tableId = Locator::get<TableCategoryViewModel>().selectedTable();
    if (!tableId)
        return false;
    bool held = false;
    std::vector<OrderModel> orders = currentOrders();
    if (OrderModel *local = order_lines::localOrderOf(orders, *tableId)) {
        if (OrderProductModel *line = order_lines::lineWithCartId(local->orderProducts, cartId)) {
            change(*line);
            held = true;
            write_currentOrders(orders);
        }
    }
    std::optional<std::vector<OrderProductModel>> shown = orderProducts();
    if (OrderProductModel *line = order_lines::lineWithCartId(shown, cartId)) {
        change(*line);
        write_orderProducts(*shown);
    }
    return held;
}

// Counts back-end lines first, then local lines whose cart id was not counted yet. With a back-end
// line A of 2, a local A of 3 and a new local B of 1, the total is 2 + 1 = 3.
void OrderViewModel::calculateTableItems()
{
    ActionRun run(this, "calculateTableItems");
    write_isCalculating(true);
    const auto &tables = Locator::get<TableCategoryViewModel>();
    int total = 0;
    QStringList counted;
    if (const auto &table = tables.selectedTableData(); table && table->dineInOrder && table->dineInOrder->orderProducts) {
        for (const auto &line : *table->dineInOrder->orderProducts) {
            // A hidden line is not noted as counted either, so a local line with the same cart id
            // still adds its quantity below.
            if (line.cartId && cartIdsToHide().contains(*line.cartId))
                continue;
            if (line.cartId)
                counted.append(*line.cartId);
            total += line.quantity.value_or(0);
        }
    }
    if (tables.selectedTable()) {
        if (const OrderModel *local = currentOrderOf(*tables.selectedTable()); local && local->orderProducts) {
            for (const auto &line : *local->orderProducts) {
                // A local line without a cart id cannot be matched and is always added. A missing
                // quantity counts as 1 here, but as 0 for a back-end line.
                if (!line.cartId || !counted.contains(*line.cartId))
                    total += line.quantity.value_or(1);
            }
        }
    }
    write_totalTableItems(total);
    write_isCalculating(false);
    // This lowers the loading flag for the caller too: one that still has work to wait for after
    // counting must raise it again or rely on the other flag.
    write_isLoading(false);
}

void OrderViewModel::calculateTakeawayItems()
{
    ActionRun run(this, "calculateTakeawayItems");
    // While an order is loading the last total stays in place.
    if (loadingOrder())
        return;
    int total = 0;
    if (!currentTakeawayOrders().empty() && currentTakeawayOrders().front().orderProducts) {
        for (const auto &line : *currentTakeawayOrders().front().orderProducts)
            total += line.quantity.value_or(0);
    }
    write_totalTakeawayItems(total);
}

// The orders are taken by value because they have to survive the delay; the busy flags stay up
// until the new list is written.
QCoro::Task<> OrderViewModel::setCurrentOrders(std::vector<OrderModel> orders)
{
    ActionRun run(this, "setCurrentOrders");
    write_isLoading(true);
    write_loadingOrder(true);
    co_await app_clock::delay(std::chrono::milliseconds(100));
    write_currentOrders(orders);
    write_isLoading(false);
    write_loadingOrder(false);
}

// Clears the takeaway, selection, edit and bulk-edit state but not the local table orders, so
// unsent lines of tables outlive a reset.
QCoro::Task<> OrderViewModel::resetOrders()
{
    ActionRun run(this, "resetOrders");
    write_currentTakeawayOrders({});
    write_onHoldOrders({});
    write_orderProducts({});
    write_selectedCartItems({});
    write_partialPaymentProducts({});
    write_totalTableItems(0);
    write_totalTakeawayItems(0);
    write_isSelectMode(false);
    write_groupType(QStringLiteral("-"));
    write_pendingOrder(std::nullopt);
    write_needAccess(false);
    write_navigateToEdit(false);
    write_productToCopy(std::nullopt);
    write_cartIdToCopy(std::nullopt);
    write_tempToken(std::nullopt);
    write_loadingOrder(false);
    write_accessType(std::nullopt);
    write_isNavigate(false);
    write_cartIdsToHide({});
    write_newPlateOrder(std::nullopt);
    write_newOrderType(std::nullopt);
    write_newTag(std::nullopt);
    write_showOnHold(false);
    write_loadItemPrice(std::nullopt);
    co_return;
}

QCoro::QmlTask OrderViewModel::resetOrdersAsync() { return resetOrders(); }

// The shown lines are put together as the given first lines, then the local unsent lines, then the
// back end's. If the fetch brings no table, the back-end part is empty and the others still show.
QCoro::Task<> OrderViewModel::getOrder(std::vector<OrderProductModel> firstLines)
{
    ActionRun run(this, "getOrder");
    write_loadingOrder(true);
    write_isLoading(true);
    // Emptied before the fetch so that the previous table's lines are not shown during the wait.
    write_orderProducts({});
    auto &tables = Locator::get<TableCategoryViewModel>();
    const std::optional<QString> tableId = tables.selectedTable();
    if (!tableId) {
        write_loadingOrder(false);
        write_isLoading(false);
        co_return;
    }
    // Counts the fetches under way. If table B is chosen while A loads, A returns with the count
    // at 1 and leaves the flags to B; at 0 nobody else would lower them.
    ++m_orderLoads;
    const std::optional<TableModel> table = co_await m_tableService.fetchTableById(*tableId);
    --m_orderLoads;
    // Another table was chosen while this one loaded (or the answer is of another table): its
    // lines must not take the place of the chosen table's. The load of the chosen table shows
    // them; the busy flags are left to it unless no load is running any more.
    if (tables.selectedTable() != tableId || (table && table->id && *table->id != *tableId)) {
        if (m_orderLoads == 0) {
            write_loadingOrder(false);
            write_isLoading(false);
        }
        co_return;
    }
    std::vector<OrderProductModel> backEnd;
    if (table && table->dineInOrder && table->dineInOrder->orderProducts)
        backEnd = *table->dineInOrder->orderProducts;

    std::vector<OrderProductModel> shown = std::move(firstLines);
    const OrderModel *local = currentOrderOf(*tableId);
    if (local && local->orderProducts && !local->orderProducts->empty()) {
        for (const auto &line : *local->orderProducts) {
            if (order_lines::isUnsent(line))
                shown.push_back(line);
        }
        for (const auto &line : backEnd) {
            const bool hidden = line.cartId && cartIdsToHide().contains(*line.cartId);
            // A hidden line stays out of the list unless it is paid.
            if (!hidden || line.orderProductStatus == order_product_status::paid)
                shown.push_back(line);
        }
    } else {
        // Without local lines every back-end line shows, once.
        shown.insert(shown.end(), backEnd.begin(), backEnd.end());
    }
    write_orderProducts(shown);
    calculateTableItems();
    startDetached(tables.getTableById());
    write_loadingOrder(false);
    write_isLoading(false);
}

QCoro::QmlTask OrderViewModel::getOrderAsync() { return getOrder(); }

// Sends the pending order if there is one, then reloads the table in either case.
QCoro::Task<> OrderViewModel::placeOrderWithToken(QString token)
{
    ActionRun run(this, "placeOrderWithToken");
    if (const std::optional<OrderModel> pending = pendingOrder()) {
        // The answer is not examined: the reload below shows what the back end holds.
        co_await m_service.placeOrder(*pending, token);
    }
    write_isLoading(true);
    write_loadingOrder(true);
    // Cleared once the request has been answered, so a second call cannot send the same order
    // again.
    write_pendingOrder(std::nullopt);
    write_needAccess(false);
    write_tempToken(std::nullopt);
    startDetached(getOrder());
    calculateTableItems();
    write_isLoading(false);
    // Raised again because the detached load may still be waiting for its table; that load lowers
    // the flag when it ends.
    write_loadingOrder(true);
}

QCoro::Task<> OrderViewModel::getOnHoldTakeAwayOrders()
{
    ActionRun run(this, "getOnHoldTakeAwayOrders");
    write_isLoading(true);
    write_loadingOrder(true);
    write_showOnHold(false);
    const auto orders = co_await m_service.getOnHoldTakeAwayOrders();
    // An answer without orders empties the list instead of keeping the earlier one.
    write_onHoldOrders(orders.value_or(std::vector<OrderModel>{}));
    write_isLoading(false);
    write_loadingOrder(false);
}

QCoro::QmlTask OrderViewModel::getOnHoldTakeAwayOrdersAsync() { return getOnHoldTakeAwayOrders(); }

QCoro::Task<> OrderViewModel::resetCurrentTakeawayOrders()
{
    ActionRun run(this, "resetCurrentTakeawayOrders");
    write_currentTakeawayOrders({});
    // Counting and pricing an empty cart change nothing.
    co_return;
}

QCoro::QmlTask OrderViewModel::resetCurrentTakeawayOrdersAsync() { return resetCurrentTakeawayOrders(); }
