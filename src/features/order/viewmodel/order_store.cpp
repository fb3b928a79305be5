/*
 * Holds the tables' local orders beside the lines shown for the selected table, and edits them by
 * copy and write-back. A change to one line runs through updateLine, which repeats it on the shown
 * lines when they are that table's; quotePrice uses the same path once it has checked that the
 * price still fits. A change of the local orders leads through currentOrdersChanged to
 * forgetLinesGone, which drops unconfirmed ids of lines that left. Busy flags and takeaway fields
 * live in OrderBusy and TakeawayCart, whose signals are passed on.
 */
#include "features/order/viewmodel/order_store.h"

#include "core/helpers/clock.h"
#include "core/init/di/locator.h"
#include "core/localization/lang.h"
#include "core/models/order/order_lines.h"
#include "features/dine_in/viewmodel/dine_in_session_store.h"
#include "features/order/viewmodel/action_notice_rules.h"

#include <QPointer>

#include <chrono>

OrderViewModel::OrderViewModel(OrderBusy &busy, TakeawayCart &cart, QObject *parent)
    : Store(QStringLiteral("_OrderViewModelBase"), parent), m_busy(busy), m_cart(cart)
{
    // The flags and the cart's fields shown here are theirs: their changes are this store's too.
    connect(&busy, &OrderBusy::isLoadingChanged, this, &OrderViewModel::isLoadingChanged);
    connect(&busy, &OrderBusy::isCalculatingChanged, this, &OrderViewModel::isCalculatingChanged);
    connect(&busy, &OrderBusy::loadingOrderChanged, this, &OrderViewModel::loadingOrderChanged);
    connect(&cart, &TakeawayCart::currentTakeawayOrdersChanged, this, &OrderViewModel::currentTakeawayOrdersChanged);
    connect(&cart, &TakeawayCart::onHoldOrdersChanged, this, &OrderViewModel::onHoldOrdersChanged);
    connect(&cart, &TakeawayCart::onHoldLoadFailedChanged, this, &OrderViewModel::onHoldLoadFailedChanged);
    connect(&cart, &TakeawayCart::totalTakeawayItemsChanged, this, &OrderViewModel::totalTakeawayItemsChanged);
    connect(&cart, &TakeawayCart::showOnHoldChanged, this, &OrderViewModel::showOnHoldChanged);
    connect(&cart, &TakeawayCart::loadItemPriceChanged, this, &OrderViewModel::loadItemPriceChanged);
    // A line that has left the local orders (placed, removed, or gone with a log-out) is no
    // longer unconfirmed.
    connect(this, &OrderViewModel::currentOrdersChanged, this, &OrderViewModel::forgetLinesGone);
}

void OrderViewModel::forgetLinesGone()
{
    bool changed = false;
    for (auto table = m_unconfirmed.begin(); table != m_unconfirmed.end();) {
        const OrderModel *local = currentOrderOf(table.key());
        // A table without a local order loses all its ids; otherwise those go whose line is no
        // longer in it. removeIf returns how many went, so `changed` stays false when none did.
        changed |= table->removeIf([&](const QString &cartId) {
                       return !local || !order_lines::lineWithCartId(local->orderProducts, cartId);
                   }) > 0;
        // erase returns the following entry, which is why the loop header has no step. A table
        // left without ids goes too.
        table = table->isEmpty() ? m_unconfirmed.erase(table) : std::next(table);
    }
    if (changed)
        emit unconfirmedCartIdsChanged();
}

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

QCoro::Task<> OrderViewModel::setCurrentOrders(std::vector<OrderModel> orders)
{
    ActionRun run(this, "setCurrentOrders");
    // The flags stay up through the 100 ms wait, during which currentOrders still gives the old
    // list, and drop once the new one is written. `orders` is taken by value because the coroutine
    // needs it after the wait.
    write_isLoading(true);
    write_loadingOrder(true);
    co_await app_clock::delay(std::chrono::milliseconds(100));
    write_currentOrders(orders);
    write_isLoading(false);
    write_loadingOrder(false);
}

QCoro::Task<> OrderViewModel::resetOrders()
{
    ActionRun run(this, "resetOrders");
    write_currentTakeawayOrders({});
    write_onHoldOrders({});
    write_onHoldLoadFailed(false);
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
    m_tokenTable.reset();
    write_loadingOrder(false);
    write_accessType(std::nullopt);
    write_isNavigate(false);
    write_cartIdsToHide({});
    write_newPlateOrder(std::nullopt);
    write_newOrderType(std::nullopt);
    write_newTag(std::nullopt);
    write_showOnHold(false);
    write_loadItemPrice(std::nullopt);
    // Nothing is awaited above, so this statement is what makes the body a coroutine. QCoro tasks
    // start at once, so the fields are reset by the time the call returns.
    co_return;
}

QCoro::QmlTask OrderViewModel::resetOrdersAsync() { return resetOrders(); }

// The pointer leads into m_currentOrders, so it must not be kept across a write of the local
// orders. It is null when the table has no local order.
const OrderModel *OrderViewModel::currentOrderOf(const QString &tableId) const
{
    return order_lines::localOrderOf(m_currentOrders, tableId);
}

