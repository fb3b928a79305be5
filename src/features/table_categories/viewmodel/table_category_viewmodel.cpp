/*
 * Keeps the state of the table plan and fills the list models its grids read. Loads run as
 * coroutines: they raise busy flags, wait for the service, write the answer into the state and
 * lower the flags. Searching and choosing a table work at once from the records already held.
 * Writes reach the models through the change signals wired in the constructor, so the order of
 * writes decides how often the grid is rebuilt and from which list. While loadingTables is on, the
 * tables grid is only marked stale, and it catches up when the flag falls.
 */
#include "features/table_categories/viewmodel/table_category_viewmodel.h"

#include <QPointer>

#include <algorithm>

#include "core/helpers/async.h"
#include "core/helpers/record_text.h"
#include "core/init/di/locator.h"
#include "features/app/viewmodel/app_viewmodel.h"
#include "features/order/viewmodel/order_viewmodel.h"

namespace {
// Reads an optional argument from QML: an invalid or null variant gives nullopt, anything else its
// text, so the number 5 becomes "5".
std::optional<QString> optionalText(const QVariant &value)
{
    return value.isValid() && !value.isNull() ? std::optional(value.toString()) : std::nullopt;
}
} // namespace

TableCategoryViewModel::TableCategoryViewModel(QObject *parent)
    : Store(QStringLiteral("_TableCategoryViewModelBase"), parent), m_categoryList(this), m_shownTables(this)
{
    connect(this, &TableCategoryViewModel::tableCategoriesChanged, this, [this] { m_categoryList.setCategories(tableCategories()); });
    connect(this, &TableCategoryViewModel::isSearchingChanged, this, &TableCategoryViewModel::updateShownTables);
    // The name is derived from both the plan and the chosen record, so a change of either must
    // announce it; otherwise bindings would keep the old name.
    connect(this, &TableCategoryViewModel::tableCategoriesChanged, this, &TableCategoryViewModel::selectedTableDataCategoryNameChanged);
    connect(this, &TableCategoryViewModel::selectedTableDataChanged, this, &TableCategoryViewModel::selectedTableDataCategoryNameChanged);
    connect(this, &TableCategoryViewModel::searchResultsChanged, this, &TableCategoryViewModel::updateShownTables);
    connect(this, &TableCategoryViewModel::selectedTableCategoryTablesChanged, this, &TableCategoryViewModel::updateShownTables);
    // Hooked to the signal rather than to the callers, so that the tags also start afresh when a
    // reset clears the table.
    connect(this, &TableCategoryViewModel::selectedTableChanged, this, &TableCategoryViewModel::followSelectedTable);
    // Runs on both edges of loadingTables, but acts just on the falling one: while the flag is on,
    // updateShownTables leaves the stale mark in place and returns.
    const auto whenIdle = [this] {
        if (m_shownTablesStale)
            updateShownTables();
    };
    connect(this, &TableCategoryViewModel::loadingTablesChanged, this, whenIdle);
}

void TableCategoryViewModel::updateShownTables()
{
    // While tables are being fetched the plan shows its busy indicator (the flag is never left on
    // otherwise): the grid follows once the fetch is over, rather than through every passing
    // state (a reload turns the search flag on and off again meanwhile), each of which would
    // make its cards anew.
    if (loadingTables()) {
        m_shownTablesStale = true;
        return;
    }
    m_shownTablesStale = false;
    // While searching, an empty result shows an empty grid; it does not fall back to the
    // category's tables. An unset list counts as empty in setTables.
    m_shownTables.setTables(isSearching() ? searchResults() : selectedTableCategoryTables());
}

QString TableCategoryViewModel::selectedTableDataCategoryName() const
{
    const auto &table = selectedTableData();
    if (!table || !table->tableCategoryId)
        return QString();
    for (const auto &category : tableCategories()) {
        if (category.id != table->tableCategoryId)
            continue;
        // The first text, as the strip has always shown it, not the current language's.
        if (category.text && !category.text->empty() && category.text->front().text)
            return *category.text->front().text;
        // The first category with the id ends the search, even when it has no text.
        return QString();
    }
    return QString();
}

void TableCategoryViewModel::followSelectedTable()
{
    // The tags already belong to this table, so rebuilding them here could replace its own tags
    // with those of an outdated record.
    if (selectedTable() == m_tagsTable)
        return;
    const auto &data = selectedTableData();
    // The record may still be the previous table's at this point, since the id is written before
    // the record. Its tags are taken only if the ids match; otherwise the table starts with none.
    rebuildTableTags(selectedTable(), data && data->id == selectedTable() ? data->tagTexts : std::nullopt);
}

