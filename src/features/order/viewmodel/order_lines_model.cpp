/*
 * Keeps a Qt list model in step with the order store's shown lines. Signals from the stores and
 * the language notifier lead to refresh, which rebuilds the wanted rows and brings m_rows to them,
 * to refreshSelection, which rewrites only the ticks, or to refreshProducts, which has views ask
 * for the products again. rowCount and data answer from m_rows, so rows come and go only between
 * the matching begin and end calls, and a rewritten row is followed by dataChanged.
 */
#include "features/order/viewmodel/order_lines_model.h"

#include "core/helpers/string_helper.h"
#include "core/init/di/locator.h"
#include "core/localization/lang.h"
#include "features/app/viewmodel/app_store.h"
#include "features/order/viewmodel/order_line_grouping_rules.h"
#include "features/order/viewmodel/order_line_display_rules.h"
#include "features/order/viewmodel/order_page_rules.h"
#include "features/order/viewmodel/order_store.h"
#include "features/product_categories/viewmodel/product_category_store.h"

#include <QHash>
#include <QSet>

namespace {

OrderViewModel &orders() { return Locator::get<OrderViewModel>(); }
ProductCategoryViewModel &catalogue() { return Locator::get<ProductCategoryViewModel>(); }
AppViewModel &app() { return Locator::get<AppViewModel>(); }

QString choiceText(const QString &choice)
{
    const Lang lang = Lang::current();
    if (choice == QLatin1String("time"))
        return lang.sorting_time();
    if (choice == QLatin1String("plate"))
        return lang.sorting_plate();
    if (choice == QLatin1String("tag"))
        return lang.sorting_tag();
    if (choice == QLatin1String("status"))
        return lang.sorting_status();
    return lang.sorting_order();
}

} // namespace

OrderLinesModel::OrderLinesModel(QObject *parent) : QAbstractListModel(parent)
{
    connect(&orders(), &OrderViewModel::orderProductsChanged, this, &OrderLinesModel::refresh);
    connect(&orders(), &OrderViewModel::selectedCartItemsChanged, this, &OrderLinesModel::refreshSelection);
    connect(&catalogue(), &ProductCategoryViewModel::productListChanged, this, &OrderLinesModel::refreshProducts);
    // Headings are the branch's course names and our own texts, in the current language.
    connect(&app(), &AppViewModel::initialDataChanged, this, &OrderLinesModel::refresh);
    connect(&app(), &AppViewModel::defaultLanguageChanged, this, &OrderLinesModel::refresh);
    // The choices keep their values when the language changes, so refresh may see no difference in
    // m_choices; the signal is sent here because the texts that sortChoices builds are new.
    connect(LangNotifier::instance(), &LangNotifier::languageChanged, this, [this] {
        refresh();
        Q_EMIT sortChoicesChanged();
    });
    // The store may hold lines already, and without this the list would stay empty until the next
    // signal.
    refresh();
}

int OrderLinesModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

QVariant OrderLinesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_rows.size()))
        return {};
    const Row &row = m_rows[std::size_t(index.row())];
    switch (role) {
    case LineRole:
        return QVariant::fromValue(row.line);
    case ProductRole: {
        // Looked up at each read and not stored in the row, so a new catalogue needs only the
        // dataChanged of refreshProducts.
        const CatalogueProductModel *product = row.line.productId ? catalogue().productById(*row.line.productId) : nullptr;
        return product ? QVariant::fromValue(*product) : QVariant();
    }
    case GroupTitleRole:
        return row.heading;
    case DensityRole:
        return order_line_display::density(row.line);
    case CartIdRole:
        return row.line.cartId.value_or(QString());
    case StatusRole:
        return row.line.orderProductStatus.value_or(-1);
    case SelectedRole:
        return row.selected;
    default:
        return {};
    }
}

QHash<int, QByteArray> OrderLinesModel::roleNames() const
{
    return {{LineRole, "line"},         {ProductRole, "product"}, {GroupTitleRole, "groupTitle"}, {DensityRole, "density"},
            {CartIdRole, "cartId"},     {StatusRole, "status"},   {SelectedRole, "selected"}};
}

void OrderLinesModel::setGroupType(const QString &groupType)
{
    if (groupType == m_groupType)
        return;
    // Set before refresh, since buildRows reads it. Listeners of groupTypeChanged still find the
    // rows in the old order.
    m_groupType = groupType;
    Q_EMIT groupTypeChanged();
    refresh();
}

QVariantList OrderLinesModel::sortChoices() const
{
    QVariantList choices;
    for (const QString &choice : m_choices)
        choices.append(QVariantMap{{QStringLiteral("value"), choice}, {QStringLiteral("text"), choiceText(choice)}});
    return choices;
}

bool OrderLinesModel::productsLoaded() const { return catalogue().productList().has_value(); }

QVariant OrderLinesModel::lineAt(int row) const
{
    return row >= 0 && row < int(m_rows.size()) ? QVariant::fromValue(m_rows[std::size_t(row)].line) : QVariant();
}

QStringList OrderLinesModel::selectedCartIds() const
{
    QStringList ids;
    for (const Row &row : m_rows) {
        if (row.selected && row.line.cartId)
            ids.append(*row.line.cartId);
    }
    return ids;
}

