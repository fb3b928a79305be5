/*
 * Pairs the user's id with its JSON key, in a tuple of one entry.
 */
#include "core/models/user/user_model.h"

const auto &UserModel::fields()
{
    using namespace record;
    static const auto table = std::tuple{field(&UserModel::id, "Id")};
    return table;
}

PELLORY_RECORD_JSON(UserModel)