bool OrderViewModel::updateTableLine(const QString &cartId, const std::function<void(OrderProductModel &)> &change)
{
    const std::optional<QString> tableId = selectedTableId();
    return tableId && updateLine(*tableId, cartId, change);
}

void OrderViewModel::setTableLineQuantity(const QString &cartId, int quantity)
{
    updateTableLine(cartId, [quantity](OrderProductModel &held) { held.quantity = quantity; });
}

// Returns whether the local order held the line. `change` can run twice, on two separate copies of
// the line, so it should set fields from its captures and not count calls or move anything out of
// them.
bool OrderViewModel::updateLine(const QString &tableId, const QString &cartId, const std::function<void(OrderProductModel &)> &change)
{
    bool held = false;
    std::vector<OrderModel> orders = currentOrders();
    if (OrderModel *local = order_lines::localOrderOf(orders, tableId)) {
        if (OrderProductModel *line = order_lines::lineWithCartId(local->orderProducts, cartId)) {
            change(*line);
            held = true;
            write_currentOrders(orders);
        }
    }
    // The shown lines are the selected table's.
    if (held && selectedTableId() == tableId) {
        // The shown lines are a separate list, so the edit has to be repeated here. If the line is
        // not among them they stay unwritten, and the result is still true.
        std::optional<std::vector<OrderProductModel>> shown = orderProducts();
        if (OrderProductModel *line = order_lines::lineWithCartId(shown, cartId)) {
            change(*line);
            write_orderProducts(*shown);
        }
    }
    return held;
}

bool OrderViewModel::takeawayMode() const { return m_app.mode() == QLatin1String("Takeaway"); }

order_add::Target OrderViewModel::addTarget() const
{
    return order_add::targetFor(m_app.mode(), selectedTableId().has_value());
}

void OrderViewModel::tellNoTableChosen()
{
    Q_EMIT orderNeedsNotice(SnackMessageModel{Lang::current().select_table_first(), QStringLiteral("info"), 4000});
}

std::optional<QString> OrderViewModel::selectedTableId() const { return Locator::get<DineInSession>().selectedTable(); }

// Adds to the table's local order, making one for its first line. The shown lines are left alone,
// and a cart id already present is not looked for.
void OrderViewModel::appendToLocalOrder(const QString &tableId, const OrderProductModel &line)
{
    std::vector<OrderModel> orders = currentOrders();
    if (OrderModel *local = order_lines::localOrderOf(orders, tableId)) {
        // push_back through an empty optional would be undefined, so an order without a list gets
        // one first.
        if (!local->orderProducts)
            local->orderProducts.emplace();
        local->orderProducts->push_back(line);
    } else {
        OrderModel fresh = newLocalOrder(tableId);
        fresh.orderProducts = std::vector<OrderProductModel>{line};
        orders.push_back(std::move(fresh));
    }
    write_currentOrders(orders);
}

OrderModel OrderViewModel::newLocalOrder(const QString &tableId)
{
    OrderModel fresh;
    fresh.offline = false;
    fresh.orderOrigin = order_origin::dineIn;
    fresh.orderStatus = order_status::open;
    fresh.language = 2;
    fresh.dineInData.emplace();
    fresh.dineInData->tableId = tableId;
    fresh.dineInData->numberOfPersons = 0;
    return fresh;
}

void OrderViewModel::quotePrice(const QString &tableId, const OrderProductModel &priced, std::optional<double> price)
{
    if (!priced.cartId)
        return;
    const OrderModel *local = currentOrderOf(tableId);
    const OrderProductModel *line = local ? order_lines::lineWithCartId(local->orderProducts, *priced.cartId) : nullptr;
    if (!line)
        return;
    // A price fits only the line it was asked for: if the quantity went from 1 to 2 meanwhile, the
    // two differ and the price is dropped. tmpPrice is levelled first, because an earlier quote
    // may have changed just that field and would otherwise block this one.
    OrderProductModel asPriced = *line;
    asPriced.tmpPrice = priced.tmpPrice;
    if (!(asPriced == priced))
        return;
    updateLine(tableId, *priced.cartId, [&](OrderProductModel &held) { held.tmpPrice = price; });
}

void OrderViewModel::showActionError() { Q_EMIT orderNeedsNotice(action_notices::error(Lang::current().error_action())); }

QCoro::Task<std::optional<CustomerOrderModel>> OrderViewModel::getOrderCustomer(QString customerId)
{
    ActionRun run(this, "getOrderCustomer");
    // The store can be destroyed while the service call is awaited; the flag is a member and is
    // then left alone, while the customer is still returned.
    QPointer<OrderViewModel> self(this);
    write_isLoadingCustomer(true);
    std::optional<CustomerOrderModel> customer = co_await m_service.getOrderCustomer(customerId);
    if (self)
        write_isLoadingCustomer(false);
    co_return customer;
}

QCoro::QmlTask OrderViewModel::getOrderCustomerAsync(const QString &customerId)
{
    // Store and id are passed as parameters and not captured: a coroutine copies its parameters
    // into its frame, while captures stay in the lambda object, which is gone after this
    // statement, possibly before the task ends.
    return [](OrderViewModel *store, QString id) -> QCoro::Task<QVariant> {
        co_return qml::value(co_await store->getOrderCustomer(std::move(id)));
    }(this, customerId);
}
