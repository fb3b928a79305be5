#pragma once
#include "core/models/customer/customer_invoice_model.h"

#include <vector>

// A customer of orders and invoices.
struct CustomerModel {
    Q_GADGET
    QML_VALUE_TYPE(customerModel)
    PELLORY_QML_PROPERTY(id)
    PELLORY_QML_PROPERTY(firstName)
    PELLORY_QML_PROPERTY(lastName)
    PELLORY_QML_PROPERTY(phone)
    PELLORY_QML_PROPERTY(mobile)
    PELLORY_QML_PROPERTY(email)
    PELLORY_QML_PROPERTY(membershipCardNumber)
    PELLORY_QML_PROPERTY(isCompany)
    PELLORY_QML_PROPERTY(notes)
    PELLORY_QML_PROPERTY(hasInvoice)
    PELLORY_QML_PROPERTY(customerInvoiceInfo)
    PELLORY_QML_PROPERTY(customerAddresses)

public:
    std::optional<QString> id;  // none for a customer not yet saved
    QString firstName;
    QString lastName;  // for a company without a last name, the company name
    std::optional<QString> phone;
    std::optional<QString> mobile;
    std::optional<QString> email;
    std::optional<QString> customerGroupId;
    std::optional<QString> membershipCardNumber;
    bool isCompany = false;
    QString notes;
    std::optional<QString> createdByBranchId;
    bool active = false;
    bool hasInvoice = false;
    std::optional<CustomerInvoiceInfoModel> customerInvoiceInfo;
    std::optional<std::vector<CustomerAddressModel>> customerAddresses;  // receipts show the first

    PELLORY_RECORD(CustomerModel);
};
