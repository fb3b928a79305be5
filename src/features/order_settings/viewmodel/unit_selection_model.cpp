/*
 * Turns sent order lines into list rows and keeps the chosen units as one flat list of entries;
 * counts, shares, check marks and the outgoing ids are worked out from that list on request.
 * takeSentLines() copies lines and catalogue products into setLines(), which resets the model and
 * the choice. After that a tap is checked against its line, a unit_selection function computes a
 * new entry list, and setSelection() stores it and signals. Row keys contain positions, so they
 * hold only until the next setLines(). totalProducts() reads the table store instead and can
 * differ from the rows shown.
 */
#include "features/order_settings/viewmodel/unit_selection_model.h"

#include "core/helpers/record_text.h"
#include "core/init/di/locator.h"
#include "core/localization/lang.h"
#include "features/app/viewmodel/app_store.h"
#include "features/product_categories/viewmodel/product_category_store.h"
#include "features/table_categories/viewmodel/table_category_store.h"

#include <algorithm>

namespace unit_selection {

QString rowId(int position, int quantity, int unit)
{
    // A quantity below 2 ignores `unit`: rowId(3, 1, 0) is "3", rowId(3, 2, 1) is "3-1".
    // toggleChildren() builds the second form itself, so both must change together.
    return quantity < 2 ? QString::number(position) : QStringLiteral("%1-%2").arg(position).arg(unit);
}

int chosenOf(const std::vector<SelectedModel> &selected, const QString &lineId)
{
    return int(std::count_if(selected.begin(), selected.end(), [&](const SelectedModel &entry) { return entry.id == lineId; }));
}

double getTotalSelected(const std::vector<SelectedModel> &selected, const QString &lineId, int quantity)
{
    // The quantity test keeps 0 out of the divisor, and the casts avoid integer division: 1 of 4
    // units gives 0.25, not 0.
    return quantity < 1 ? 0.0 : double(chosenOf(selected, lineId)) / double(quantity);
}

std::vector<SelectedModel> selectItems(std::vector<SelectedModel> selected, const QString &lineId, const QString &rowId)
{
    // Matching goes by row key alone; `lineId` matters only for a new entry, where it ties the
    // unit to its order line.
    const auto matches = [&](const SelectedModel &entry) { return entry.rowId == rowId; };
    if (std::any_of(selected.begin(), selected.end(), matches)) {
        std::erase_if(selected, matches);
        return selected;
    }
    selected.push_back({rowId, lineId});
    return selected;
}

std::vector<SelectedModel> toggleChildren(std::vector<SelectedModel> selected, const QString &lineId, int position,
                                          int quantity)
{
    // With quantity 3 at position 2 and only "2-1" chosen, the first call removes that entry and
    // the second appends "2-0", "2-1" and "2-2".
    if (chosenOf(selected, lineId) > 0) {
        std::erase_if(selected, [&](const SelectedModel &entry) { return entry.id == lineId; });
        return selected;
    }
    // Expects a quantity of at least 2, which tapCheckBox() ensures. For quantity 1 this would
    // write "3-0", while rowId() gives "3" for the same unit, so a later tap on the line would add
    // a second entry instead of removing the first.
    for (int unit = 0; unit < quantity; ++unit)
        selected.push_back({QStringLiteral("%1-%2").arg(position).arg(unit), lineId});
    return selected;
}

std::vector<OrderProductModel> sentLines(const std::optional<OrderModel> &order)
{
    std::vector<OrderProductModel> lines;
    if (!order || !order->orderProducts)
        return lines;
    for (const auto &line : *order->orderProducts) {
        if (line.orderProductStatus == order_product_status::sent)
            lines.push_back(line);
    }
    return lines;
}

int sentUnits(const std::optional<OrderModel> &order)
{
    // A missing or negative quantity counts as 0: quantities 2, none and -1 add up to 2.
    int units = 0;
    for (const auto &line : sentLines(order))
        units += std::max(0, line.quantity.value_or(0));
    return units;
}

} // namespace unit_selection

namespace {
QString orderTypeName(const std::optional<QString> &orderTypeId)
{
    // An absent id, initial data not yet there and an id that no type carries all end in the same
    // empty string.
    const auto &data = Locator::get<AppViewModel>().initialData();
    if (!orderTypeId || !data || !data->orderTypes)
        return QString();
    for (const auto &type : *data->orderTypes) {
        if (type.id == orderTypeId)
            return string_helper::getLangText(type.text.value_or(LanguageTexts{}));
    }
    return QString();
}
} // namespace

