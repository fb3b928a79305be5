#pragma once
#include "core/models/qml_value.h"
#include "core/models/record.h"

// What the tax authority's registry holds for a tax registration number.
struct AadeInfoModel {
    Q_GADGET
    QML_VALUE_TYPE(aadeInfoModel)
    PELLORY_QML_PROPERTY(onomasia)
    PELLORY_QML_PROPERTY(commercialTitle)
    PELLORY_QML_PROPERTY(streetNo)
    PELLORY_QML_PROPERTY(zipCode)
    PELLORY_QML_PROPERTY(city)
    PELLORY_QML_PROPERTY(afm)
    PELLORY_QML_PROPERTY(doy)
    PELLORY_QML_PROPERTY(profession)
    Q_PROPERTY(QString companyName READ companyName CONSTANT)

public:
    std::optional<QString> onomasia;  // the registered legal name
    std::optional<QString> commercialTitle;  // the trade name
    QString streetNo;  // street and number in one text
    int zipCode = 0;
    QString city;
    QString afm;
    QString doy;
    QString profession;

    // The company name a customer form takes: the trade name, else the legal name.
    QString companyName() const { return commercialTitle.value_or(onomasia.value_or(QString())); }

    PELLORY_RECORD(AadeInfoModel);
};
