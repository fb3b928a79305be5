#pragma once
#include "core/models/qml_value.h"
#include "core/models/text_model.h"

// One modifier a catalogue product offers.
struct ModifiersModel {
    Q_GADGET
    QML_VALUE_TYPE(modifiersModel)
    PELLORY_QML_PROPERTY(id)
    PELLORY_QML_PROPERTY(price)
    PELLORY_QML_PROPERTY(text)

public:
    std::optional<QString> id;
    double price = 0.0;  // an order line's modifier takes it as its final price
    std::optional<TextList> text;
    std::optional<QString> icon;
    std::optional<QString> color;
    std::optional<int> sortOrder;

    PELLORY_RECORD(ModifiersModel);
};
