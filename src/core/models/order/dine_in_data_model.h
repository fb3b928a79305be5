#pragma once
#include "core/models/payment/payment_history_model.h"

// The dine-in part of an order.
struct DineInDataModel {
    Q_GADGET
    QML_VALUE_TYPE(dineInDataModel)
    PELLORY_QML_PROPERTY(tableId)
    PELLORY_QML_PROPERTY(numberOfPersons)
    PELLORY_QML_PROPERTY(tableTempText)
    PELLORY_QML_PROPERTY(plateOrderNumber)
    PELLORY_QML_PROPERTY(orderNumber)
    PELLORY_QML_PROPERTY(dailyOrderNumber)
    PELLORY_QML_PROPERTY(paymentTypeHistories)

public:
    std::optional<QString> tableId;
    std::optional<int> numberOfPersons;  // copied from the table before the order is placed
    std::optional<QString> tableTempText;  // the table's temporary name, copied likewise
    std::optional<int> plateOrderNumber;  // the course the table has reached
    std::optional<int> orderNumber;
    std::optional<int> dailyOrderNumber;
    std::optional<std::vector<PaymentHistoryModel>> paymentTypeHistories;

    PELLORY_RECORD(DineInDataModel);
};
