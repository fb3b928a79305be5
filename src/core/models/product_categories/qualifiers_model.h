#pragma once
#include "core/models/qml_value.h"
#include "core/models/text_model.h"

// One qualifier a catalogue product offers for its modifiers.
struct QualifiersModel {
    Q_GADGET
    QML_VALUE_TYPE(qualifiersModel)
    PELLORY_QML_PROPERTY(id)
    PELLORY_QML_PROPERTY(text)
    PELLORY_QML_PROPERTY(priceFactor)

public:
    std::optional<QString> id;
    std::optional<TextList> text;
    double priceFactor = 0.0;  // applied to a modifier's price
    std::optional<bool> deleted;
    std::optional<bool> active;

    PELLORY_RECORD(QualifiersModel);
};
