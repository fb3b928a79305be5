#pragma once
#include "core/models/record.h"

// The body of the cancellation of a dine-in order.
struct CancelOrderModel {
    std::optional<QString> tableId;
    std::optional<QString> orderId;
    record::Fixed<2> orderOrigin;  // always dine-in

    PELLORY_WRITTEN_RECORD(CancelOrderModel);
};
