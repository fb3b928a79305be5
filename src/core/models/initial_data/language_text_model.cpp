/*
 * Ties a text and the number of its language to the keys "Text" and "Language".
 */
#include "core/models/initial_data/language_text_model.h"

const auto &LanguageTextModel::fields()
{
    using namespace record;
    static const auto table = std::tuple{
        field(&LanguageTextModel::language, "Language"),
        field(&LanguageTextModel::text, "Text"),
    };
    return table;
}

PELLORY_RECORD_JSON(LanguageTextModel)
