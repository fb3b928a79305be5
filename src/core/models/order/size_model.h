#pragma once
#include "core/models/qml_value.h"
#include "core/models/text_model.h"

// One size a catalogue product is offered in.
struct SizeModel {
    Q_GADGET
    QML_VALUE_TYPE(sizeModel)
    PELLORY_QML_PROPERTY(productSizeId)
    PELLORY_QML_PROPERTY(price)
    PELLORY_QML_PROPERTY(sizeText)
    PELLORY_QML_PROPERTY(isWeight)

public:
    std::optional<QString> productSizeId;
    std::optional<double> price;  // none when absent, unlike money
    std::optional<TextList> sizeText;  // the first entry's abbreviation is the unit of a weight
    std::optional<QString> sizeIcon;
    std::optional<bool> isWeight;  // sold by weight
    std::optional<QString> sizeColor;

    PELLORY_RECORD(SizeModel);
};
