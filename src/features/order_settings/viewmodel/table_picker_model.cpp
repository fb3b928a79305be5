/*
 * Lists table categories as rows that open to show their tables, and keeps the one table picked as
 * the target. takeTables() copies the store's data, resets the picks and from then on follows
 * category changes; tapCategory() opens a row and tapTable() picks within it. The free functions
 * decide by variant which tables are offered and how big a tile is. Rows are computed on demand in
 * data(), so a change to the opened category, the target or the variant has to be followed by
 * refreshRows().
 */
#include "features/order_settings/viewmodel/table_picker_model.h"

#include "core/helpers/record_text.h"
#include "core/init/di/locator.h"
#include "features/table_categories/viewmodel/table_plan_models.h"
#include "features/table_categories/viewmodel/table_category_store.h"

#include <algorithm>
#include <cmath>

namespace table_picker {

namespace {
const std::vector<TableModel> &tablesOf(const TableCategoryModel &category)
{
    // Static, so that the returned reference stays valid for a category without tables.
    static const std::vector<TableModel> none;
    return category.tables ? *category.tables : none;
}
} // namespace

int availableTables(const TableCategoryModel &category, const QString &currentTableId)
{
    const auto &tables = tablesOf(category);
    // The current table is not counted even when free. A table without an id compares as "", so it
    // drops out when the current id is empty too.
    return int(std::count_if(tables.begin(), tables.end(),
                             [&](const TableModel &table) { return table.isFree() && table.id.value_or(QString()) != currentTableId; }));
}

std::vector<TableModel> offeredTables(const TableCategoryModel &category, Variant variant, const QString &currentTableId)
{
    // Merge and split get every table, occupied and current ones included; tapTable() turns the
    // current one away.
    if (variant != Variant::Move)
        return tablesOf(category);
    std::vector<TableModel> free;
    for (const auto &table : tablesOf(category)) {
        if (table.isFree() && table.id.value_or(QString()) != currentTableId)
            free.push_back(table);
    }
    return free;
}

bool opens(const TableCategoryModel &category, Variant variant, const QString &currentTableId)
{
    // A move needs a free table to go to, while merge and split only need some table other than
    // the current one.
    if (variant == Variant::Move)
        return availableTables(category, currentTableId) > 0;
    const auto &tables = tablesOf(category);
    return std::any_of(tables.begin(), tables.end(), [&](const TableModel &table) { return table.id.value_or(QString()) != currentTableId; });
}

QSizeF tileSize(Variant variant, double gridWidth, double screenWidth)
{
    const bool wide = screenWidth >= 560;
    const double maxExtent = !wide ? screenWidth / 4 : variant == Variant::Move ? screenWidth / 5 : 200;
    const double aspect = !wide ? 4.0 / 3.0 : variant == Variant::Move ? 1.375 : 1.5;
    if (gridWidth <= 0 || maxExtent <= 0)
        return {};
    // The fewest columns that keep a tile no wider than maxExtent. A grid of exactly three full
    // tiles and two gaps gives 3; the 1e-9 stops a rounding error just above 3 from being raised
    // to 4.
    const int columns = std::max(1, int(std::ceil((gridWidth + tileSpacing) / (maxExtent + tileSpacing) - 1e-9)));
    // The gaps are taken off before dividing, and the floor of 0 covers gaps that add up to more
    // than the grid. Height follows from the aspect: 150 wide at 1.5 is 100 high.
    const double width = std::max(0.0, (gridWidth - tileSpacing * (columns - 1)) / columns);
    return {width, width / aspect};
}

} // namespace table_picker

using table_picker::Variant;

TablePicker::TablePicker(QObject *parent) : QAbstractListModel(parent) {}

QString TablePicker::variantName() const
{
    switch (m_variant) {
    case Variant::Merge: return QStringLiteral("merge");
    case Variant::Split: return QStringLiteral("split");
    case Variant::Move: break;
    }
    return QStringLiteral("move");
}

void TablePicker::setVariantName(const QString &name)
{
    // Any name other than "merge" or "split" selects Move.
    setVariant(name == u"merge" ? Variant::Merge : name == u"split" ? Variant::Split : Variant::Move);
}

void TablePicker::setVariant(Variant variant)
{
    if (variant == m_variant)
        return;
    m_variant = variant;
    // The offered tables depend on the variant, so the rows must be read again.
    refreshRows();
    Q_EMIT variantChanged();
}

void TablePicker::takeTables()
{
    auto &store = Locator::get<TableCategoryViewModel>();
    setTables(store.tableCategories(), store.selectedTable().value_or(QString()), store.selectedTableData(),
              store.selectedTableCategoryName().value_or(QString()));
    followStore();
}

void TablePicker::followStore()
{
    // takeTables() may run many times on one picker; without this flag each run would add another
    // connection.
    if (m_following)
        return;
    m_following = true;
    auto &store = Locator::get<TableCategoryViewModel>();
    // Only the categories are replaced here, so the opened row and the target outlast a store
    // update. Passing `this` as context ends the connection with the picker.
    connect(&store, &TableCategoryViewModel::tableCategoriesChanged, this, [this, &store] { setCategories(store.tableCategories()); });
}

