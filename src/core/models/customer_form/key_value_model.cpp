/*
 * Ties the two texts of a reported form value to the JSON keys "key" and "value".
 */
#include "core/models/customer_form/key_value_model.h"

const auto &KeyValueModel::fields()
{
    using namespace record;
    static const auto table = std::tuple{
        field(&KeyValueModel::key, "key"),
        field(&KeyValueModel::value, "value"),
    };
    return table;
}
PELLORY_WRITTEN_RECORD_JSON(KeyValueModel)
