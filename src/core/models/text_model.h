#pragma once
#include "core/models/qml_value.h"
#include "core/models/record.h"

// One localized text of a back-end record (a name in one language).
struct TextModel {
    Q_GADGET
    QML_VALUE_TYPE(textModel)
    PELLORY_QML_PROPERTY(language)
    PELLORY_QML_PROPERTY(text)
    PELLORY_QML_PROPERTY(abbreviation)
    PELLORY_QML_PROPERTY(shortDescription)
    PELLORY_QML_PROPERTY(longDescription)
    PELLORY_QML_PROPERTY(allergens)
    PELLORY_QML_PROPERTY(mayContain)

public:
    std::optional<QString> id;
    std::optional<int> language;  // the back end's language id
    std::optional<QString> text;  // the name screens show
    std::optional<QString> abbreviation;  // the unit of a weighed size
    std::optional<QString> shortDescription;
    std::optional<QString> longDescription;
    std::optional<QString> title;
    std::optional<QString> allergens;
    std::optional<QString> mayContain;

    PELLORY_RECORD(TextModel);
};

using TextList = std::vector<TextModel>;
