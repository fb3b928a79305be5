#pragma once
// What an order line's tile shows, worked out in one place: the status block's quantity and font
// size, the tile's density and select-mode opacity, the price texts by mode, the modifier groups
// and the order-type name. The line tiles (ListProduct, ProductTile, ProductTileInner and
// their pieces) only lay these out.
//
// QML (`OrderLineDisplay.priceText(line, AppViewModel.mode, price)`) passes every store value a
// rule depends on, so that a binding re-evaluates when one of them changes.
#include "core/models/initial_data/initial_data_model.h"
#include "core/models/order/order_product_model.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace order_line_display {

// The pixel size of the quantity in the status block: a longer number gets a smaller font so
// that it stays inside the 38-wide block (4 characters 14, 3 characters 16.5, otherwise 18).
double quantityFontSize(const QString &quantityText);
// The quantity as the block shows it ("" for a line without one).
QString quantityText(const OrderProductModel &line);
// 3 for a line with comments, modifiers or a non-empty tag (a taller tile), else 0.
int density(const OrderProductModel &line);
// Outside select mode 1; in select mode 1 only for a selected line that is not paid, else 0.3.
double opacity(bool selectMode, bool selected, const OrderProductModel &line);

// Whether the line's price shows in `mode`: always on a dine-in table, in the takeaway cart
// except while the cart store prices that line (`pricingCartId`), nowhere else (receipts).
bool showsPrice(const OrderProductModel &line, const QString &mode, const std::optional<QString> &pricingCartId);
// The price text: the tile's own quote in "Takeaway"; otherwise the quoted price of an unsent
// line (0 without one), the line total of any other ("" without one).
QString priceText(const OrderProductModel &line, const QString &mode, double ownPrice);
// The struck-through price before discount that follows on a dine-in table, "" when none.
QString priceBeforeDiscountText(const OrderProductModel &line, const QString &mode);

// One text per modifier, in order: "<qualifier> <modifier>" for a qualified one, else the
// modifier; "(n)" added for a quantity above 1; "," after every group but the last. A modifier
// without a name is left out.
QStringList modifierGroups(const OrderProductModel &line);

// The name of the line's order type among the branch's, in the current language; "" when the
// branch has no such order type.
QString orderTypeName(const OrderProductModel &line, const std::optional<InitialDataModel> &initialData);

} // namespace order_line_display

class OrderLineDisplay : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit OrderLineDisplay(QObject *parent = nullptr);

    // `line` is an orderProductModel; anything else counts as a line without fields.
    Q_INVOKABLE double quantityFontSize(const QVariant &line) const;
    Q_INVOKABLE QString quantityText(const QVariant &line) const;
    Q_INVOKABLE int density(const QVariant &line) const;
    Q_INVOKABLE double opacity(bool selectMode, bool selected, const QVariant &line) const;
    Q_INVOKABLE bool showsPrice(const QVariant &line, const QString &mode, const QVariant &pricingCartId) const;
    Q_INVOKABLE QString priceText(const QVariant &line, const QString &mode, double ownPrice) const;
    Q_INVOKABLE QString priceBeforeDiscountText(const QVariant &line, const QString &mode) const;
    Q_INVOKABLE QStringList modifierGroups(const QVariant &line) const;
    // Reads the branch's order types from the app store; pass AppViewModel.initialData so that
    // the binding follows it.
    Q_INVOKABLE QString orderTypeName(const QVariant &line, const QVariant &initialData) const;
    // The catalogue product of `productId` (a catalogueProductModel), undefined when the
    // catalogue has none; pass ProductCategoryViewModel.hasProductList so that the binding follows
    // the directory (not productList itself, which QML would get as a copy of every product).
    Q_INVOKABLE QVariant product(const QVariant &productId, const QVariant &directoryHeld) const;
    // The text of the product's first text entry, whatever the language ("" without one).
    Q_INVOKABLE QString firstProductText(const QVariant &product) const;

    // The branch's courses for the bulk course picker, in the branch's order: [{value, name}],
    // the name in the current language, value undefined for a course without a number.
    Q_INVOKABLE QVariantList plateOrderChoices() const;
    // The branch's order types for the bulk order-type picker, in the branch's order: [{id, name}],
    // the name being the type's first text.
    Q_INVOKABLE QVariantList orderTypeChoices() const;
};
