#pragma once
// The entries of the initial-data lists: "Key"/"Value"/"Text" and their variants.
#include "core/models/initial_data/language_text_model.h"
#include "core/models/qml_value.h"

#include <vector>

using LanguageTexts = std::vector<LanguageTextModel>;

// The plain "Key", "Value", "Text" entry.
struct KeyValueTextModel {
    Q_GADGET
    QML_VALUE_TYPE(keyValueTextModel)
    PELLORY_QML_PROPERTY(key)
    PELLORY_QML_PROPERTY(value)

public:
    std::optional<QString> key;
    std::optional<int> value;
    std::optional<LanguageTexts> text;

    PELLORY_RECORD(KeyValueTextModel);
};

// "Key" is the two-letter code (any case), "Value" the back end's language id.
using LanguagesModel = KeyValueTextModel;
using TableStatusModel = KeyValueTextModel;
using CurrencyModel = KeyValueTextModel;

// "Value" 2 is dine-in, 1 takeaway.
struct OrderOriginsModel {
    std::optional<QString> key;
    std::optional<int> value;
    std::optional<bool> isDefault;
    std::optional<QString> defaultOrderTypeId;
    std::optional<LanguageTexts> text;

    PELLORY_RECORD(OrderOriginsModel);
};

struct OrderTypesModel {
    std::optional<QString> id;
    std::optional<int> value;
    std::optional<QString> defaultPaymentTypeId;
    std::optional<LanguageTexts> text;

    PELLORY_RECORD(OrderTypesModel);
};

// A course: "Value" is the plate-order number that order lines carry.
struct PlateOrdersModel {
    std::optional<int> value;
    std::optional<LanguageTexts> text;
    std::optional<int> sortOrder;

    PELLORY_RECORD(PlateOrdersModel);
};

struct PaymentTypeModel {
    std::optional<QString> id;
    std::optional<QString> key;
    std::optional<int> value;
    std::optional<LanguageTexts> text;
    std::optional<bool> isDefault;
    std::optional<int> sortOrder;
    std::optional<QString> defaultOrderTypeId;
    bool isCreditCard = false;
    bool allowChange = false;

    PELLORY_RECORD(PaymentTypeModel);
};
