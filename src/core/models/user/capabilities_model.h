#pragma once
#include "core/models/record.h"

// What the logged-in user may do at the till ("User/GetUserCapabilities").
struct CapabilitiesModel {
    std::optional<bool> endOfShift;
    std::optional<bool> cashierDeposit;

    PELLORY_RECORD(CapabilitiesModel);
};
