#pragma once
#include "core/models/record.h"

// The body that sets the comments of a dine-in order. An empty comment is sent as null.
struct OrderCommentsModel {
    std::optional<QString> tableId;
    std::optional<QString> orderComments;
    record::Fixed<2> orderOrigin;  // always dine-in

    PELLORY_WRITTEN_RECORD(OrderCommentsModel);
};
