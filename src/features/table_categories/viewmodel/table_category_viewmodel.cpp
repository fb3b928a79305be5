#include "features/table_categories/viewmodel/table_category_viewmodel.h"

#include "core/init/di/locator.h"
#include "features/order/viewmodel/order_viewmodel.h"

TableCategoryViewModel::TableCategoryViewModel(QObject *parent) : Store(QStringLiteral("_TableCategoryViewModelBase"), parent) {}

PELLORY_STORE_SINGLETON(TableCategoryViewModel)

void TableCategoryViewModel::setIsSearching(bool)
{
    ActionRun run(this, "setIsSearching");
}

void TableCategoryViewModel::resetTableView(bool all)
{
    ActionRun run(this, "resetTableView");
    write_selectedTableCategory(std::nullopt);
    write_selectedTableCategoryTables(std::nullopt);
    if (!all)
        return;
    write_selectedTable(std::nullopt);
    write_selectedTableData(std::nullopt);
    write_selectedTableCategoryName(std::nullopt);
    write_tableCategories({});
}

void TableCategoryViewModel::resetTableCategory()
{
    ActionRun run(this, "resetTableCategory");
    write_selectedTable(std::nullopt);
    write_selectedCategoryColor(std::nullopt);
    write_selectedTableCategory(std::nullopt);
    write_selectedTableCategoryName(std::nullopt);
    write_selectedTableCategoryTables(std::nullopt);
    write_selectedTableData(std::nullopt);
}

void TableCategoryViewModel::resetSelectedTable()
{
    ActionRun run(this, "resetSelectedTable");
    write_selectedTable(std::nullopt);
    write_selectedTableData(std::nullopt);
}

void TableCategoryViewModel::setSelectedTable(const QString &tableId)
{
    ActionRun run(this, "setSelectedTable");
    write_selectedTable(tableId);
    const auto &shown = isSearching() && searchResults() && !searchResults()->empty() ? searchResults() : selectedTableCategoryTables();
    const TableModel *table = nullptr;
    if (shown) {
        for (const auto &candidate : *shown) {
            if (candidate.id == tableId) {
                table = &candidate;
                break;
            }
        }
    }
    if (table) {
        for (const auto &category : tableCategories()) {
            if (category.id == table->tableCategoryId && category.text && !category.text->empty()) {
                write_selectedTableCategoryName(category.text->front().text);
                break;
            }
        }
        write_selectedTableData(*table);
    }
    Locator::get<OrderViewModel>().calculateTableItems();
}

void TableCategoryViewModel::setSelectedCategoryColor(const QVariant &color)
{
    ActionRun run(this, "setSelectedCategoryColor");
    write_selectedCategoryColor(color.isValid() && !color.isNull() ? std::optional(color.toString()) : std::nullopt);
}
