/*
 * Maps one modifier of an order line to and from JSON through a single field table. The prices
 * read 0.0 when absent, but `totalDiscountAmount`, an int, has no default and stays none.
 */
#include "core/models/order/order_product_modifiers_model.h"

const auto &OrderProductModifiersModel::fields()
{
    using namespace record;
    using M = OrderProductModifiersModel;
    // An absent `qualifierPriceFactor` reads 0.0, not a neutral 1.0, so code that multiplies a
    // price by it gets 0.
    static const auto table = std::tuple{
        field(&M::modifierId, "ModifierId"),
        field(&M::quantity, "Quantity"),
        field(&M::modifierText, "ModifierText").whenSet(),
        field(&M::qualifierText, "QualifierText").whenSet(),
        field(&M::netPrice, "NetPrice").whenSet().absentReadsAs(0.0),
        field(&M::mainPrice, "MainPrice").whenSet().absentReadsAs(0.0),
        field(&M::finalPrice, "FinalPrice").whenSet().absentReadsAs(0.0),
        field(&M::totalPrice, "TotalPrice").whenSet().absentReadsAs(0.0),
        field(&M::totalDiscountAmount, "TotalDiscountAmount").whenSet(),
        field(&M::totalVat, "TotalVat").whenSet(),
        field(&M::qualifierId, "QualifierId").whenSet(),
        field(&M::qualifierPriceFactor, "QualifierPriceFactor").whenSet().absentReadsAs(0.0),
    };
    return table;
}
PELLORY_RECORD_JSON(OrderProductModifiersModel)
