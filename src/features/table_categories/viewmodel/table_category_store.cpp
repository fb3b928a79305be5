/*
 * Keeps the state of the table plan: the categories, the one chosen, the search, and the selected
 * table with its tags. Loads and user actions write the store's properties, and the change signals
 * connected in the constructor carry each write on to the category list, the grid and the tags.
 * The selected table's record is shared with the dine-in session, which fetches it and reports
 * back by signals. While tables are loading, changes to the grid are only noted and applied later.
 * A counter of turns orders reloads and category arrivals, so that a reload can tell whether a
 * category is newer than itself.
 */
#include "features/table_categories/viewmodel/table_category_store.h"

#include <QPointer>

#include <algorithm>

#include "core/helpers/async.h"
#include "core/helpers/record_text.h"
#include "core/init/di/locator.h"
#include "core/network/api_client.h"

namespace {
std::optional<QString> optionalText(const QVariant &value)
{
    // Undefined and null from QML both become no value, while an empty string stays a value.
    return value.isValid() && !value.isNull() ? std::optional(value.toString()) : std::nullopt;
}

// What a load loads, and how many changes had been sent when it was asked for: only a load asked
// for under the same key may wait for one on its way.
QString loadKey(const QString &what) { return what + u'|' + QString::number(apiChangeRequestsSent()); }
} // namespace

TableCategoryViewModel::TableCategoryViewModel(QObject *parent)
    : Store(QStringLiteral("_TableCategoryViewModelBase"), parent), m_session(Locator::get<DineInSession>()), m_categoryList(this),
      m_shownTables(this)
{
    connect(&m_session, &DineInSession::selectedTableChanged, this, &TableCategoryViewModel::selectedTableChanged);
    connect(&m_session, &DineInSession::selectedTableDataChanged, this, &TableCategoryViewModel::selectedTableDataChanged);
    // A fresh record replaces the table's own tags; tags added here survive as long as the table
    // is the same.
    connect(&m_session, &DineInSession::recordTaken, this, [this](const QString &tableId) {
        rebuildTableTags(tableId, selectedTableData()->tagTexts);
    });
    connect(this, &TableCategoryViewModel::tableCategoriesChanged, this, [this] { m_categoryList.setCategories(tableCategories()); });
    connect(this, &TableCategoryViewModel::isSearchingChanged, this, &TableCategoryViewModel::updateShownTables);
    // The name is worked out from the categories and the selected table's data together, so a
    // change of either one announces it.
    connect(this, &TableCategoryViewModel::tableCategoriesChanged, this, &TableCategoryViewModel::selectedTableDataCategoryNameChanged);
    connect(this, &TableCategoryViewModel::selectedTableDataChanged, this, &TableCategoryViewModel::selectedTableDataCategoryNameChanged);
    connect(this, &TableCategoryViewModel::searchResultsChanged, this, &TableCategoryViewModel::updateShownTables);
    connect(this, &TableCategoryViewModel::selectedTableCategoryTablesChanged, this, &TableCategoryViewModel::updateShownTables);
    connect(this, &TableCategoryViewModel::selectedTableChanged, this, &TableCategoryViewModel::followSelectedTable);
    // A category chosen by any write is the one to show again after a reload; a reload clearing
    // the choice meanwhile is not a choice.
    connect(this, &TableCategoryViewModel::selectedTableCategoryChanged, this, [this] {
        if (selectedTableCategory())
            m_intendedCategory = selectedTableCategory();
    });
    // Runs when the flag goes up as well as down. Going up, a stale grid just stays marked stale;
    // going down, it is rebuilt, and only if something changed in the meantime.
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
        // The first category with the id settles the answer, even when it has no text to give.
        return QString();
    }
    return QString();
}

void TableCategoryViewModel::followSelectedTable()
{
    // Tags already built for this table are left alone, since building them again from data of
    // another table would lose its own tags.
    if (selectedTable() == m_tagsTable)
        return;
    const auto &data = selectedTableData();
    // The data may still belong to the table chosen before. With table B selected and A's data in
    // place the ids differ, so B starts with no tags of its own rather than with A's.
    rebuildTableTags(selectedTable(), data && data->id == selectedTable() ? data->tagTexts : std::nullopt);
}

