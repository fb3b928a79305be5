/*
 * Ties the parts of an address to their JSON keys, which must keep the back end's spelling,
 * "Longtitude" included.
 */
#include "core/models/customer/customer_address_model.h"

const auto &CustomerAddressModel::fields()
{
    using namespace record;
    using M = CustomerAddressModel;
    // createdByBranchId, active and deleted are listed here though the header gives them no QML
    // property, so the record still carries them.
    static const auto table = std::tuple{
        field(&M::id, "Id"),
        field(&M::streetNo, "StreetNo"),
        field(&M::addressName, "AddressName"),
        field(&M::zipCode, "ZipCode"),
        field(&M::area, "Area"),
        field(&M::city, "City"),
        field(&M::country, "Country"),
        field(&M::addressPhone, "AddressPhone"),
        field(&M::title, "Title"),
        field(&M::floor, "Floor"),
        field(&M::bell, "Bell"),
        field(&M::latitude, "Latitude"),
        field(&M::longtitude, "Longtitude"),
        field(&M::createdByBranchId, "CreatedByBranchId"),
        field(&M::isPrimary, "IsPrimary"),
        field(&M::active, "Active"),
        field(&M::deleted, "Deleted"),
    };
    return table;
}
PELLORY_RECORD_JSON(CustomerAddressModel)
