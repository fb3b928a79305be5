/*
 * Writes the cancellation body to JSON; the origin is fixed by its member's type, so callers fill
 * in only the two ids.
 */
#include "core/models/order_settings/cancel_order_model.h"

const auto &CancelOrderModel::fields()
{
    using namespace record;
    using M = CancelOrderModel;
    static const auto table = std::tuple{
        field(&M::tableId, "TableId"),
        field(&M::orderId, "OrderId"),
        field(&M::orderOrigin, "OrderOrigin"),
    };
    return table;
}
PELLORY_WRITTEN_RECORD_JSON(CancelOrderModel)
