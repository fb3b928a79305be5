/*
 * Maps one size of a product to and from JSON. No field has a default, so a missing price stays
 * none and is not mistaken for 0.0.
 */
#include "core/models/order/size_model.h"

const auto &SizeModel::fields()
{
    using namespace record;
    using M = SizeModel;
    static const auto table = std::tuple{
        field(&M::productSizeId, "ProductSizeId"),
        field(&M::price, "Price"),
        field(&M::sizeText, "SizeText").whenSet(),
        field(&M::sizeIcon, "SizeIcon"),
        field(&M::isWeight, "IsWeight"),
        field(&M::sizeColor, "SizeColor"),
    };
    return table;
}
PELLORY_RECORD_JSON(SizeModel)
