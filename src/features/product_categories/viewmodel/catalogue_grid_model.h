#pragma once
// The two grids of the catalogue screens as list models fed from the catalogue store. A grid over
// thousands of products must not turn the whole catalogue into QML values on every change: the
// models keep pointers into the store's own lists and hand QML only the few roles a tile draws,
// for the tiles it asks for.
#include "core/models/product_categories/product_categories_model.h"

#include <QAbstractListModel>
#include <QColor>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

namespace catalogue_tiles {

// The colour of a product tile: the product's category colour, else the colour of the category
// tile tapped last (`tappedCategoryColor`), else the product's own colour; none when all three
// are absent or empty.
std::optional<QString> productTileColor(const CatalogueProductModel &product,
                                        const std::optional<QString> &tappedCategoryColor);

// A tile's name: the text in the current language, upper-cased with accents folded when asked.
QString tileName(const std::optional<TextList> &texts, bool upperCase);

// White on a dark colour, black otherwise.
QColor nameColorOn(const QString &hexColor);

} // namespace catalogue_tiles

// The category tiles: every category of the catalogue in catalogue order.
class CategoryGridModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // The first text of the chosen category (not the current language's), "" when none is chosen.
    Q_PROPERTY(QString selectedFirstText READ selectedFirstText NOTIFY selectedChanged)

public:
    enum Role {
        CategoryIdRole = Qt::UserRole + 1,
        NameRole,        // current language; upper case when the display settings ask
        HexColorRole,    // the category's colour text, "" when none
        TileColorRole,   // that colour as a colour (invalid when none)
        NameColorRole,   // white on a dark tile, black otherwise
        SelectedRole,    // the category whose products are shown
    };

    explicit CategoryGridModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    int count() const { return int(m_rows.size()); }
    QString selectedFirstText() const;

    // The tap on a category tile: shows its products (not awaited) and makes its colour the
    // fall-back colour of the product tiles.
    Q_INVOKABLE void choose(int row);

Q_SIGNALS:
    void countChanged();
    void selectedChanged();

private:
    void rebuild();
    void refreshRoles(const QList<int> &roles);

    std::vector<const ProductCategoryModel *> m_rows;
};

// The product tiles: while a search is active its results, else the products of the chosen
// category; empty when there are none.
class ProductGridModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        ProductIdRole = Qt::UserRole + 1,
        NameRole,       // current language; upper case when the display settings ask
        HexColorRole,   // the tile's colour after the fall-back chain, "" when none
        TileColorRole,  // that colour as a colour (invalid when none)
        NameColorRole,  // white on a dark tile, black otherwise
    };

    explicit ProductGridModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    int count() const { return int(m_rows.size()); }

    Q_INVOKABLE QString productIdAt(int row) const;
    // The product of a row, for the tap flow; null outside the rows.
    const CatalogueProductModel *productAt(int row) const;

Q_SIGNALS:
    void countChanged();

private:
    void rebuild();
    void refreshRoles(const QList<int> &roles);

    std::vector<const CatalogueProductModel *> m_rows;
};
