/*
 * Offers the catalogue store's categories and products to QML as two flat list models. Neither
 * copies records: their rows are pointers into the store's own lists, so each model rebuilds when
 * the store reports a changed list. Changes to language, display settings, selection or tapped
 * colour keep the rows and only announce the affected roles. Tapping a category goes through
 * choose, which updates the category and table stores; their signals then bring the new state back
 * to both grids.
 */
#include "features/product_categories/viewmodel/catalogue_grid_model.h"

#include "core/helpers/async.h"
#include "core/helpers/string_helper.h"
#include "core/init/di/locator.h"
#include "core/localization/lang.h"
#include "features/app/viewmodel/app_store.h"
#include "features/product_categories/viewmodel/product_category_store.h"
#include "features/table_categories/viewmodel/table_category_store.h"

namespace {

// Empty text counts as not set, so an empty colour falls through to the next candidate instead of
// ending the search.
bool isSet(const std::optional<QString> &text) { return text && !text->isEmpty(); }

// What every tile's name and colour follow besides its own record: the language (also through the
// chosen language of the app store) and the display settings.
template <class Model, class Refresh>
void followTileSettings(Model *model, Refresh refresh)
{
    // The model is the context object of the connections, so they end with it and the refresh is
    // never called on a destroyed model.
    auto &app = Locator::get<AppViewModel>();
    QObject::connect(&app, &AppViewModel::preferencesChanged, model, refresh);
    QObject::connect(&app, &AppViewModel::defaultLanguageChanged, model, refresh);
    QObject::connect(&app, &AppViewModel::initialDataChanged, model, refresh);
    QObject::connect(LangNotifier::instance(), &LangNotifier::languageChanged, model, refresh);
}

} // namespace

namespace catalogue_tiles {

// The product's category colour comes first, then the tapped category's, then the product's own.
// With an empty category colour, "#112233" tapped and "#445566" on the product, the tile is
// "#112233". No colour at all gives nullopt.
std::optional<QString> productTileColor(const CatalogueProductModel &product,
                                        const std::optional<QString> &tappedCategoryColor)
{
    if (isSet(product.productCategoryColor))
        return product.productCategoryColor;
    if (isSet(tappedCategoryColor))
        return tappedCategoryColor;
    if (isSet(product.color))
        return product.color;
    return std::nullopt;
}

QString tileName(const std::optional<TextList> &texts, bool upperCase)
{
    if (!texts)
        return QString();
    // Both the entry and its text may be missing; either way the tile has an empty name.
    const auto entry = string_helper::getText(*texts);
    const QString name = entry && entry->text ? *entry->text : QString();
    return upperCase ? string_helper::sanitizeUppercase(name) : name;
}

QColor nameColorOn(const QString &hexColor)
{
    return string_helper::isDark(hexColor) ? QColor(Qt::white) : QColor(Qt::black);
}

} // namespace catalogue_tiles

// ---- categories ------------------------------------------------------------------------------

CategoryGridModel::CategoryGridModel(QObject *parent) : QAbstractListModel(parent)
{
    auto &store = Locator::get<ProductCategoryViewModel>();
    connect(&store, &ProductCategoryViewModel::productCategoriesChanged, this, &CategoryGridModel::rebuild);
    // Selection moves without a model reset, so the view keeps its delegates and only reads the
    // selected role again.
    connect(&store, &ProductCategoryViewModel::selectedProductCategoryChanged, this, [this] {
        refreshRoles({SelectedRole});
        Q_EMIT selectedChanged();
    });
    followTileSettings(this, [this] { refreshRoles({NameRole}); });
    // The signals only report later changes, so what the store already holds has to be read once
    // here.
    rebuild();
}

// A flat list has no children, so a valid parent must report 0 rows, as Qt's item models expect.
int CategoryGridModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : count(); }

QHash<int, QByteArray> CategoryGridModel::roleNames() const
{
    // QML delegates bind to these names, so renaming one here breaks the bindings that use it.
    return {{CategoryIdRole, "categoryId"}, {NameRole, "name"},           {HexColorRole, "hexColor"},
            {TileColorRole, "tileColor"},   {NameColorRole, "nameColor"}, {SelectedRole, "selected"}};
}

QVariant CategoryGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    const ProductCategoryModel &category = *m_rows[size_t(index.row())];
    const QString hex = category.color.value_or(QString());
    switch (role) {
    case CategoryIdRole:
        return category.id.value_or(QString());
    case NameRole:
        return catalogue_tiles::tileName(
            category.text, Locator::get<AppViewModel>().preferences().categoryIsUppercase.value_or(false));
    case HexColorRole:
        return hex;
    case TileColorRole:
        // A category without a colour gives an invalid QColor, which lets the reader tell "none"
        // from a real colour.
        return hex.isEmpty() ? QColor() : string_helper::colorFromHex(hex);
    case NameColorRole:
        return catalogue_tiles::nameColorOn(hex);
    case SelectedRole: {
        const auto &selected = Locator::get<ProductCategoryViewModel>().selectedProductCategory();
        // The has_value test matters: two empty optionals compare equal, so without it a category
        // lacking an id would look selected whenever nothing is.
        return selected.has_value() && category.id == selected;
    }
    default:
        return {};
    }
}

QString CategoryGridModel::selectedFirstText() const
{
    const auto &selected = Locator::get<ProductCategoryViewModel>().selectedProductCategory();
    if (!selected)
        return QString();
    for (const ProductCategoryModel *category : m_rows) {
        // Takes the first entry of the text list whatever its language, unlike the name role,
        // which goes through getText. An empty list or a missing text gives an empty string.
        if (category->id == selected)
            return category->text && !category->text->empty() ? category->text->front().text.value_or(QString()) : QString();
    }
    return QString();
}