UnitPicker::UnitPicker(QObject *parent) : QAbstractListModel(parent)
{
    // Without a locator the picker still works on lines given to setLines(); totalProducts() then
    // stays 0. With one, the store's signal is passed straight on, so bindings read the total
    // again after the table data changes.
    if (Locator::isSetUp()) {
        connect(&Locator::get<TableCategoryViewModel>(), &TableCategoryViewModel::selectedTableDataChanged, this,
                &UnitPicker::totalProductsChanged);
    }
}

void UnitPicker::takeSentLines()
{
    const auto &table = Locator::get<TableCategoryViewModel>().selectedTableData();
    std::vector<OrderProductModel> lines = unit_selection::sentLines(table ? table->dineInOrder : std::nullopt);
    const auto &catalogue = Locator::get<ProductCategoryViewModel>();
    std::vector<std::optional<CatalogueProductModel>> products;
    products.reserve(lines.size());
    // One product entry is pushed per line, an empty one where the catalogue has no match, because
    // lines and products are paired by index.
    for (const auto &line : lines) {
        const CatalogueProductModel *product = line.productId ? catalogue.productById(*line.productId) : nullptr;
        products.push_back(product ? std::optional(*product) : std::nullopt);
    }
    setLines(std::move(lines), std::move(products));
}

void UnitPicker::setLines(std::vector<OrderProductModel> lines, std::vector<std::optional<CatalogueProductModel>> products)
{
    // Pads a short list with empty products and cuts a long one, so that an index valid in m_lines
    // is also valid in m_products.
    products.resize(lines.size());
    beginResetModel();
    m_lines = std::move(lines);
    m_products = std::move(products);
    // The old choice must go with the old lines: a kept key "2-0" would now point at whatever line
    // sits at position 2.
    m_selected.clear();
    m_expand.reset();
    endResetModel();
    Q_EMIT selectionChanged();
    Q_EMIT totalProductsChanged();
}

// Does not check `position`; callers do so first, through choosable() or the row test in data().
QString UnitPicker::lineId(int position) const { return m_lines[std::size_t(position)].id.value_or(QString()); }

int UnitPicker::quantity(int position) const { return std::max(0, m_lines[std::size_t(position)].quantity.value_or(0)); }

// A line without a back-end id or without units offers nothing to choose: its units could be
// neither sent nor paid.
bool UnitPicker::choosable(int position) const
{
    // The range tests come first, since lineId() and quantity() index the vector unchecked.
    return position >= 0 && position < rowCount() && !lineId(position).isEmpty() && quantity(position) > 0;
}

QString UnitPicker::productName(int position) const
{
    const auto &product = m_products[std::size_t(position)];
    const QString name = product ? string_helper::firstText(product->text) : QString();
    return name.isEmpty() ? Lang::current().product_unknown() : name;
}

void UnitPicker::setSelection(std::vector<SelectedModel> selected, std::optional<int> expand)
{
    // A call that changes nothing, such as clear() on an empty choice, emits no signal.
    if (selected == m_selected && expand == m_expand)
        return;
    // All rows are announced below, because opening one line while another is open changes two
    // rows at once.
    m_selected = std::move(selected);
    m_expand = expand;
    // In place, so the list keeps its scroll position.
    if (!m_lines.empty())
        Q_EMIT dataChanged(index(0), index(rowCount() - 1));
    Q_EMIT selectionChanged();
}

void UnitPicker::tapLine(int position)
{
    if (!choosable(position))
        return;
    // choosable() has ruled out 0, so the quantity is exactly 1 here and the key is the bare
    // position.
    if (quantity(position) < 2) {
        setSelection(unit_selection::selectItems(m_selected, lineId(position), unit_selection::rowId(position, 1, 0)), m_expand);
        return;
    }
    setSelection(m_selected, m_expand == position ? std::nullopt : std::optional(position));
}

void UnitPicker::tapUnit(int position, int unit)
{
    // Units run from 0 to quantity - 1. The key is built from the line's real quantity, so it
    // matches the keys of toggleChildren() and UnitsRole.
    if (!choosable(position) || unit < 0 || unit >= quantity(position))
        return;
    setSelection(unit_selection::selectItems(m_selected, lineId(position), unit_selection::rowId(position, quantity(position), unit)),
                 m_expand);
}

