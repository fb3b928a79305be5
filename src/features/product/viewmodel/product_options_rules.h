#pragma once
// What the product screen's option controls show and start from, worked out in C++: the price of a
// chosen modifier's chip, the qualifiers offered, the order-type and course choices of the branch,
// and the quantity read from the stepper's field.
#include "core/helpers/money.h"
#include "core/models/initial_data/initial_data_model.h"
#include "core/models/order/order_product_modifiers_model.h"
#include "core/models/product_categories/catalogue_product_model.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

namespace product_options {

// A chosen modifier's chip: its unit price times its count times the qualifier's price factor,
// an absent or zero factor counting as 1. None when the unit price is absent or 0.
std::optional<Money> chipPrice(const OrderProductModifiersModel &modifier);

// The qualifiers a product offers: those not marked deleted or inactive, in their order.
std::vector<QualifiersModel> offeredQualifiers(const CatalogueProductModel &product);

// The order type a new line starts with: the default of the order origin of value 2 in mode
// "dineIn" and 1 in any other mode; "" without order origins, none when no origin has that value.
std::optional<QString> defaultOrderTypeId(const InitialDataModel *initialData, const QString &mode);

// The position of the order type the picker starts with, for the line's order type (none or "-1"
// for a new line): that type, else the default, else the first; -1 for an empty list.
int startingOrderType(const std::vector<OrderTypesModel> &types, const std::optional<QString> &lineOrderType,
                      const std::optional<QString> &defaultId);

// The position of the course the picker starts with: the first with the line's course number,
// the first course when the line has none or no course has that number; -1 for an empty list.
int startingPlateOrder(const std::vector<PlateOrdersModel> &courses, const std::optional<int> &linePlateOrder);

// The quantity of the stepper's text: a whole number of 2 or more as typed, 1 for anything else.
int quantityFromText(const QString &text);

} // namespace product_options

class ProductOptions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ProductOptions(QObject *parent = nullptr);

    // An orderProductModifiersModel: the chip's price as money, "" for none.
    Q_INVOKABLE QString chipPrice(const QVariant &modifier) const;
    // A modifiersModel: "+ " and its price as money, a single blank when it has none or 0.
    Q_INVOKABLE QString modifierPriceLine(const QVariant &modifier) const;
    // A catalogueProductModel: its offered qualifiers (qualifiersModel values).
    Q_INVOKABLE QVariantList offeredQualifiers(const QVariant &product) const;

    // The branch's order types as [{id, name}] in the current language, in the branch's order.
    Q_INVOKABLE QVariantList orderTypes() const;
    // The position orderTypes() starts from for the line's order type (undefined for none).
    Q_INVOKABLE int startingOrderType(const QVariant &lineOrderType) const;
    // The branch's courses as [{value, name}] in the current language, in the branch's order.
    Q_INVOKABLE QVariantList plateOrders() const;
    Q_INVOKABLE int startingPlateOrder(const QVariant &linePlateOrder) const;

    Q_INVOKABLE int quantityFromText(const QString &text) const;
};
