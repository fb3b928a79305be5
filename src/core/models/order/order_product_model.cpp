/*
 * Binds an order line and its dine-in course data to JSON, with one field table per type that
 * serves both reading and writing. The two directions are not mirror images: some members read a
 * default when absent, the weight goes through its own codec, and the initial date has a different
 * key each way. The copy function at the end runs a line through the same table, so changing a
 * field's rule also changes what a copied line keeps.
 */
#include "core/models/order/order_product_model.h"

namespace {

// A weight is only sent when there is one: 0 or less goes out as null.
struct PositiveWeight {
    // The sign is not checked on reading: the value goes to the plain double codec as it is, and
    // only writing filters it.
    template <json::Value V>
    static bool read(const V &v, double &out) { return record::Codec<double>::read(v, out); }
    // 0.35 goes out as 0.35, while 0 and -1 go out as null. NaN goes out as null too, since the
    // comparison is false for it.
    static Json write(double weight) { return weight > 0 ? Json(weight) : Json(nullptr); }
};

} // namespace

const auto &DineInOrderProductDataModel::fields()
{
    using namespace record;
    static const auto table = std::tuple{
        field(&DineInOrderProductDataModel::plateOrder, "PlateOrder").whenSet(),
    };
    return table;
}
PELLORY_RECORD_JSON(DineInOrderProductDataModel)

const auto &OrderProductModel::fields()
{
    using namespace record;
    using M = OrderProductModel;
    // `mainModifiersPrice` has no default, so code that adds up the prices must handle none there,
    // while the other prices of a line that was read hold at least a 0.0 default.
    static const auto table = std::tuple{
        field(&M::id, "Id").whenSet(),
        field(&M::productSizeId, "ProductSizeId"),
        field(&M::productId, "ProductId"),
        field(&M::priceListId, "PriceListId").whenSet(),
        field(&M::cartId, "CartId"),
        field(&M::tmpPrice, "tmpPrice").absentReadsAs(0.0),
        field(&M::tempCartId, "TempCartId"),
        field(&M::orderProductStatus, "OrderProductStatus").whenSet(),
        field(&M::quantity, "Quantity").whenSet(),
        field(&M::weight, "Weight").whenSet().withCodec<PositiveWeight>(),
        field(&M::orderTypeId, "OrderTypeId"),
        field(&M::orderTypeName, "OrderTypeName").whenSet(),
        field(&M::comments, "Comments").whenSet(),
        field(&M::dtInitial, "DTInitial").writtenAs("DtInitial").whenSet(),
        field(&M::tagText, "TagText").whenSet().absentReadsAs(QString()),
        field(&M::totalProductsPrice, "TotalProductsPrice").whenSet().absentReadsAs(0.0),
        field(&M::finalProductPriceBeforeDiscount, "FinalProductPriceBeforeDiscount").whenSet().absentReadsAs(0.0),
        field(&M::totalProductsPriceBeforeDiscount, "TotalProductsPriceBeforeDiscount").whenSet().absentReadsAs(0.0),
        field(&M::finalProductPrice, "FinalProductPrice").whenSet().absentReadsAs(0.0),
        field(&M::finalModifiersPrice, "FinalModifiersPrice").whenSet().absentReadsAs(0.0),
        field(&M::mainProductPrice, "MainProductPrice").whenSet().absentReadsAs(0.0),
        field(&M::mainModifiersPrice, "MainModifiersPrice").whenSet(),
        field(&M::totalOrderDiscountPercentage, "TotalOrderDiscountPercentage").whenSet(),
        field(&M::totalOrderDiscountAmount, "TotalOrderDiscountAmount").whenSet().absentReadsAs(0.0),
        field(&M::individualDiscountPercentage, "IndividualDiscountPercentage").whenSet(),
        field(&M::individualDiscountAmount, "IndividualDiscountAmount").whenSet().absentReadsAs(0.0),
        field(&M::totalProductVat, "TotalProductVat").whenSet(),
        field(&M::totalModifiersVat, "TotalModifiersVat").whenSet(),
        field(&M::dineInOrderProductData, "DineInOrderProductData").whenSet(),
        field(&M::orderProductModifiers, "OrderProductModifiers").whenSet(),
    };
    return table;
}
PELLORY_RECORD_JSON(OrderProductModel)

OrderProductModel roundTripCopy(const OrderProductModel &line)
{
    // The `record::` qualifier is needed: without it the call would find this very function and
    // recurse without end.
    return record::roundTripCopy(line);
}
