#pragma once
#include "core/models/qml_value.h"
#include "core/models/record.h"

// A fiscal document type and what the receipts screen may do with a receipt of that type.
struct ReceiptTypeModel {
    Q_GADGET
    QML_VALUE_TYPE(receiptTypeModel)
    PELLORY_QML_PROPERTY(key)
    PELLORY_QML_PROPERTY(value)
    PELLORY_QML_PROPERTY(text)
    PELLORY_QML_PROPERTY(allowCancel)
    PELLORY_QML_PROPERTY(allowTransform)

public:
    QString key;  // the short code, such as "ALP"
    int value = 0;  // the code receipts carry in their receipt type
    QString text;  // localized name
    bool allowCancel = false;
    bool allowTransform = false;  // may be converted into an invoice for a customer

    PELLORY_WRITTEN_RECORD(ReceiptTypeModel);
};
