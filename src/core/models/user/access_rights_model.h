#pragma once
#include "core/models/record.h"

// The answer of a permission request: whether it was granted and the one-call token proving it.
struct AccessRightsModel {
    std::optional<bool> hasRight;
    std::optional<QString> token;

    PELLORY_RECORD(AccessRightsModel);
};
