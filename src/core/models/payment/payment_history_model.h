#pragma once
#include "core/models/qml_value.h"
#include "core/models/record.h"

// One payment made on an order (the order's payment history, a receipt's payments).
struct PaymentHistoryModel {
    Q_GADGET
    QML_VALUE_TYPE(paymentHistoryModel)
    PELLORY_QML_PROPERTY(paymentTypeId)
    PELLORY_QML_PROPERTY(paymentTypeText)
    PELLORY_QML_PROPERTY(amount)
    PELLORY_QML_PROPERTY(tipAmount)
    PELLORY_QML_PROPERTY(dtStamp)
    PELLORY_QML_PROPERTY(isCancelled)
    PELLORY_QML_PROPERTY(isPartialPayment)

public:
    std::optional<QString> paymentTypeId;
    std::optional<int> paymentV3Id;
    std::optional<QString> paymentTypeText;  // shown in the payment history and on receipts
    std::optional<double> amount;  // reads 0.0 when absent
    std::optional<double> tipAmount;  // reads 0.0 when absent
    std::optional<QString> dtStamp;  // the back end's date-time text
    std::optional<bool> isCancelled;  // a cancelled payment does not count toward the amount paid
    std::optional<bool> isPartialPayment;  // paid selected units of the order

    PELLORY_RECORD(PaymentHistoryModel);
};
