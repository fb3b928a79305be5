#pragma once
#include "core/models/customer/customer_address_model.h"

// The invoicing data of a customer. Without an "Address" it holds the address an empty object
// reads as.
struct CustomerInvoiceInfoModel {
    Q_GADGET
    QML_VALUE_TYPE(customerInvoiceInfoModel)
    PELLORY_QML_PROPERTY(id)
    PELLORY_QML_PROPERTY(companyName)
    PELLORY_QML_PROPERTY(afm)
    PELLORY_QML_PROPERTY(doy)
    PELLORY_QML_PROPERTY(profession)
    PELLORY_QML_PROPERTY(address)
    PELLORY_QML_PROPERTY(notes)

public:
    std::optional<QString> id;
    QString companyName;
    QString companyName2;
    QString afm;  // tax registration number
    QString doy;  // tax office
    QString profession;
    CustomerAddressModel address;
    QString notes;

    PELLORY_RECORD(CustomerInvoiceInfoModel);
};
