// Several lines of the selected table at once: select mode and the selection, the bulk course,
// order-type and tag edits, and the order type of the whole table.
//
// An edit changes lines in memory only. Each edited line becomes unsent (state 0) in the table's
// local order, keeping its cart id and, for a sent line, its back-end id, so that PLACE ITEMS
// sends the change. The local order's own lines are edited where they are; a shown line it lacks
// (a sent one) is added; nothing is taken out of it, so a sent line that an earlier edit set to
// quantity 0 still cancels on the back end. Everything is worked out on copies and written at the
// end: an edit that cannot be applied to every selected line changes nothing.
#include "features/order/viewmodel/order_store.h"

#include "core/init/di/locator.h"
#include "core/localization/lang.h"
#include "core/models/order/order_lines.h"
#include "features/dine_in/viewmodel/dine_in_session_store.h"

#include <QPointer>

namespace {

// Only lines the client may still change: new ones and sent ones. Paid lines and the states the
// client has no rule for (cancelled among them) keep what the back end holds.
bool takesEdits(const OrderProductModel &line)
{
    return line.orderProductStatus == order_product_status::newLine || line.orderProductStatus == order_product_status::sent;
}

// A sent line that an earlier edit set to quantity 0: placing the order cancels it, so it takes
// no other change.
bool isPendingCancellation(const OrderProductModel &line)
{
    return line.orderProductStatus == order_product_status::sent && line.quantity == 0;
}

// The line becomes unsent so that placing the order sends its change. A sent line keeps its
// back-end price as its quote until it is priced anew (the tile of an unsent line shows its quote).
void relabelUnsent(OrderProductModel &line)
{
    if (line.orderProductStatus == order_product_status::sent)
        line.tmpPrice = line.totalProductsPrice;
    line.orderProductStatus = order_product_status::newLine;
}

std::optional<QString> optionalText(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    return value.toString();
}

} // namespace

void OrderViewModel::toggleSelectMode()
{
    ActionRun run(this, "toggleSelectMode");
    write_isSelectMode(!isSelectMode());
}

void OrderViewModel::setSelectedCartItems(const QString &cartId)
{
    ActionRun run(this, "setSelectedCartItems");
    QStringList selection = selectedCartItems();
    if (selection.contains(cartId))
        selection.removeAll(cartId);
    else
        selection.prepend(cartId);
    write_selectedCartItems(selection);
}

bool OrderViewModel::checkIfSelected(const QString &cartId) const { return selectedCartItems().contains(cartId); }

void OrderViewModel::emptySelectedCartItems()
{
    ActionRun run(this, "emptySelectedCartItems");
    write_selectedCartItems({});
}

void OrderViewModel::setNewPlateOrder(const QVariant &plateOrder)
{
    ActionRun run(this, "setNewPlateOrder");
    bool whole = false;
    const int value = plateOrder.toInt(&whole);
    write_newPlateOrder(plateOrder.isValid() && !plateOrder.isNull() && whole ? std::optional(value) : std::nullopt);
}

void OrderViewModel::setNewOrderType(const QVariant &orderTypeId)
{
    ActionRun run(this, "setNewOrderType");
    write_newOrderType(optionalText(orderTypeId));
}

void OrderViewModel::setNewTag(const QVariant &tag)
{
    ActionRun run(this, "setNewTag");
    write_newTag(optionalText(tag));
}

void OrderViewModel::setGroupMode(bool)
{
    ActionRun run(this, "setGroupMode");
}

OrderModel &OrderViewModel::localOrderFor(std::vector<OrderModel> &orders, const QString &tableId)
{
    if (OrderModel *local = order_lines::localOrderOf(orders, tableId))
        return *local;
    OrderModel fresh = newLocalOrder(tableId);
    const auto &table = Locator::get<DineInSession>().selectedTableData();
    if (table && table->id == tableId) {
        // Placed into the table's open order on the back end.
        if (table->dineInOrder)
            fresh.id = table->dineInOrder->id;
        fresh.dineInData->numberOfPersons = table->numberOfPersons.value_or(0);
    }
    orders.push_back(std::move(fresh));
    return orders.back();
}