void TableCategoryViewModel::rebuildTableTags(const std::optional<QString> &tableId, const std::optional<QStringList> &ownTags)
{
    // Added tags belong to one table: they go when another is taken, and stay when the same
    // table's record is read again.
    if (tableId != m_tagsTable) {
        m_tagsTable = tableId;
        m_addedTags.clear();
    }
    m_ownTags = ownTags.value_or(QStringList());
    // No table gives no value at all, which differs from the empty list of a table that has no
    // tags.
    if (!tableId && m_addedTags.isEmpty()) {
        write_tableTags(std::nullopt);
        return;
    }
    QStringList tags;
    // Own tags come first and repeats are dropped: own A, B and added B, C give A, B, C.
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
    // The store may be destroyed while a request is on its way, so after the wait this pointer is
    // checked before any member is touched.
    QPointer<TableCategoryViewModel> self(this);
    write_isServiceRequestLoading(true);
    // Raised before the search flag, so that turning the search on below only marks the grid stale
    // instead of filling it with old results.
    write_loadingTables(true);
    write_isSearching(true);
    write_selectedTableCategory(std::nullopt);
    // Marks where this reload stands among the arrivals. If it takes turn 5, a category arriving
    // during it takes 6 or more and counts as newer, while one that arrived at 4 is fetched again.
    const quint64 began = ++m_turn;

    const int languageId = m_planLanguage ? m_planLanguage() : 1;
    // For language 1 after three changes sent the key is "1|3"; a fourth change makes it "1|4", so
    // a reload asked for then does not settle for the older answer.
    QCoro::Task<std::vector<TableCategoryModel>> loading = m_planLoads.ask(loadKey(QString::number(languageId)), [this, languageId] {
        return m_service.fetchAllTableCategories(languageId);
    });
    std::vector<TableCategoryModel> categories = co_await std::move(loading);
    if (!self)
        co_return;
    // An empty list may be a failed request, so the categories already held are kept.
    if (!categories.empty()) {
        write_tableCategories(std::move(categories));
        Q_EMIT tableRecordsChanged();
        write_isServiceRequestLoading(false);
    }
    // The category chosen before, or the one asked for while the list was on its way (a table
    // tapped, the plan opened on a category): fetched afresh unless it came after the reload
    // began, which makes it as fresh as the list.
    startDetached(showCategory(m_intendedCategory, began));
    write_isServiceRequestLoading(false);
    write_isSearching(false);
    write_loadingTables(false);
}

QCoro::QmlTask TableCategoryViewModel::getTableCategoriesAsync() { return getTableCategories(); }

QCoro::Task<> TableCategoryViewModel::setSelectedTableCategory(std::optional<QString> categoryId)
{
    // Noted at once, before any fetch, so that a reload ending meanwhile shows this category.
    // Passing no category clears the note, which the signal handler in the constructor does not
    // do.
    m_intendedCategory = categoryId;
    return showCategory(std::move(categoryId), std::nullopt);
}

bool TableCategoryViewModel::categoryArrivedAfter(const QString &categoryId, quint64 turn) const
{
    const auto arrival = m_categoryArrivals.find(categoryId);
    // Being later than the reload is not enough: a change request sent since the category arrived
    // may have altered it, so it then counts as old.
    return arrival != m_categoryArrivals.end() && arrival->second.turn > turn && arrival->second.changesSent == apiChangeRequestsSent();
}

QCoro::Task<> TableCategoryViewModel::showCategory(std::optional<QString> categoryId, std::optional<quint64> freshSince)
{
    ActionRun run(this, "setSelectedTableCategory");
    QPointer<TableCategoryViewModel> self(this);
    write_loadingTables(true);
    write_isServiceRequestLoading(true);
    // A choice made directly passes no turn and is fetched whenever there is a category. Only a
    // reload passes one, and skips the fetch if the category arrived after it began.
    if (categoryId && !(freshSince && categoryArrivedAfter(*categoryId, *freshSince))) {
        QCoro::Task<std::optional<TableCategoryModel>> loading = m_categoryLoads.ask(loadKey(*categoryId), [this, id = *categoryId] {
            return m_service.fetchTableCategoryById(id);
        });
        const std::optional<TableCategoryModel> fetched = co_await std::move(loading);
        if (!self)
            co_return;
        if (fetched) {
            // The turn is raised first, so that this arrival compares as later than every reload
            // already begun.
            m_categoryArrivals[*categoryId] = Arrival{++m_turn, apiChangeRequestsSent()};
            // Changed in a copy and written back whole, so that the change goes out through the
            // property's signal to all that follow the categories.
            std::vector<TableCategoryModel> categories = tableCategories();
            auto match = std::find_if(categories.begin(), categories.end(), [&](const auto &c) { return c.id == categoryId; });
            if (match != categories.end()) {
                *match = *fetched;
                write_tableCategories(std::move(categories));
                write_selectedTableCategoryTables(fetched->tables);
                const auto name = fetched->text ? string_helper::getText(*fetched->text) : std::nullopt;
                write_selectedTableCategoryName(name ? name->text : std::nullopt);
                Q_EMIT tableRecordsChanged();
                write_isServiceRequestLoading(false);
            }
        }
    }
    // Written after the tables and the name, so that whoever follows the choice finds them in
    // place.
    write_selectedTableCategory(categoryId);
    // Lowering the flag lets the grid catch up, which is why it comes after the tables are
    // written.
    write_loadingTables(false);
    write_isServiceRequestLoading(false);
}

QCoro::QmlTask TableCategoryViewModel::setSelectedTableCategoryAsync(const QVariant &categoryId)
{
    // Undefined or null from QML clears the choice.
    return setSelectedTableCategory(optionalText(categoryId));
}

