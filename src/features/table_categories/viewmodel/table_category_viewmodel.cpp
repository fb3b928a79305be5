#include "features/table_categories/viewmodel/table_category_viewmodel.h"

#include <algorithm>

#include "core/helpers/async.h"
#include "core/helpers/record_text.h"
#include "core/init/di/locator.h"
#include "features/app/viewmodel/app_viewmodel.h"
#include "features/order/viewmodel/order_viewmodel.h"

namespace {
std::optional<QString> optionalText(const QVariant &value)
{
    return value.isValid() && !value.isNull() ? std::optional(value.toString()) : std::nullopt;
}
} // namespace

TableCategoryViewModel::TableCategoryViewModel(QObject *parent) : Store(QStringLiteral("_TableCategoryViewModelBase"), parent) {}

PELLORY_STORE_SINGLETON(TableCategoryViewModel)

QCoro::Task<> TableCategoryViewModel::getTableCategories()
{
    ActionRun run(this, "getTableCategories");
    write_isServiceRequestLoading(true);
    write_loadingTables(true);
    write_isSearching(true);
    const std::optional<QString> previous = selectedTableCategory();
    write_selectedTableCategory(std::nullopt);

    std::vector<TableCategoryModel> categories = co_await m_service.fetchAllTableCategories(Locator::get<AppViewModel>().defaultLanguageId(1));
    if (!categories.empty()) {
        write_tableCategories(categories);
        Locator::get<OrderViewModel>().calculateTableItems();
        write_isServiceRequestLoading(false);
    }
    startDetached(setSelectedTableCategory(previous));
    write_isServiceRequestLoading(false);
    write_isSearching(false);
    write_loadingTables(false);
}

QCoro::QmlTask TableCategoryViewModel::getTableCategoriesAsync() { return getTableCategories(); }

QCoro::Task<> TableCategoryViewModel::setSelectedTableCategory(std::optional<QString> categoryId)
{
    ActionRun run(this, "setSelectedTableCategory");
    write_loadingTables(true);
    write_isServiceRequestLoading(true);
    if (categoryId) {
        const std::optional<TableCategoryModel> fetched = co_await m_service.fetchTableCategoryById(*categoryId);
        if (fetched) {
            std::vector<TableCategoryModel> categories = tableCategories();
            auto match = std::find_if(categories.begin(), categories.end(), [&](const auto &c) { return c.id == categoryId; });
            if (match != categories.end()) {
                *match = *fetched;
                write_tableCategories(categories);
                write_selectedTableCategoryTables(fetched->tables);
                const auto name = fetched->text ? string_helper::getText(*fetched->text) : std::nullopt;
                write_selectedTableCategoryName(name ? name->text : std::nullopt);
                Locator::get<OrderViewModel>().calculateTableItems();
                write_isServiceRequestLoading(false);
            }
        }
    }
    write_selectedTableCategory(categoryId);
    write_loadingTables(false);
    write_isServiceRequestLoading(false);
}

QCoro::QmlTask TableCategoryViewModel::setSelectedTableCategoryAsync(const QVariant &categoryId)
{
    return setSelectedTableCategory(optionalText(categoryId));
}

QCoro::Task<> TableCategoryViewModel::getTableById()
{
    ActionRun run(this, "getTableById");
    const std::optional<QString> tableId = selectedTable();
    write_isServiceRequestLoading(true);
    if (tableId) {
        std::optional<TableModel> table = co_await m_service.fetchTableById(*tableId);
        if (table) {
            if (tableTags() && table->tagTexts)
                table->tagTexts->append(*tableTags());
            write_selectedTableData(table);
            write_tableTags(table->tagTexts.value_or(QStringList()));
        }
    }
    write_isServiceRequestLoading(false);
}

QCoro::QmlTask TableCategoryViewModel::getTableByIdAsync() { return getTableById(); }

void TableCategoryViewModel::tableSearch(const QString &text)
{
    ActionRun run(this, "tableSearch");
    if (text.isEmpty()) {
        write_isSearching(false);
        return;
    }
    write_isSearching(true);
    const QString query = text.toLower();
    std::vector<TableModel> results;
    for (const auto &category : tableCategories()) {
        if (!category.tables)
            continue;
        for (const auto &table : *category.tables) {
            const bool byName = table.text && !table.text->empty() && table.text->front().text
                                && table.text->front().text->toLower().contains(query);
            const bool byTempName = table.tempText && table.tempText->toLower().contains(query);
            if (byName || byTempName)
                results.push_back(table);
        }
    }
    write_searchResults(results);
}

void TableCategoryViewModel::addTagToTable(const QString &tag)
{
    ActionRun run(this, "addTagToTable");
    QStringList tags = tableTags().value_or(QStringList());
    tags.append(tag);
    write_tableTags(tags);
}

void TableCategoryViewModel::setIsSearching(bool)
{
    ActionRun run(this, "setIsSearching");
}

void TableCategoryViewModel::resetTableView(bool all)
{
    ActionRun run(this, "resetTableView");
    if (!all) {
        write_selectedTableCategory(std::nullopt);
        write_selectedTableCategoryTables(std::nullopt);
        return;
    }
    write_selectedTable(std::nullopt);
    write_selectedTableCategory(std::nullopt);
    write_selectedTableCategoryTables(std::nullopt);
    write_tableCategories({});
    write_selectedTableData(std::nullopt);
    write_selectedTableCategoryName(std::nullopt);
    startDetached(getTableCategories());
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
    write_selectedCategoryColor(optionalText(color));
}