void UnitPicker::tapCheckBox(int position)
{
    if (!choosable(position) || quantity(position) < 2)
        return;
    setSelection(unit_selection::toggleChildren(m_selected, lineId(position), position, quantity(position)), m_expand);
}

void UnitPicker::clear() { setSelection({}, std::nullopt); }

QStringList UnitPicker::lineIds() const
{
    // Ids repeat on purpose: two units of line A, then one of B, give A, A, B.
    QStringList ids;
    for (const auto &entry : m_selected)
        ids.append(entry.id);
    return ids;
}

QVariantList UnitPicker::partialUnits() const
{
    // Units of one line are not merged: two chosen units give two maps of quantity 1, not one of
    // quantity 2.
    QVariantList units;
    for (const auto &entry : m_selected)
        units.append(QVariantMap{{QStringLiteral("orderProductId"), entry.id}, {QStringLiteral("quantity"), 1}});
    return units;
}

int UnitPicker::totalProducts() const
{
    if (!Locator::isSetUp())
        return 0;
    const auto &table = Locator::get<TableCategoryViewModel>().selectedTableData();
    return table ? unit_selection::sentUnits(table->dineInOrder) : 0;
}

int UnitPicker::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_lines.size()); }

QVariant UnitPicker::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const int position = index.row();
    const QString id = lineId(position);
    const int units = quantity(position);
    // choosable() refuses lines without an id, so no tap can have chosen a unit of theirs.
    const int chosen = id.isEmpty() ? 0 : unit_selection::chosenOf(m_selected, id);
    switch (role) {
    case PositionRole: return position;
    case LineIdRole: return id;
    case QuantityRole: return units;
    case ChosenRole: return chosen;
    case PrefixRole: return QStringLiteral("%1/%2 ").arg(chosen).arg(units);
    case ShareRole: return id.isEmpty() ? 0.0 : unit_selection::getTotalSelected(m_selected, id, units);
    // Without the first test a line with no units would count as fully chosen, as 0 equals 0.
    case AllChosenRole: return units > 0 && chosen == units;
    case HasCheckBoxRole: return units > 1;
    case ExpandedRole: return m_expand == position;
    case NameRole: return productName(position);
    case ItemRole: return QVariant::fromValue(m_lines[std::size_t(position)]);
    case ProductRole: return ::qml::value(m_products[std::size_t(position)]);
    case OrderTypeNameRole: return orderTypeName(m_lines[std::size_t(position)].orderTypeId);
    case UnitsRole: {
        QVariantList list;
        // Unit rows are built for the opened line alone; the others return an empty list.
        if (m_expand != position)
            return list;
        const QString name = productName(position);
        for (int unit = 0; unit < units; ++unit) {
            // Keys count units from 0, the shown number from 1: unit 0 of a two-unit line at
            // position 3 has key "3-0" and a label starting with "1 - ".
            const QString row = unit_selection::rowId(position, units, unit);
            const bool isChosen = std::any_of(m_selected.begin(), m_selected.end(), [&](const SelectedModel &e) { return e.rowId == row; });
            list.append(QVariantMap{{QStringLiteral("unit"), unit + 1},
                                    {QStringLiteral("label"), QStringLiteral("%1 - %2").arg(unit + 1).arg(name)},
                                    {QStringLiteral("chosen"), isChosen}});
        }
        return list;
    }
    default: return {};
    }
}

QHash<int, QByteArray> UnitPicker::roleNames() const
{
    // QML delegates bind to these names as strings, so renaming one here breaks them without a
    // compile error.
    return {{PositionRole, "position"}, {LineIdRole, "lineId"},       {QuantityRole, "quantity"},
            {ChosenRole, "chosen"},     {PrefixRole, "prefix"},       {ShareRole, "share"},
            {AllChosenRole, "allChosen"}, {HasCheckBoxRole, "hasCheckBox"}, {ExpandedRole, "expanded"},
            {NameRole, "name"},         {ItemRole, "item"},           {ProductRole, "product"},
            {UnitsRole, "units"},       {OrderTypeNameRole, "orderTypeName"}};
}
