#pragma once
// Choosing single units of the sent lines of the selected table's dine-in order, as the split
// sheet and the partial-payment chooser do. A line of quantity n offers n units; each is chosen on
// its own, or all of a line's units at once.
//
// A chosen unit is a row key and the line's back-end id. The row key of a line of quantity 1 is
// its position in the offered list ("3"); a unit of a line of quantity 2 or more adds "-" and the
// unit's number from 0 ("3-0", "3-1"). A line with k chosen units has k entries with its id, so the
// entries, in the order chosen, are what the split sends (one id per unit) and what the partial
// payment pays ({id, 1} per unit).
#include "core/models/order/order_model.h"
#include "core/models/product_categories/catalogue_product_model.h"

#include <QAbstractListModel>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

struct SelectedModel {
    QString rowId;
    QString id;  // the order line's back-end id (not its cart id)

    bool operator==(const SelectedModel &) const = default;
};

namespace unit_selection {

QString rowId(int position, int quantity, int unit);
// How many entries carry `lineId`.
int chosenOf(const std::vector<SelectedModel> &selected, const QString &lineId);
// The share of the line's units that are chosen, 0.0 to 1.0 (0.0 for a quantity below 1).
double getTotalSelected(const std::vector<SelectedModel> &selected, const QString &lineId, int quantity);
// One unit toggled: its entry removed (the others keep their order), or appended at the end.
std::vector<SelectedModel> selectItems(std::vector<SelectedModel> selected, const QString &lineId, const QString &rowId);
// All units of a line at once: a line with no entry gets one per unit, appended in unit order; a
// line with any entry loses them all (a partly chosen line is cleared, not completed).
std::vector<SelectedModel> toggleChildren(std::vector<SelectedModel> selected, const QString &lineId, int position,
                                          int quantity);
// The lines offered: those of `order` that were sent (status 3), in their order.
std::vector<OrderProductModel> sentLines(const std::optional<OrderModel> &order);
// The units of those lines.
int sentUnits(const std::optional<OrderModel> &order);

} // namespace unit_selection

// The offered lines with their chosen units, as a list model for the picker's rows. Its owner
// (a sheet) makes it at opening and calls takeSentLines(); every tap goes through the tap
// functions. Rows change in place, so the list keeps its scroll position.
class UnitPicker : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT

    // The number of chosen units.
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY selectionChanged)
    // The units of the sent lines of the selected table as the table store holds it now (not the
    // lines taken at opening): it follows a reload while the sheet is open.
    Q_PROPERTY(int totalProducts READ totalProducts NOTIFY totalProductsChanged)
    // The position of the line whose units are listed below it; undefined when none is.
    Q_PROPERTY(QVariant expand READ expandForQml NOTIFY selectionChanged)

public:
    enum Role {
        PositionRole = Qt::UserRole + 1,
        LineIdRole,
        QuantityRole,
        ChosenRole,       // units chosen
        PrefixRole,       // "k/q " before the product name
        ShareRole,        // chosen share of the units
        AllChosenRole,
        HasCheckBoxRole,  // quantity above 1
        ExpandedRole,
        NameRole,         // the catalogue product's first name, or a placeholder
        ItemRole,         // the orderProductModel
        ProductRole,      // the catalogueProductModel, undefined when the catalogue lacks it
        UnitsRole,        // for the opened line: [{unit (from 1), label, chosen}]
        OrderTypeNameRole,  // the line's order type in the current language, "" when unknown
    };
    Q_ENUM(Role)

    explicit UnitPicker(QObject *parent = nullptr);

    // Takes the sent lines of the selected table's dine-in order and their catalogue products,
    // with nothing chosen and no line opened.
    Q_INVOKABLE void takeSentLines();
    // The same with lines and products of the caller's (tests; a product may be none).
    void setLines(std::vector<OrderProductModel> lines, std::vector<std::optional<CatalogueProductModel>> products);

    // A tap on a line's tile: a line of quantity 1 toggles its unit; a longer line opens its unit
    // list, or closes it when it is the opened one.
    Q_INVOKABLE void tapLine(int position);
    // A tap on the unit `unit` (from 0) of the opened line.
    Q_INVOKABLE void tapUnit(int position, int unit);
    // The check box of a line of quantity 2 or more.
    Q_INVOKABLE void tapCheckBox(int position);
    // Drops the chosen units and closes the opened line.
    Q_INVOKABLE void clear();

    // One line id per chosen unit, in the order chosen.
    Q_INVOKABLE QStringList lineIds() const;
    // One {orderProductId, quantity: 1} per chosen unit, in the order chosen.
    Q_INVOKABLE QVariantList partialUnits() const;

    const std::vector<SelectedModel> &selected() const { return m_selected; }
    std::optional<int> expand() const { return m_expand; }
    int selectedCount() const { return int(m_selected.size()); }
    int totalProducts() const;
    QVariant expandForQml() const { return m_expand ? QVariant(*m_expand) : QVariant(); }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void selectionChanged();
    void totalProductsChanged();

private:
    void setSelection(std::vector<SelectedModel> selected, std::optional<int> expand);
    QString lineId(int position) const;
    int quantity(int position) const;
    QString productName(int position) const;
    bool choosable(int position) const;

    std::vector<OrderProductModel> m_lines;
    std::vector<std::optional<CatalogueProductModel>> m_products;
    std::vector<SelectedModel> m_selected;
    std::optional<int> m_expand;
};
