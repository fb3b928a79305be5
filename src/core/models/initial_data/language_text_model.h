#pragma once
#include "core/models/record.h"

// The text of an initial-data entry in one language.
struct LanguageTextModel {
    std::optional<int> language;
    std::optional<QString> text;

    PELLORY_RECORD(LanguageTextModel);
};