QCoro::Task<> TableCategoryViewModel::loadSelectedTableData()
{
    ActionRun run(this, "loadSelectedTableData");
    QPointer<TableCategoryViewModel> self(this);
    // Copied, because another table may be selected during the wait; the record is then still
    // handed over under the id it was fetched for.
    const std::optional<QString> tableId = selectedTable();
    write_isServiceRequestLoading(true);
    if (tableId) {
        ++m_tableLoadsRunning;
        DineInSession::TableRecord fetched = co_await m_session.fetchTable(*tableId);
        if (!self)
            co_return;
        --m_tableLoadsRunning;
        m_session.takeTableRecord(*tableId, fetched);
        // Loads can overlap, and only the last to finish lowers the flag. With two running, the
        // first to return leaves a count of 1 and stops here; the second brings it to 0 and goes
        // on.
        if (m_tableLoadsRunning > 0)
            co_return;
    }
    write_isServiceRequestLoading(false);
}

QCoro::QmlTask TableCategoryViewModel::loadSelectedTableDataAsync() { return loadSelectedTableData(); }

void TableCategoryViewModel::tableSearch(const QString &text)
{
    ActionRun run(this, "tableSearch");
    // Clearing the text ends the search and brings back the chosen category's tables; the old
    // results stay stored but are not shown.
    if (text.isEmpty()) {
        write_isSearching(false);
        return;
    }
    const QString query = text.toLower();
    std::vector<TableModel> results;
    // The search goes through every category, not only the chosen one, and ignores case because
    // both sides are lowered.
    for (const auto &category : tableCategories()) {
        if (!category.tables)
            continue;
        for (const auto &table : *category.tables) {
            // The first text, and the one in the current language that the card shows.
            const auto shown = table.text ? string_helper::getText(*table.text) : std::nullopt;
            const bool byName = (table.text && !table.text->empty() && table.text->front().text
                                 && table.text->front().text->toLower().contains(query))
                                || (shown && shown->text && shown->text->toLower().contains(query));
            // A table with a temporary name is found by that name as well as by its usual one, and
            // is listed once even if both match.
            const bool byTempName = table.tempText && table.tempText->toLower().contains(query);
            if (byName || byTempName)
                results.push_back(table);
        }
    }
    // The results before the flag, so that the grid changes once, to the new results.
    write_searchResults(std::move(results));
    write_isSearching(true);
}

void TableCategoryViewModel::addTagToTable(const QString &tag)
{
    ActionRun run(this, "addTagToTable");
    // A line saved without a tag offers nothing.
    if (tag.trimmed().isEmpty())
        return;
    // Kept apart from the table's own tags, so that a record arriving later can replace those
    // without losing what was added here.
    if (!m_addedTags.contains(tag))
        m_addedTags.append(tag);
    rebuildTableTags(selectedTable(), m_ownTags);
}

void TableCategoryViewModel::setIsSearching(bool)
{
    ActionRun run(this, "setIsSearching");
}

void TableCategoryViewModel::resetTableView(bool all)
{
    ActionRun run(this, "resetTableView");
    // Writing an empty choice does not clear the remembered category, so it is cleared here;
    // otherwise the next reload would bring it back.
    m_intendedCategory.reset();
    if (!all) {
        write_selectedTableCategory(std::nullopt);
        write_selectedTableCategoryTables(std::nullopt);
        return;
    }
    // This also drops the table's tags, through followSelectedTable.
    write_selectedTable(std::nullopt);
    write_selectedTableCategory(std::nullopt);
    write_selectedTableCategoryTables(std::nullopt);
    write_tableCategories({});
    write_selectedTableData(std::nullopt);
    write_selectedTableCategoryName(std::nullopt);
    startDetached(getTableCategories());
}

// Clears every choice but keeps the loaded categories, so no reload is needed.
void TableCategoryViewModel::resetTableCategory()
{
    ActionRun run(this, "resetTableCategory");
    m_intendedCategory.reset();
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
    m_session.closeTable();
}

void TableCategoryViewModel::setSelectedTable(const QString &tableId)
{
    ActionRun run(this, "setSelectedTable");
    // The id goes first: its signal moves the tags to the new table, and the next call then fills
    // in that table's data and own tags.
    write_selectedTable(tableId);
    takeChosenTable(tableId);
}

void TableCategoryViewModel::takeChosenTable(const QString &tableId)
{
    // The tapped table is looked up where the grid took it from: the results of a search that
    // found something, otherwise the chosen category's tables.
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
    // A table not among those shown leaves the data and the category name as they were, but the
    // signal at the end is still sent.
    if (table) {
        for (const auto &category : tableCategories()) {
            // In the current language, as the plan shows it (else the first text).
            if (category.id == table->tableCategoryId && category.text && !category.text->empty()) {
                write_selectedTableCategoryName(string_helper::getText(*category.text)->text);
                break;
            }
        }
        // The plan's own copy serves at once, until a load of the selected table brings its
        // record.
        write_selectedTableData(*table);
        rebuildTableTags(tableId, table->tagTexts);
    }
    Q_EMIT tableRecordsChanged();
}

void TableCategoryViewModel::setSelectedCategoryColor(const QVariant &color)
{
    ActionRun run(this, "setSelectedCategoryColor");
    write_selectedCategoryColor(optionalText(color));
}
