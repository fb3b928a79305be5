/*
 * Looks up each store through the locator at the moment of the call, so no state is kept here
 * between calls. The two id readers fold "missing" and "empty" into nullopt, which leaves callers
 * a single test. The reloads hand a coroutine to startDetached and give the caller no result to
 * check.
 */
#include "features/order_settings/viewmodel/order_settings_store_shared.h"

#include "core/helpers/async.h"
#include "core/init/di/locator.h"
#include "features/dine_in/viewmodel/dine_in_session_store.h"
#include "features/app/viewmodel/app_store.h"
#include "features/order/viewmodel/order_store.h"
#include "features/table_categories/viewmodel/table_category_store.h"

namespace order_settings_shared {

namespace {
// Presence is tested before the text is read; a present but empty string also becomes nullopt.
std::optional<QString> nonEmpty(const std::optional<QString> &text)
{
    return text && !text->isEmpty() ? text : std::nullopt;
}
} // namespace

std::optional<QString> selectedTableId() { return nonEmpty(Locator::get<DineInSession>().selectedTable()); }

std::optional<QString> dineInOrderId()
{
    const std::optional<TableModel> &table = Locator::get<DineInSession>().selectedTableData();
    // Both the table and its order may be absent, so both are checked before the id is read.
    if (!table || !table->dineInOrder)
        return std::nullopt;
    return nonEmpty(table->dineInOrder->id);
}

void reloadOrder() { startDetached(Locator::get<OrderViewModel>().getOrder()); }

void reloadTable() { startDetached(Locator::get<TableCategoryViewModel>().loadSelectedTableData()); }

void reloadCategories() { startDetached(Locator::get<TableCategoryViewModel>().getTableCategories()); }

void notify(const QString &message, const QString &type, int duration)
{
    SnackMessageModel notice;
    notice.message = message;
    notice.type = type;
    notice.duration = duration;
    Locator::get<AppViewModel>().setSnackMessage(notice);
}

} // namespace order_settings_shared