OrderViewModel::BulkEdit OrderViewModel::editSelectedLines(const std::function<bool(OrderProductModel &)> &edit, bool restamp)
{
    const std::optional<QString> tableId = selectedTableId();
    const auto &table = Locator::get<DineInSession>().selectedTableData();
    const bool serverOrder = table && table->id == tableId && table->dineInOrder;
    if (!tableId || (!currentOrderOf(*tableId) && !serverOrder))
        return BulkEdit::NoOrder;

    std::vector<OrderModel> orders = currentOrders();
    const std::size_t ordersBefore = orders.size();
    OrderModel &local = localOrderFor(orders, *tableId);
    if (!local.orderProducts)
        local.orderProducts.emplace();
    std::vector<OrderProductModel> shown = orderProducts();
    const QString now = order_lines::timeNow();
    int edited = 0;
    for (OrderProductModel &line : shown) {
        if (!line.cartId || !selectedCartItems().contains(*line.cartId) || !takesEdits(line))
            continue;
        OrderProductModel *own = order_lines::lineWithCartId(local.orderProducts, *line.cartId);
        if (own && isPendingCancellation(*own))
            continue;
        OrderProductModel changed = own ? *own : line;
        if (!edit(changed))
            return BulkEdit::Failed;
        relabelUnsent(changed);
        if (restamp)
            changed.dtInitial = now;
        if (own)
            *own = changed;
        else
            local.orderProducts->push_back(changed);
        line = changed;
        ++edited;
    }
    if (edited == 0 && orders.size() > ordersBefore)
        orders.pop_back();  // nothing to carry: no empty local order
    write_currentOrders(orders);
    write_orderProducts(shown);
    return edited > 0 ? BulkEdit::Done : BulkEdit::NothingToEdit;
}

void OrderViewModel::showBulkEditError()
{
    SnackMessageModel notice;
    notice.message = Lang::current().error_action();
    notice.type = QStringLiteral("error");
    notice.duration = 2000;
    Q_EMIT orderNeedsNotice(notice);
}

// After a course or order-type edit of the selected lines: one that could not apply to every line
// says so; one that did leaves select mode with the table's lines worked out again.
void OrderViewModel::endLineEdit(BulkEdit outcome)
{
    if (outcome == BulkEdit::Failed) {
        showBulkEditError();
    } else if (outcome != BulkEdit::NoOrder) {
        write_selectedCartItems({});
        write_newPlateOrder(std::nullopt);
        write_isSelectMode(false);
        calculateTableItems();
    }
}

QCoro::Task<> OrderViewModel::updatePartialPlateOrder()
{
    ActionRun run(this, "updatePartialPlateOrder");
    write_isLoading(true);
    const std::optional<int> course = newPlateOrder();
    const BulkEdit outcome = editSelectedLines(
        [&](OrderProductModel &line) {
            if (!course)
                return false;
            // A line that came without its dine-in data (added on a screen that offered no
            // course) takes the course all the same.
            if (!line.dineInOrderProductData)
                line.dineInOrderProductData.emplace();
            line.dineInOrderProductData->plateOrder = course;
            return true;
        },
        true);
    endLineEdit(outcome);
    write_isLoading(false);
    co_return;
}

QCoro::QmlTask OrderViewModel::updatePartialPlateOrderAsync() { return updatePartialPlateOrder(); }

QCoro::Task<> OrderViewModel::updateOrderType()
{
    ActionRun run(this, "updateOrderType");
    QPointer<OrderViewModel> self(this);
    write_isLoading(true);
    const std::optional<QString> orderType = newOrderType();
    const std::optional<QString> tableId = selectedTableId();
    const QStringList edited = selectedCartItems();
    const BulkEdit outcome = editSelectedLines(
        [&](OrderProductModel &line) {
            if (!orderType)
                return false;
            line.orderTypeId = orderType;
            return true;
        },
        true);
    endLineEdit(outcome);
    // An order type has prices of its own: the lines are priced anew, so that their tiles and DUE
    // show what the back end will charge once they are placed.
    if (outcome == BulkEdit::Done && tableId)
        co_await priceLinesAnew(*tableId, edited);
    if (!self)
        co_return;
    write_isLoading(false);
}

QCoro::Task<> OrderViewModel::priceLinesAnew(QString tableId, QStringList cartIds)
{
    QPointer<OrderViewModel> self(this);
    const OrderModel *local = currentOrderOf(tableId);
    if (!local || !local->orderProducts)
        co_return;
    std::vector<OrderProductModel> asked;
    for (const auto &line : *local->orderProducts)
        if (line.cartId && cartIds.contains(*line.cartId) && order_lines::isUnsent(line))
            asked.push_back(line);
    for (const OrderProductModel &line : asked) {
        const std::optional<double> price = co_await m_service.calculateProductPrice(line);
        if (!self)
            co_return;
        if (!price)
            continue;
        // Written into the state as it is now, and only onto the line as it was priced: a line
        // edited or removed meanwhile keeps what it has.
        const auto stillAsAsked = [&](const OrderProductModel &now) {
            OrderProductModel unpriced = now;
            unpriced.tmpPrice = line.tmpPrice;
            return unpriced == line;
        };
        std::vector<OrderModel> orders = currentOrders();
        OrderModel *target = order_lines::localOrderOf(orders, tableId);
        OrderProductModel *own = target ? order_lines::lineWithCartId(target->orderProducts, *line.cartId) : nullptr;
        if (!own || !stillAsAsked(*own))
            continue;
        own->tmpPrice = price;
        write_currentOrders(orders);
        if (selectedTableId() == tableId) {
            std::optional<std::vector<OrderProductModel>> shown = orderProducts();
            if (OrderProductModel *onScreen = order_lines::lineWithCartId(shown, *line.cartId); onScreen && stillAsAsked(*onScreen)) {
                onScreen->tmpPrice = price;
                write_orderProducts(*shown);
            }
        }
    }
}

