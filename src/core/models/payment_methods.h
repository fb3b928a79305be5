#pragma once
#include "core/models/qml_value.h"
#include "core/models/record.h"

// A way to pay that the payment store offers; built in code, never exchanged with the back end.
struct PaymentMethodModel {
    Q_GADGET
    QML_VALUE_TYPE(paymentMethodModel)
    PELLORY_QML_PROPERTY(id)
    PELLORY_QML_PROPERTY(text)
    PELLORY_QML_PROPERTY(icon)

public:
    std::optional<int> id;
    std::optional<QString> text;
    std::optional<QString> icon;  // a Material icon name ("credit_card")

    PELLORY_WRITTEN_RECORD(PaymentMethodModel);
};
