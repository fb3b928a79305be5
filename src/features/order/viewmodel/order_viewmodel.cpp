#include "features/order/viewmodel/order_viewmodel.h"

#include "core/init/di/locator.h"
#include "features/table_categories/viewmodel/table_category_viewmodel.h"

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

OrderModel *OrderViewModel::currentOrderOf(const QString &tableId)
{
    for (auto &order : m_currentOrders) {
        if (order.dineInData && order.dineInData->tableId == tableId)
            return &order;
    }
    return nullptr;
}

void OrderViewModel::calculateTableItems()
{
    ActionRun run(this, "calculateTableItems");
    const auto &tables = Locator::get<TableCategoryViewModel>();
    int total = 0;
    QStringList backEndCartIds;
    if (const auto &table = tables.selectedTableData(); table && table->dineInOrder && table->dineInOrder->orderProducts) {
        for (const auto &line : *table->dineInOrder->orderProducts) {
            if (line.cartId)
                backEndCartIds.append(*line.cartId);
            if (line.cartId && cartIdsToHide().contains(*line.cartId))
                continue;
            total += line.quantity.value_or(0);
        }
    }
    if (tables.selectedTable()) {
        if (const OrderModel *local = currentOrderOf(*tables.selectedTable()); local && local->orderProducts) {
            for (const auto &line : *local->orderProducts) {
                if (!line.cartId || !backEndCartIds.contains(*line.cartId))
                    total += line.quantity.value_or(1);
            }
        }
    }
    write_totalTableItems(total);
    write_isLoading(false);
}