QCoro::QmlTask OrderViewModel::updateOrderTypeAsync() { return updateOrderType(); }

QCoro::Task<> OrderViewModel::updatePartialOrderTag()
{
    ActionRun run(this, "updatePartialOrderTag");
    write_isLoading(true);
    const QString tag = newTag().value_or(QString());
    const BulkEdit outcome = editSelectedLines(
        [&](OrderProductModel &line) {
            line.tagText = tag;
            return true;
        },
        false);
    write_isLoading(false);
    if (outcome != BulkEdit::NoOrder) {
        write_selectedCartItems({});
        write_isSelectMode(false);
    }
    co_return;
}

QCoro::QmlTask OrderViewModel::updatePartialOrderTagAsync() { return updatePartialOrderTag(); }

QCoro::Task<> OrderViewModel::updateDineInOrderType(QString orderTypeId)
{
    ActionRun run(this, "updateDineInOrderType");
    QPointer<OrderViewModel> self(this);
    write_isLoading(true);
    write_loadingOrder(true);
    const std::optional<QString> tableId = selectedTableId();
    const auto &table = Locator::get<DineInSession>().selectedTableData();

    // The lines to price, in the order they are asked for: the back end's (as the local order
    // holds them when it does), then the local order's own new lines.
    std::vector<OrderProductModel> lines;
    QStringList taken;
    const OrderModel *local = tableId ? currentOrderOf(*tableId) : nullptr;
    const auto take = [&](const OrderProductModel &line) {
        // A line being copied or edited is hidden and stays as it is.
        if (!line.cartId || taken.contains(*line.cartId) || cartIdsToHide().contains(*line.cartId) || !takesEdits(line))
            return;
        const OrderProductModel *own = local ? order_lines::lineWithCartId(local->orderProducts, *line.cartId) : nullptr;
        if (own && isPendingCancellation(*own))
            return;
        taken.append(*line.cartId);
        lines.push_back(own ? *own : line);
    };
    if (tableId && table && table->id == tableId && table->dineInOrder && table->dineInOrder->orderProducts) {
        for (const auto &line : *table->dineInOrder->orderProducts)
            take(line);
    }
    if (local && local->orderProducts) {
        for (const auto &line : *local->orderProducts)
            take(line);
    }

    for (OrderProductModel &line : lines) {
        line.orderTypeId = orderTypeId;
        relabelUnsent(line);
        const std::optional<double> price = co_await m_service.calculateProductPrice(line);
        if (!self)
            co_return;
        if (price)
            line.tmpPrice = price;
    }

    if (tableId && !lines.empty()) {
        // Written at the end, into the state as it is now: a line removed meanwhile stays removed.
        std::vector<OrderModel> orders = currentOrders();
        OrderModel &target = localOrderFor(orders, *tableId);
        if (!target.orderProducts)
            target.orderProducts.emplace();
        std::optional<std::vector<OrderProductModel>> shown = orderProducts();
        const bool stillShown = selectedTableId() == tableId;
        for (const OrderProductModel &line : lines) {
            OrderProductModel *own = order_lines::lineWithCartId(target.orderProducts, *line.cartId);
            OrderProductModel *onScreen = stillShown ? order_lines::lineWithCartId(shown, *line.cartId) : nullptr;
            if (!own && !onScreen)
                continue;
            if (own)
                *own = line;
            else
                target.orderProducts->push_back(line);
            if (onScreen)
                *onScreen = line;
        }
        write_currentOrders(orders);
        if (stillShown)
            write_orderProducts(*shown);
    }
    write_isLoading(false);
    write_loadingOrder(false);
    write_isSelectMode(false);
    write_selectedCartItems({});
}

QCoro::QmlTask OrderViewModel::updateDineInOrderTypeAsync(const QString &orderTypeId) { return updateDineInOrderType(orderTypeId); }
