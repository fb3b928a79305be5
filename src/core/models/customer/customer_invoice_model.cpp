/*
 * Ties the invoicing data to its JSON keys. The address is a record of its own, with its keys in
 * its own table, and companyName2 is listed here without having a QML property.
 */
#include "core/models/customer/customer_invoice_model.h"

const auto &CustomerInvoiceInfoModel::fields()
{
    using namespace record;
    using M = CustomerInvoiceInfoModel;
    static const auto table = std::tuple{
        field(&M::id, "Id"),
        field(&M::companyName, "CompanyName"),
        field(&M::companyName2, "CompanyName2"),
        field(&M::afm, "AFM"),
        field(&M::doy, "DOY"),
        field(&M::profession, "Profession"),
        field(&M::address, "Address"),
        field(&M::notes, "Notes"),
    };
    return table;
}
PELLORY_RECORD_JSON(CustomerInvoiceInfoModel)