void TablePicker::setTables(std::vector<TableCategoryModel> categories, QString currentId, std::optional<TableModel> current,
                            QString currentCategoryName)
{
    m_currentId = std::move(currentId);
    m_current = std::move(current);
    m_currentCategoryName = std::move(currentCategoryName);
    // Cleared before setCategories(), whose model reset makes views read data() again: they must
    // not see the old picks against the new tables. The signals wait until all fields agree.
    m_opened.clear();
    m_target.reset();
    m_targetCategoryName.clear();
    setCategories(std::move(categories));
    Q_EMIT currentTableChanged();
    Q_EMIT openedChanged();
    Q_EMIT targetChanged();
}

void TablePicker::setCategories(std::vector<TableCategoryModel> categories)
{
    beginResetModel();
    m_categories = std::move(categories);
    endResetModel();
}

// The pointer leads into m_categories and is valid only until setCategories() replaces it; null
// when no id matches.
const TableCategoryModel *TablePicker::category(const QString &categoryId) const
{
    const auto found = std::find_if(m_categories.begin(), m_categories.end(),
                                    [&](const TableCategoryModel &c) { return c.id.value_or(QString()) == categoryId; });
    return found == m_categories.end() ? nullptr : &*found;
}

void TablePicker::refreshRows()
{
    // An empty list has no first or last index to report. All rows are reported, since opening one
    // category closes another.
    if (!m_categories.empty())
        Q_EMIT dataChanged(index(0), index(rowCount() - 1));
}

void TablePicker::tapCategory(const QString &categoryId)
{
    const TableCategoryModel *tapped = category(categoryId);
    if (!tapped || !table_picker::opens(*tapped, m_variant, m_currentId))
        return;
    // One id holds the opened state: with A open, tapping B closes A, and tapping B again stores
    // "" and closes it. The target is kept either way.
    m_opened = m_opened == categoryId ? QString() : categoryId;
    refreshRows();
    Q_EMIT openedChanged();
}

void TablePicker::tapTable(const QString &tableId)
{
    const TableCategoryModel *opened = category(m_opened);
    if (!opened)
        return;
    // The current table is offered by none of the sheets as a target.
    if (tableId == m_currentId)
        return;
    const auto tables = table_picker::offeredTables(*opened, m_variant, m_currentId);
    const auto tapped = std::find_if(tables.begin(), tables.end(), [&](const TableModel &t) { return t.id.value_or(QString()) == tableId; });
    // A table outside the opened category ends here, as does an occupied one in a move, because
    // offeredTables() left it out.
    if (tapped == tables.end())
        return;
    // Tapping the chosen table again takes the choice back; clearTarget() refreshes the rows and
    // signals.
    if (m_target && m_target->id == tapped->id) {
        clearTarget();
        return;
    }
    // Copied, because `tables` is a local list that is gone after this call.
    m_target = *tapped;
    m_targetCategoryName = string_helper::firstText(opened->text);
    refreshRows();
    Q_EMIT targetChanged();
}

void TablePicker::clearTarget()
{
    // Without a target nothing changes, so no signal is sent.
    if (!m_target)
        return;
    m_target.reset();
    m_targetCategoryName.clear();
    refreshRows();
    Q_EMIT targetChanged();
}

QSizeF TablePicker::tileSize(double gridWidth, double screenWidth) const
{
    return table_picker::tileSize(m_variant, gridWidth, screenWidth);
}

QString TablePicker::currentTableName() const { return m_current ? string_helper::firstText(m_current->text) : QString(); }

QString TablePicker::targetText() const
{
    // Category "Hall" and table "5" read "Hall - 5".
    return m_target ? m_targetCategoryName + QStringLiteral(" - ") + string_helper::firstText(m_target->text) : QString();
}

// A flat list: a valid parent is a row, and rows have no children.
int TablePicker::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_categories.size()); }

QVariant TablePicker::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const TableCategoryModel &row = m_categories[std::size_t(index.row())];
    const QString id = row.id.value_or(QString());
    const int free = table_picker::availableTables(row, m_currentId);
    switch (role) {
    case CategoryIdRole: return id;
    case NameRole: return string_helper::firstText(row.text);
    // The total includes the current table but the free count does not: 8 tables with only the
    // current one free show "0/8", and the row counts as full.
    case CountRole: return QStringLiteral("%1/%2").arg(free).arg(row.tables ? row.tables->size() : 0);
    case FullRole: return free == 0;
    // The empty check keeps a category without an id from passing as opened while nothing is.
    case OpenedRole: return !m_opened.isEmpty() && id == m_opened;
    case TablesRole: {
        QVariantList tiles;
        // Closed rows return an empty list, so tiles are built only for the opened category.
        if (m_opened.isEmpty() || id != m_opened)
            return tiles;
        for (const auto &table : table_picker::offeredTables(row, m_variant, m_currentId)) {
            const QString tableId = table.id.value_or(QString());
            tiles.append(QVariantMap{{QStringLiteral("tableId"), tableId},
                                     {QStringLiteral("name"), string_helper::firstText(table.text)},
                                     {QStringLiteral("color"), table.color.value_or(QString())},
                                     {QStringLiteral("isCurrent"), tableId == m_currentId},
                                     {QStringLiteral("chosen"), m_target && m_target->id == table.id},
                                     {QStringLiteral("isFree"), table.isFree()},
                                     {QStringLiteral("amount"), TableListModel::rowOf(table).amount}});
        }
        return tiles;
    }
    default: return {};
    }
}

QHash<int, QByteArray> TablePicker::roleNames() const
{
    return {{CategoryIdRole, "categoryId"}, {NameRole, "name"},     {CountRole, "count"},
            {FullRole, "full"},             {OpenedRole, "opened"}, {TablesRole, "tables"}};
}
