#pragma once
#include "core/models/order/order_product_modifiers_model.h"
#include "core/models/order/order_product_status.h"

// The course of a dine-in line.
struct DineInOrderProductDataModel {
    Q_GADGET
    QML_VALUE_TYPE(dineInOrderProductDataModel)
    PELLORY_QML_PROPERTY(plateOrder)

public:
    std::optional<int> plateOrder;  // a plate-order value of the initial data

    PELLORY_RECORD(DineInOrderProductDataModel);
};

// One line of an order. Built in code, every member holds none until set; read from the back
// end, the money members and `tagText` take their defaults.
struct OrderProductModel {
    Q_GADGET
    QML_VALUE_TYPE(orderProductModel)
    PELLORY_QML_PROPERTY(id)
    PELLORY_QML_PROPERTY(productSizeId)
    PELLORY_QML_PROPERTY(productId)
    PELLORY_QML_PROPERTY(cartId)
    PELLORY_QML_PROPERTY(orderProductStatus)
    PELLORY_QML_PROPERTY(quantity)
    PELLORY_QML_PROPERTY(weight)
    PELLORY_QML_PROPERTY(orderTypeId)
    PELLORY_QML_PROPERTY(comments)
    PELLORY_QML_PROPERTY(dtInitial)
    PELLORY_QML_PROPERTY(tagText)
    PELLORY_QML_PROPERTY(totalProductsPrice)
    PELLORY_QML_PROPERTY(totalProductsPriceBeforeDiscount)
    PELLORY_QML_PROPERTY(finalProductPrice)
    PELLORY_QML_PROPERTY(dineInOrderProductData)
    PELLORY_QML_PROPERTY(orderProductModifiers)
    PELLORY_QML_PROPERTY(tmpPrice)

public:
    std::optional<QString> id;  // none for a line never sent
    std::optional<QString> productSizeId;
    std::optional<QString> productId;
    std::optional<QString> priceListId;
    std::optional<QString> cartId;  // the line's key in the client, a UUID v4
    std::optional<QString> tempCartId;
    std::optional<int> orderProductStatus;  // see order_product_status
    std::optional<int> quantity;
    std::optional<double> weight;  // kilograms of a weighed product; written as null unless above 0
    std::optional<QString> orderTypeId;
    std::optional<TextList> orderTypeName;
    std::optional<QString> comments;
    std::optional<QString> dtInitial;  // read from "DTInitial", written as "DtInitial"
    std::optional<QString> tagText;  // reads "" when absent
    std::optional<double> totalProductsPrice;  // the price of the whole line as shown
    std::optional<double> finalProductPriceBeforeDiscount;
    std::optional<double> totalProductsPriceBeforeDiscount;
    std::optional<double> finalProductPrice;
    std::optional<double> finalModifiersPrice;
    std::optional<double> mainProductPrice;
    std::optional<double> mainModifiersPrice;  // unlike the other money members, none when absent
    std::optional<QString> totalOrderDiscountPercentage;
    std::optional<double> totalOrderDiscountAmount;
    std::optional<QString> individualDiscountPercentage;
    std::optional<double> individualDiscountAmount;
    std::optional<TotalProductVatModel> totalProductVat;
    std::optional<std::vector<TotalModifiersVatModel>> totalModifiersVat;
    std::optional<DineInOrderProductDataModel> dineInOrderProductData;
    std::optional<std::vector<OrderProductModifiersModel>> orderProductModifiers;
    std::optional<double> tmpPrice;  // the priced total of a dine-in line not yet sent

    PELLORY_RECORD(OrderProductModel);
};

// The copy the stores make of a line (written, then read back). It differs from `line` in
// exactly these members: `dtInitial` is none (written as "DtInitial", read as "DTInitial"); a
// `tagText` that held none holds ""; money members that held none hold 0.0, except
// `mainModifiersPrice`; a `weight` not above 0 is none; in each modifier, money members that
// held none hold 0.0; and in each localized text, a text that held none holds "" (it is
// written as "").
OrderProductModel roundTripCopy(const OrderProductModel &line);
