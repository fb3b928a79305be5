/*
 * Maps the takeaway price answer between its JSON keys and the record's members through one static
 * field table. Amounts missing from the answer read as 0.0, while the discount percentage text
 * stays none, and the error is read but never written back.
 */
#include "core/models/order/order_price_response.h"

const auto &OrderPriceResponseModel::fields()
{
    using namespace record;
    using M = OrderPriceResponseModel;
    static const auto table = std::tuple{
        field(&M::totalPrice, "TotalPrice").whenSet().absentReadsAs(0.0),
        field(&M::discountPercentage, "DiscountPercentage").whenSet(),
        field(&M::totalDiscountPercentage, "TotalDiscountPercentage").whenSet().absentReadsAs(0.0),
        field(&M::totalDiscountAmount, "TotalDiscountAmount").whenSet().absentReadsAs(0.0),
        field(&M::remainingPrice, "RemainingPrice").whenSet().absentReadsAs(0.0),
        field(&M::paidAmount, "PaidAmount").whenSet().absentReadsAs(0.0),
        field(&M::error, "error").readOnly(),
    };
    return table;
}
PELLORY_RECORD_JSON(OrderPriceResponseModel)
