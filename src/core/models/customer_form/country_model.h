#pragma once
#include "core/models/qml_value.h"
#include "core/models/record.h"

// One entry of the customer forms' country list.
struct CountryModel {
    Q_GADGET
    QML_VALUE_TYPE(countryModel)
    PELLORY_QML_PROPERTY(name)

public:
    QString name;  // the English name

    PELLORY_WRITTEN_RECORD(CountryModel);
};
