#pragma once
#include "core/models/qml_value.h"
#include "core/models/record.h"

#include <vector>

// `DiscountTypeModel::type`.
namespace discount_type {
inline constexpr int percentage = 1;  // `amount` is a percentage
inline constexpr int sum = 2;         // `amount` is a sum of money
} // namespace discount_type

// One discount the current user may give.
struct DiscountTypeModel {
    Q_GADGET
    QML_VALUE_TYPE(discountTypeModel)
    PELLORY_QML_PROPERTY(id)
    PELLORY_QML_PROPERTY(text)
    PELLORY_QML_PROPERTY(amount)
    PELLORY_QML_PROPERTY(type)

public:
    std::optional<QString> id;
    QString text;
    double amount = 0.0;  // sent as a JSON number or as a text holding one; written as a number
    int type = 0;  // see discount_type

    PELLORY_RECORD(DiscountTypeModel);
};

// The discounts the current user may give on an order.
struct DiscountModel {
    Q_GADGET
    QML_VALUE_TYPE(discountModel)
    PELLORY_QML_PROPERTY(discountOnTotalOrder)
    PELLORY_QML_PROPERTY(discountTypes)

public:
    bool discountOnTotalOrder = false;  // without it the discount dialog shows the no-rights text
    bool discountOnOrderProducts = false;
    bool adHocDiscount = false;
    std::vector<DiscountTypeModel> discountTypes;

    PELLORY_RECORD(DiscountModel);
};
