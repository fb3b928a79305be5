/*
 * Maps a country entry to JSON with the single key "name".
 */
#include "core/models/customer_form/country_model.h"

const auto &CountryModel::fields()
{
    using namespace record;
    static const auto table = std::tuple{field(&CountryModel::name, "name")};
    return table;
}
PELLORY_WRITTEN_RECORD_JSON(CountryModel)
