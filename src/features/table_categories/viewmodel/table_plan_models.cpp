#include "features/table_categories/viewmodel/table_plan_models.h"

#include "core/helpers/clock.h"
#include "core/helpers/minute_clock.h"
#include "core/helpers/settings.h"
#include "core/helpers/string_helper.h"
#include "core/theme/contrast.h"

namespace {

// The name in the current language, else the first: a category fetched by id comes without the
// language the plan asked for, so its first text can be another language's.
QString displayName(const std::optional<TextList> &texts)
{
    const auto text = texts ? string_helper::getText(*texts) : std::nullopt;
    return text ? text->text.value_or(QString()) : QString();
}

// White text where white reads better on the colour, else black: on the mid tones (a table green,
// a steel blue) white read only 3 to 4.5:1.
bool takesWhiteText(const QString &hex)
{
    return contrast::contentColorOn(string_helper::colorFromHex(hex)) == QColor(Qt::white);
}

} // namespace

// --- categories -------------------------------------------------------------------------------

TableCategoryListModel::Row TableCategoryListModel::rowOf(const TableCategoryModel &category)
{
    Row row;
    row.categoryId = category.id.value_or(QString());
    row.name = displayName(category.text);
    row.color = category.color.value_or(QString());
    row.isDark = takesWhiteText(row.color);
    if (category.tables) {
        row.tableCount = static_cast<int>(category.tables->size());
        row.freeCount = static_cast<int>(std::count_if(category.tables->begin(), category.tables->end(),
                                                       [](const TableModel &t) { return t.isFree(); }));
    }
    return row;
}

void TableCategoryListModel::setCategories(const std::vector<TableCategoryModel> &categories)
{
    std::vector<Row> next;
    next.reserve(categories.size());
    for (const auto &category : categories)
        next.push_back(rowOf(category));
    replaceRows(m_rows, std::move(next), [](const Row &r) { return r.categoryId; });
}

QVariant TableCategoryListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    const Row &row = m_rows[static_cast<std::size_t>(index.row())];
    switch (role) {
    case CategoryIdRole: return row.categoryId;
    case NameRole: return row.name;
    case ColorRole: return row.color;
    case IsDarkRole: return row.isDark;
    case FreeCountRole: return row.freeCount;
    case TableCountRole: return row.tableCount;
    default: return {};
    }
}

QHash<int, QByteArray> TableCategoryListModel::roleNames() const
{
    return {{CategoryIdRole, "categoryId"}, {NameRole, "name"},           {ColorRole, "color"},
            {IsDarkRole, "isDark"},         {FreeCountRole, "freeCount"}, {TableCountRole, "tableCount"}};
}

// --- tables -----------------------------------------------------------------------------------

TableListModel::TableListModel(QObject *parent) : PlanListModel(parent)
{
    // The rows hold the opening time, not the figure: a row that does not change (a table left
    // as it was by a move or a payment elsewhere) still shows the time as it passes.
    connect(&MinuteClock::instance(), &MinuteClock::minuteChanged, this, [this] {
        if (!m_rows.empty())
            Q_EMIT dataChanged(index(0), index(count() - 1), {ElapsedRole});
    });
}

TableListModel::Row TableListModel::rowOf(const TableModel &table)
{
    Row row;
    row.tableId = table.id.value_or(QString());
    row.categoryId = table.tableCategoryId.value_or(QString());
    row.hasTempName = table.tempText && !table.tempText->isEmpty();
    row.name = row.hasTempName ? *table.tempText : displayName(table.text);
    row.isFree = table.isFree();
    row.color = table.color.value_or(QString());
    row.isDark = takesWhiteText(row.color);
    if (row.isFree)
        return row;
    row.orderCreated = table.dtStampOrderCreated;
    if (const auto &order = table.dineInOrder) {
        if (order->dineInData && order->dineInData->plateOrderNumber)
            row.course = string_helper::sanitizeUppercase(settings::plateOrder(*order->dineInData->plateOrderNumber));
        // What is still due once something was paid, else the whole order.
        if (order->remainingPrice)
            row.amount = string_helper::formatCurrency(*order->remainingPrice > 0 ? *order->remainingPrice
                                                                                 : order->totalPrice.value_or(0.0));
    }
    return row;
}

QString TableListModel::elapsedText(const Row &row)
{
    if (!row.orderCreated)
        return QString();
    const QDateTime now = app_clock::now();
    // An opening time ahead of this terminal's clock (the back end's clock runs ahead): no time
    // has passed yet, rather than a wrapped-around figure.
    if (*row.orderCreated > now)
        return QStringLiteral("00:00");
    return string_helper::getTimeDifference(now, *row.orderCreated, false);
}

void TableListModel::setTables(const std::optional<std::vector<TableModel>> &tables)
{
    std::vector<Row> next;
    if (tables) {
        next.reserve(tables->size());
        for (const auto &table : *tables)
            next.push_back(rowOf(table));
    }
    replaceRows(m_rows, std::move(next), [](const Row &r) { return r.tableId; });
}

QVariant TableListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    const Row &row = m_rows[static_cast<std::size_t>(index.row())];
    switch (role) {
    case TableIdRole: return row.tableId;
    case CategoryIdRole: return row.categoryId;
    case NameRole: return row.name;
    case HasTempNameRole: return row.hasTempName;
    case IsFreeRole: return row.isFree;
    case ColorRole: return row.color;
    case IsDarkRole: return row.isDark;
    case ElapsedRole: return elapsedText(row);
    case CourseRole: return row.course;
    case AmountRole: return row.amount;
    default: return {};
    }
}

QHash<int, QByteArray> TableListModel::roleNames() const
{
    return {{TableIdRole, "tableId"},   {CategoryIdRole, "categoryId"}, {NameRole, "name"},
            {HasTempNameRole, "hasTempName"}, {IsFreeRole, "isFree"}, {ColorRole, "color"},
            {IsDarkRole, "isDark"},     {ElapsedRole, "elapsed"},       {CourseRole, "course"},
            {AmountRole, "amount"}};
}
