/*
 * Ties a customer's fields to their JSON keys, with the invoicing data and the addresses nested
 * under keys of their own.
 */
#include "core/models/customer/customer_model.h"

const auto &CustomerModel::fields()
{
    using namespace record;
    using M = CustomerModel;
    // The last two entries are marked whenSet, so they are written only when they hold a value.
    // HasInvoice is a separate field and is not derived from CustomerInvoiceInfo.
    static const auto table = std::tuple{
        field(&M::id, "Id"),
        field(&M::firstName, "FirstName"),
        field(&M::lastName, "LastName"),
        field(&M::phone, "Phone"),
        field(&M::mobile, "Mobile"),
        field(&M::email, "Email"),
        field(&M::customerGroupId, "CustomerGroupId"),
        field(&M::membershipCardNumber, "MembershipCardNumber"),
        field(&M::isCompany, "IsCompany"),
        field(&M::notes, "Notes"),
        field(&M::createdByBranchId, "CreatedByBranchId"),
        field(&M::active, "Active"),
        field(&M::hasInvoice, "HasInvoice"),
        field(&M::customerInvoiceInfo, "CustomerInvoiceInfo").whenSet(),
        field(&M::customerAddresses, "CustomerAddresses").whenSet(),
    };
    return table;
}
PELLORY_RECORD_JSON(CustomerModel)
