/*
 * Holds one receipt row as a value type that QML can read and that is mapped to JSON by a field
 * table defined in the matching source file.
 */
#pragma once
#include "core/models/qml_value.h"
#include "core/models/record.h"

// One row of the day's receipts.
struct PastReceiptModel {
    // Q_GADGET leaves the access level at private, hence the `public:` before the data.
    // `orderOrigin`, `receiptTypeText` and `comments` are in the record but are not declared as
    // QML properties.
    Q_GADGET
    QML_VALUE_TYPE(pastReceiptModel)
    PELLORY_QML_PROPERTY(receiptId)
    PELLORY_QML_PROPERTY(receiptNumber)
    PELLORY_QML_PROPERTY(dtStamp)
    PELLORY_QML_PROPERTY(totalPrice)
    PELLORY_QML_PROPERTY(orderOriginText)
    PELLORY_QML_PROPERTY(receiptType)
    PELLORY_QML_PROPERTY(customerName)
    PELLORY_QML_PROPERTY(canceled)
    PELLORY_QML_PROPERTY(tableText)
    PELLORY_QML_PROPERTY(paymentTypeText)

public:
    std::optional<QString> receiptId;
    std::optional<int> receiptNumber;
    std::optional<QString> dtStamp;  // the back end's date-time text
    // Not optional: a row built in code starts at 0.0 here and at false in `canceled`, where the
    // other members start as none.
    double totalPrice = 0.0;
    std::optional<int> orderOrigin;
    std::optional<QString> orderOriginText;
    std::optional<int> receiptType;  // sets the row's colour
    std::optional<QString> receiptTypeText;
    std::optional<QString> customerName;
    std::optional<QString> comments;
    bool canceled = false;
    std::optional<QString> tableText;
    std::optional<QString> paymentTypeText;

    PELLORY_RECORD(PastReceiptModel);
};