void CategoryGridModel::choose(int row)
{
    if (row < 0 || row >= count())
        return;
    const ProductCategoryModel &category = *m_rows[size_t(row)];
    // Id and colour are copied before the stores are called. The category is a reference into the
    // store's list, and would dangle if a call led to that list being replaced.
    const QString id = category.id.value_or(QString());
    const std::optional<QString> color = category.color;
    startDetached(Locator::get<ProductCategoryViewModel>().setSelectedProductCategory(id));
    // A category without a colour passes an invalid QVariant, so the colour of the one tapped
    // before does not linger.
    Locator::get<TableCategoryViewModel>().setSelectedCategoryColor(color ? QVariant(*color) : QVariant());
}

// The old row pointers may refer to a list that has already been replaced, so they are dropped
// here without being read. The reset tells views to forget their indexes along with them.
void CategoryGridModel::rebuild()
{
    const int before = count();
    beginResetModel();
    m_rows.clear();
    for (const auto &category : Locator::get<ProductCategoryViewModel>().productCategories())
        m_rows.push_back(&category);
    endResetModel();
    if (count() != before)
        Q_EMIT countChanged();
    // Sent even if the count and the selected id are unchanged, because selectedFirstText may read
    // differently from the new records.
    Q_EMIT selectedChanged();
}

void CategoryGridModel::refreshRoles(const QList<int> &roles)
{
    // With no rows, index(0) and index(-1) would be invalid, and there is nothing to announce.
    if (count() > 0)
        Q_EMIT dataChanged(index(0), index(count() - 1), roles);
}

// ---- products --------------------------------------------------------------------------------

ProductGridModel::ProductGridModel(QObject *parent) : QAbstractListModel(parent)
{
    auto &store = Locator::get<ProductCategoryViewModel>();
    // The rows come from one of two lists, chosen by the searching flag, so a change of the flag
    // or of either list calls for a rebuild.
    connect(&store, &ProductCategoryViewModel::isSearchingChanged, this, &ProductGridModel::rebuild);
    connect(&store, &ProductCategoryViewModel::searchResultsChanged, this, &ProductGridModel::rebuild);
    connect(&store, &ProductCategoryViewModel::selectedProductCategoryProductsChanged, this, &ProductGridModel::rebuild);
    // The tapped category's colour is one of the fallbacks in productTileColor. A change can alter
    // all three colour roles but not which products are shown.
    connect(&Locator::get<TableCategoryViewModel>(), &TableCategoryViewModel::selectedCategoryColorChanged, this,
            [this] { refreshRoles({HexColorRole, TileColorRole, NameColorRole}); });
    followTileSettings(this, [this] { refreshRoles({NameRole}); });
    rebuild();
}

int ProductGridModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : count(); }

QHash<int, QByteArray> ProductGridModel::roleNames() const
{
    return {{ProductIdRole, "productId"},
            {NameRole, "name"},
            {HexColorRole, "hexColor"},
            {TileColorRole, "tileColor"},
            {NameColorRole, "nameColor"}};
}

QVariant ProductGridModel::data(const QModelIndex &index, int role) const
{
    const CatalogueProductModel *product = index.isValid() ? productAt(index.row()) : nullptr;
    if (!product)
        return {};
    if (role == ProductIdRole)
        return product->id.value_or(QString());
    if (role == NameRole)
        return catalogue_tiles::tileName(product->text,
                                         Locator::get<AppViewModel>().preferences().productIsUppercase.value_or(false));
    // Resolved only after the id and name roles have returned, since they do not need it. The
    // three colour roles share this one value, so tile and name colour always agree.
    const QString hex =
        catalogue_tiles::productTileColor(*product, Locator::get<TableCategoryViewModel>().selectedCategoryColor())
            .value_or(QString());
    switch (role) {
    case HexColorRole:
        return hex;
    case TileColorRole:
        return hex.isEmpty() ? QColor() : string_helper::colorFromHex(hex);
    case NameColorRole:
        return catalogue_tiles::nameColorOn(hex);
    default:
        return {};
    }
}

QString ProductGridModel::productIdAt(int row) const
{
    const CatalogueProductModel *product = productAt(row);
    return product ? product->id.value_or(QString()) : QString();
}

const CatalogueProductModel *ProductGridModel::productAt(int row) const
{
    // The one bounds check for rows: data and productIdAt both rely on getting null for a row
    // outside the list, including negative ones.
    return row >= 0 && row < count() ? m_rows[size_t(row)] : nullptr;
}

void ProductGridModel::rebuild()
{
    const auto &store = Locator::get<ProductCategoryViewModel>();
    // This has to refer to the store's own list and not to a copy, since the addresses of its
    // elements are kept in the rows after this function returns. An absent list leaves the grid
    // empty.
    const auto &shown = store.isSearching() ? store.searchResults() : store.selectedProductCategoryProducts();
    const int before = count();
    beginResetModel();
    m_rows.clear();
    if (shown) {
        m_rows.reserve(shown->size());
        for (const auto &product : *shown)
            m_rows.push_back(&product);
    }
    endResetModel();
    // Compared with the count taken before the reset, so replacing the rows by equally many sends
    // no count change.
    if (count() != before)
        Q_EMIT countChanged();
}

void ProductGridModel::refreshRoles(const QList<int> &roles)
{
    // The range from the first to the last row exists only when there are rows.
    if (count() > 0)
        Q_EMIT dataChanged(index(0), index(count() - 1), roles);
}