// Own tags come first, then the added ones, compared exactly: own A, B with added B, C gives A, B,
// C.
void TableCategoryViewModel::rebuildTableTags(const std::optional<QString> &tableId, const std::optional<QStringList> &ownTags)
{
    // Added tags belong to one table. They survive a fresh record of the same table, but not a
    // change of table.
    if (tableId != m_tagsTable) {
        m_tagsTable = tableId;
        m_addedTags.clear();
    }
    m_ownTags = ownTags.value_or(QStringList());
    // No table leaves the tags unset, while a table without tags gets an empty list, so readers
    // can tell the two apart.
    if (!tableId && m_addedTags.isEmpty()) {
        write_tableTags(std::nullopt);
        return;
    }
    QStringList tags;
    for (const QStringList *list : {&m_ownTags, &m_addedTags}) {
        for (const QString &tag : *list) {
            if (!tags.contains(tag))
                tags.append(tag);
        }
    }
    write_tableTags(tags);
}

PELLORY_STORE_SINGLETON(TableCategoryViewModel)

QCoro::Task<> TableCategoryViewModel::getTableCategories()
{
    ActionRun run(this, "getTableCategories");
    write_isServiceRequestLoading(true);
    // Raised before the search flag, so that the flag's change only marks the grid stale instead
    // of rebuilding it.
    write_loadingTables(true);
    write_isSearching(true);
    // Must be read before the choice is cleared on the next line, as it is what gets chosen again
    // after the reload.
    const std::optional<QString> previous = selectedTableCategory();
    write_selectedTableCategory(std::nullopt);

    std::vector<TableCategoryModel> categories = co_await m_service.fetchAllTableCategories(Locator::get<AppViewModel>().defaultLanguageId(1));
    // An empty answer leaves the categories held so far in place.
    if (!categories.empty()) {
        write_tableCategories(std::move(categories));
        Locator::get<OrderViewModel>().calculateTableItems();
        write_isServiceRequestLoading(false);
    }
    startDetached(setSelectedTableCategory(previous));
    write_isServiceRequestLoading(false);
    write_isSearching(false);
    // Lowered after the search flag: this change rebuilds the grid, which must by then read the
    // category's tables and not the old search results.
    write_loadingTables(false);
}

QCoro::QmlTask TableCategoryViewModel::getTableCategoriesAsync() { return getTableCategories(); }

// Without an id nothing is fetched and just the choice is written; the tables and name held so far
// stay.
QCoro::Task<> TableCategoryViewModel::setSelectedTableCategory(std::optional<QString> categoryId)
{
    ActionRun run(this, "setSelectedTableCategory");
    write_loadingTables(true);
    write_isServiceRequestLoading(true);
    if (categoryId) {
        const std::optional<TableCategoryModel> fetched = co_await m_service.fetchTableCategoryById(*categoryId);
        if (fetched) {
            // Works on a copy, because the list has to be written back whole for its change signal
            // to refresh the category model.
            std::vector<TableCategoryModel> categories = tableCategories();
            auto match = std::find_if(categories.begin(), categories.end(), [&](const auto &c) { return c.id == categoryId; });
            // A fetched category replaces its entry in the plan; one the plan does not hold is not
            // added.
            if (match != categories.end()) {
                *match = *fetched;
                write_tableCategories(std::move(categories));
                write_selectedTableCategoryTables(fetched->tables);
                const auto name = fetched->text ? string_helper::getText(*fetched->text) : std::nullopt;
                write_selectedTableCategoryName(name ? name->text : std::nullopt);
                Locator::get<OrderViewModel>().calculateTableItems();
                write_isServiceRequestLoading(false);
            }
        }
    }
    write_selectedTableCategory(categoryId);
    // The tables were written while this flag was on, so the grid is built here, once.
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
    // A copy taken before the wait, to be compared afterwards with the table chosen by then.
    const std::optional<QString> tableId = selectedTable();
    write_isServiceRequestLoading(true);
    if (tableId) {
        // The store can be destroyed during the wait, so no member may be touched after it until
        // this pointer has been checked.
        QPointer<TableCategoryViewModel> self(this);
        const quint64 load = ++m_tableLoadsStarted;
        ++m_tableLoadsRunning;
        std::optional<TableModel> table = co_await m_service.fetchTableById(*tableId);
        if (!self)
            co_return;
        --m_tableLoadsRunning;
        // A waiter who chose another table meanwhile must not get this table's record (and
        // order) under the new one; nor may an answer that is older than the record shown.
        const bool stillChosen = selectedTable() == tableId && table && table->id.value_or(*tableId) == *tableId;
        // Answers can overtake each other. If loads 1 and 2 ask for the same table and 2 arrives
        // first, the shown number becomes 2 and the late answer 1 is dropped, as 1 is not above 2.
        if (stillChosen && load > m_tableLoadShown) {
            m_tableLoadShown = load;
            write_selectedTableData(table);
            rebuildTableTags(tableId, table->tagTexts);
            // The item counter counts this record: lines a supervisor cancelled, or that another
            // terminal added, show in it at once rather than at the next change of page.
            Locator::get<OrderViewModel>().recountTableItems();
        }
        // Other loads are still on their way, so the busy flag stays on; the last one to finish
        // lowers it.
        if (m_tableLoadsRunning > 0)
            co_return;
    }
    write_isServiceRequestLoading(false);
}

