#pragma once
#include "core/models/qml_value.h"
#include "core/models/record.h"

// The takeaway part of an order.
struct TakeAwayDataModel {
    Q_GADGET
    QML_VALUE_TYPE(takeAwayDataModel)
    PELLORY_QML_PROPERTY(onHold)
    PELLORY_QML_PROPERTY(orderNumber)
    PELLORY_QML_PROPERTY(dailyOrderNumber)
    PELLORY_QML_PROPERTY(callName)

public:
    std::optional<bool> onHold;  // parked on hold
    std::optional<int> orderNumber;
    std::optional<int> dailyOrderNumber;
    std::optional<QString> callName;  // the name the order is called by

    PELLORY_RECORD(TakeAwayDataModel);
};
