/*
 * Searches the answer from the top down and rearranges each text list it meets in place; entries
 * are moved, not dropped or changed.
 */
#include "api/text_localization.h"

#include "core/helpers/json.h"

#include <algorithm>

namespace text_localization {

namespace {

bool isTextList(const Json &array)
{
    if (array.empty())
        return false;
    return std::all_of(array.begin(), array.end(), [](const Json &entry) {
        if (!entry.is_object())
            return false;
        // This check lets hasLanguage and reorder read every Language as an integer without
        // testing again.
        const auto language = entry.find("Language");
        return language != entry.end() && language->is_number_integer() && entry.contains("Text");
    });
}

bool hasLanguage(const Json &array, int languageId)
{
    return std::any_of(array.begin(), array.end(),
                       [languageId](const Json &entry) { return entry["Language"].get<int>() == languageId; });
}

void reorder(Json &array, int languageId)
{
    // Stable, so the other texts keep their order: languages 1, 2, 3 with 3 asked become 3, 1, 2.
    std::stable_partition(array.begin(), array.end(),
                          [languageId](const Json &entry) { return entry["Language"].get<int>() == languageId; });
}

} // namespace

void preferLanguage(Json &answer, int languageId, int fallbackLanguageId)
{
    if (answer.is_array() && isTextList(answer)) {
        reorder(answer, hasLanguage(answer, languageId) ? languageId : fallbackLanguageId);
        // A text list is not searched any deeper.
        return;
    }
    if (answer.is_array() || answer.is_object())
        for (auto &child : answer)
            preferLanguage(child, languageId, fallbackLanguageId);
}

} // namespace text_localization
