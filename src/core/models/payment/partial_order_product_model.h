#pragma once
#include "core/models/record.h"

// Units of one order line paid now; the partial-payment dialog sends one element per unit.
struct PartialOrderProductModel {
    std::optional<QString> orderProductId;  // the line's back-end id
    std::optional<int> quantity;

    PELLORY_WRITTEN_RECORD(PartialOrderProductModel);
};
