/*
 * Pairs the grant flag and its token with their JSON keys; both are optional, so none stays
 * distinct from false or an empty text.
 */
#include "core/models/user/access_rights_model.h"

const auto &AccessRightsModel::fields()
{
    using namespace record;
    static const auto table = std::tuple{
        field(&AccessRightsModel::hasRight, "HasRight"),
        field(&AccessRightsModel::token, "Token"),
    };
    return table;
}

PELLORY_RECORD_JSON(AccessRightsModel)