std::vector<OrderLinesModel::Row> OrderLinesModel::buildRows() const
{
    const std::vector<OrderProductModel> &lines = orders().orderProducts();
    const order_grouping::Grouping grouping = order_grouping::groupingOf(m_groupType);
    const std::vector<std::uint32_t> positions = order_grouping::displayOrder(lines, grouping);
    const std::optional<InitialDataModel> &initialData = app().initialData();
    // A named vector lets `courses` refer to either list; a temporary in the conditional would
    // make it copy the branch's courses.
    const std::vector<PlateOrdersModel> noCourses;
    const std::vector<PlateOrdersModel> &courses = initialData && initialData->plateOrders ? *initialData->plateOrders : noCourses;
    const std::vector<QString> headings = order_grouping::headings(lines, positions, grouping, courses);
    const QStringList &selected = orders().selectedCartItems();

    std::vector<Row> rows;
    rows.reserve(positions.size());
    QHash<QString, int> seen;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const OrderProductModel &line = lines[positions[i]];
        const QString cartId = line.cartId.value_or(QString());
        // A cart id seen twice (or none) still names one row each.
        const int occurrence = seen[cartId]++;
        // Cart ids a, a, b give the keys a, a#1, b, and two lines without an id give an empty key
        // and #1. The numbers follow the display order, so twins may swap keys when the grouping
        // changes.
        QString key = occurrence ? cartId + QLatin1Char('#') + QString::number(occurrence) : cartId;
        const QString heading = headings[i].isEmpty() ? QString() : string_helper::sanitizeUppercase(headings[i]);
        rows.push_back(Row{std::move(key), line, heading, line.cartId && selected.contains(*line.cartId)});
    }
    return rows;
}

// Removes first, then inserts, then rewrites in place, matching rows by key. From a, b, c to a, c,
// d it removes row 1, inserts d at row 2 and rewrites a or c only if its line, heading or tick
// differs. A new order is not announced as moves: the places are filled with other contents.
void OrderLinesModel::refresh()
{
    std::vector<Row> next = buildRows();
    const int countBefore = count();

    QSet<QString> nextKeys;
    for (const Row &row : next)
        nextKeys.insert(row.key);
    // Goes backwards, so that a removal leaves the indexes still to be visited valid. A run goes
    // out as one removal: when only a and d stay of a, b, c, d, last is 2, i drops to 1 and rows 1
    // to 2 go.
    for (int i = int(m_rows.size()) - 1; i >= 0; --i) {
        if (nextKeys.contains(m_rows[std::size_t(i)].key))
            continue;
        const int last = i;
        while (i > 0 && !nextKeys.contains(m_rows[std::size_t(i - 1)].key))
            --i;
        beginRemoveRows(QModelIndex(), i, last);
        m_rows.erase(m_rows.begin() + i, m_rows.begin() + last + 1);
        endRemoveRows();
    }

    QSet<QString> keptKeys;
    for (const Row &row : m_rows)
        keptKeys.insert(row.key);
    // At each i the list already holds at least i rows, the new ones before i plus every row that
    // stays, so i is a valid place to insert. Kept rows may still be in the old order: c, a on the
    // way to a, n, c becomes c, n, a, and the last pass sets it right.
    for (std::size_t i = 0; i < next.size(); ++i) {
        if (keptKeys.contains(next[i].key))
            continue;
        std::size_t last = i;
        while (last + 1 < next.size() && !keptKeys.contains(next[last + 1].key))
            ++last;
        beginInsertRows(QModelIndex(), int(i), int(last));
        m_rows.insert(m_rows.begin() + std::ptrdiff_t(i), next.begin() + std::ptrdiff_t(i), next.begin() + std::ptrdiff_t(last) + 1);
        endInsertRows();
        i = last;
    }

    // Same rows now; those that differ (changed lines, a new order, new headings) in place.
    for (std::size_t i = 0; i < next.size(); ++i) {
        if (m_rows[i] == next[i])
            continue;
        std::size_t last = i;
        while (last + 1 < next.size() && !(m_rows[last + 1] == next[last + 1]))
            ++last;
        // An entry of `next` is not read again once moved from, as the outer loop goes on after
        // `last`.
        for (std::size_t j = i; j <= last; ++j)
            m_rows[j] = std::move(next[j]);
        Q_EMIT dataChanged(index(int(i)), index(int(last)));
        i = last;
    }

    // One line gone and one come leaves the count alike and sends no signal.
    if (count() != countBefore)
        Q_EMIT countChanged();
    const QString action = order_page::barActionName(order_page::barAction(orders().orderProducts()));
    if (action != m_barAction) {
        m_barAction = action;
        Q_EMIT barActionChanged();
    }
    const QStringList choices = order_grouping::sortChoices(orders().orderProducts(), m_groupType);
    if (choices != m_choices) {
        m_choices = choices;
        Q_EMIT sortChoicesChanged();
    }
    // The rows carry their ticks from buildRows already; this call brings the tick count up to
    // date, which changes when a ticked line goes.
    refreshSelection();
}

void OrderLinesModel::refreshSelection()
{
    const QStringList &selected = orders().selectedCartItems();
    int ticked = 0;
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        Row &row = m_rows[i];
        const bool now = row.line.cartId && selected.contains(*row.line.cartId);
        // Counts rows, not ids: two rows that share a ticked cart id add 2.
        ticked += now ? 1 : 0;
        if (now == row.selected)
            continue;
        row.selected = now;
        Q_EMIT dataChanged(index(int(i)), index(int(i)), {SelectedRole});
    }
    if (ticked != m_selectedCount) {
        m_selectedCount = ticked;
        Q_EMIT selectedCountChanged();
    }
}

void OrderLinesModel::refreshProducts()
{
    // An empty list has no first or last row to name, yet productsLoaded may have changed all the
    // same.
    if (!m_rows.empty())
        Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1), {ProductRole});
    Q_EMIT productsLoadedChanged();
}
