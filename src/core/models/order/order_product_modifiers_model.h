#pragma once
#include "core/models/order/vat_categories_model.h"
#include "core/models/qml_value.h"
#include "core/models/text_model.h"

// One modifier chosen for an order line.
struct OrderProductModifiersModel {
    Q_GADGET
    QML_VALUE_TYPE(orderProductModifiersModel)
    PELLORY_QML_PROPERTY(modifierId)
    PELLORY_QML_PROPERTY(quantity)
    PELLORY_QML_PROPERTY(modifierText)
    PELLORY_QML_PROPERTY(qualifierText)
    PELLORY_QML_PROPERTY(finalPrice)
    PELLORY_QML_PROPERTY(qualifierId)
    PELLORY_QML_PROPERTY(qualifierPriceFactor)

public:
    std::optional<QString> modifierId;
    std::optional<int> quantity;  // how many times it was added
    std::optional<TextList> modifierText;
    std::optional<TextList> qualifierText;  // empty for a modifier without qualifier
    // Money members read 0.0 when absent; built in code they hold none until set.
    std::optional<double> netPrice;
    std::optional<double> mainPrice;
    std::optional<double> finalPrice;  // the modifier's price
    std::optional<double> totalPrice;
    std::optional<int> totalDiscountAmount;
    std::optional<TotalProductVatModel> totalVat;
    std::optional<QString> qualifierId;  // held as received: "" stays ""
    std::optional<double> qualifierPriceFactor;

    PELLORY_RECORD(OrderProductModifiersModel);
};
