#pragma once
#include "core/models/qml_value.h"
#include "core/models/record.h"

// One address of a customer. A receipt shows it as "AddressName StreetNo, ZipCode, City".
struct CustomerAddressModel {
    Q_GADGET
    QML_VALUE_TYPE(customerAddressModel)
    PELLORY_QML_PROPERTY(id)
    PELLORY_QML_PROPERTY(streetNo)
    PELLORY_QML_PROPERTY(addressName)
    PELLORY_QML_PROPERTY(zipCode)
    PELLORY_QML_PROPERTY(area)
    PELLORY_QML_PROPERTY(city)
    PELLORY_QML_PROPERTY(country)
    PELLORY_QML_PROPERTY(addressPhone)
    PELLORY_QML_PROPERTY(title)
    PELLORY_QML_PROPERTY(floor)
    PELLORY_QML_PROPERTY(bell)
    PELLORY_QML_PROPERTY(latitude)
    PELLORY_QML_PROPERTY(longtitude)
    PELLORY_QML_PROPERTY(isPrimary)

public:
    std::optional<QString> id;
    QString streetNo;
    QString addressName;
    QString zipCode;
    QString area;
    QString city;
    QString country;  // one of the country names of the customer forms
    QString addressPhone;
    QString title;
    QString floor;
    QString bell;
    double latitude = 0.0;
    double longtitude = 0.0;  // the back end's spelling
    std::optional<QString> createdByBranchId;
    bool isPrimary = false;
    bool active = false;
    std::optional<bool> deleted;

    PELLORY_RECORD(CustomerAddressModel);
};
