#pragma once
#include "core/models/record.h"

// The user reference inside an order.
struct UserModel {
    std::optional<QString> id;

    PELLORY_RECORD(UserModel);
};
