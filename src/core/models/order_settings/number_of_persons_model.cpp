/*
 * Writes the guest-count body to JSON; keys are case-sensitive, so those of the capitalised bodies
 * beside it cannot be reused here.
 */
#include "core/models/order_settings/number_of_persons_model.h"

const auto &NumberOfPersonsModel::fields()
{
    using namespace record;
    using M = NumberOfPersonsModel;
    static const auto table = std::tuple{
        field(&M::tableId, "tableId"),
        field(&M::orderOrigin, "orderOrigin"),
        field(&M::numberOfPersons, "numberOfPersons"),
    };
    return table;
}
PELLORY_WRITTEN_RECORD_JSON(NumberOfPersonsModel)
