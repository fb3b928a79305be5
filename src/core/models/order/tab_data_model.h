#pragma once
#include "core/models/record.h"

// The tab part of an order; carried only.
struct TabDataModel {
    std::optional<QString> tabOrderName;
    std::optional<int> orderNumber;
    std::optional<int> dailyOrderNumber;

    PELLORY_RECORD(TabDataModel);
};
