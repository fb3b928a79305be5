/*
 * Pairs two till permissions with their JSON keys; each can be none, which is not the same as
 * false.
 */
#include "core/models/user/capabilities_model.h"

const auto &CapabilitiesModel::fields()
{
    using namespace record;
    static const auto table = std::tuple{
        field(&CapabilitiesModel::endOfShift, "EndOfShift"),
        field(&CapabilitiesModel::cashierDeposit, "CashierDeposit"),
    };
    return table;
}

PELLORY_RECORD_JSON(CapabilitiesModel)