QCoro::QmlTask TableCategoryViewModel::getTableByIdAsync() { return getTableById(); }

void TableCategoryViewModel::tableSearch(const QString &text)
{
    ActionRun run(this, "tableSearch");
    // An empty field ends the search. The old results stay held, but the grid no longer reads
    // them.
    if (text.isEmpty()) {
        write_isSearching(false);
        return;
    }
    // Both sides are lowered and matched anywhere in the text, so "RR" finds "Terrace".
    const QString query = text.toLower();
    std::vector<TableModel> results;
    for (const auto &category : tableCategories()) {
        if (!category.tables)
            continue;
        for (const auto &table : *category.tables) {
            // The first text, and the one in the current language that the card shows.
            const auto shown = table.text ? string_helper::getText(*table.text) : std::nullopt;
            const bool byName = (table.text && !table.text->empty() && table.text->front().text
                                 && table.text->front().text->toLower().contains(query))
                                || (shown && shown->text && shown->text->toLower().contains(query));
            const bool byTempName = table.tempText && table.tempText->toLower().contains(query);
            // One test for both names, so a table matching twice is listed once. The results are
            // copies: later changes to the plan reach them only with the next search.
            if (byName || byTempName)
                results.push_back(table);
        }
    }
    // The results before the flag, so that the grid changes once, to the new results.
    write_searchResults(results);
    write_isSearching(true);
}

void TableCategoryViewModel::addTagToTable(const QString &tag)
{
    ActionRun run(this, "addTagToTable");
    // A line saved without a tag offers nothing.
    if (tag.trimmed().isEmpty())
        return;
    // Trimming served just the blank test; the tag is kept with its spaces.
    if (!m_addedTags.contains(tag))
        m_addedTags.append(tag);
    rebuildTableTags(selectedTable(), m_ownTags);
}

// The argument is ignored; tableSearch and the reload write the flag.
void TableCategoryViewModel::setIsSearching(bool)
{
    ActionRun run(this, "setIsSearching");
}

void TableCategoryViewModel::resetTableView(bool all)
{
    ActionRun run(this, "resetTableView");
    // The short way back keeps the chosen table, its record and the categories.
    if (!all) {
        write_selectedTableCategory(std::nullopt);
        write_selectedTableCategoryTables(std::nullopt);
        return;
    }
    // Clearing the table also drops its quick tags, through followSelectedTable.
    write_selectedTable(std::nullopt);
    write_selectedTableCategory(std::nullopt);
    write_selectedTableCategoryTables(std::nullopt);
    write_tableCategories({});
    write_selectedTableData(std::nullopt);
    write_selectedTableCategoryName(std::nullopt);
    // Started after the choice was cleared, so the reload finds no previous category to choose
    // again.
    startDetached(getTableCategories());
}

// Unlike a full resetTableView, this keeps the loaded categories and starts no reload.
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
    // The same list the grid shows, except that a search without results falls back to the
    // category's tables.
    const auto &shown = isSearching() && searchResults() && !searchResults()->empty() ? searchResults() : selectedTableCategoryTables();
    // Points into a list the store holds, so neither list may be rewritten before the last use
    // below.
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
        // Looked up by the table's own category, since a search result can come from another
        // category than the chosen one.
        for (const auto &category : tableCategories()) {
            // In the current language, as the plan shows it (else the first text).
            if (category.id == table->tableCategoryId && category.text && !category.text->empty()) {
                write_selectedTableCategoryName(string_helper::getText(*category.text)->text);
                break;
            }
        }
        write_selectedTableData(*table);
        // Needed although the id's change already rebuilt the tags: that ran before this record
        // was written.
        rebuildTableTags(tableId, table->tagTexts);
    }
    Locator::get<OrderViewModel>().calculateTableItems();
}

void TableCategoryViewModel::setSelectedCategoryColor(const QVariant &color)
{
    ActionRun run(this, "setSelectedCategoryColor");
    write_selectedCategoryColor(optionalText(color));
}
