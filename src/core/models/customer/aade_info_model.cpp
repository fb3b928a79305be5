/*
 * Ties the registry's fields to their JSON keys. The legal and trade names keep separate keys,
 * while companyName is worked out from them and has none.
 */
#include "core/models/customer/aade_info_model.h"

const auto &AadeInfoModel::fields()
{
    using namespace record;
    using M = AadeInfoModel;
    static const auto table = std::tuple{
        field(&M::onomasia, "Onomasia"),
        field(&M::commercialTitle, "CommercialTitle"),
        field(&M::streetNo, "StreetNo"),
        field(&M::zipCode, "ZipCode"),
        field(&M::city, "City"),
        field(&M::afm, "AFM"),
        field(&M::doy, "DOY"),
        field(&M::profession, "Profession"),
    };
    return table;
}
PELLORY_RECORD_JSON(AadeInfoModel)
