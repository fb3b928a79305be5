/*
 * Writes one paid share of an order line to JSON; the partial-payment body holds a list of these.
 */
#include "core/models/payment/partial_order_product_model.h"

const auto &PartialOrderProductModel::fields()
{
    using namespace record;
    using M = PartialOrderProductModel;
    static const auto table = std::tuple{
        field(&M::orderProductId, "OrderProductId"),
        field(&M::quantity, "Quantity"),
    };
    return table;
}
PELLORY_WRITTEN_RECORD_JSON(PartialOrderProductModel)
