#pragma once
// "?lng=" on any call: every list of localized texts in the answer (entries holding an integer
// "Language") is reordered so that the asked language comes first, or English when the back end
// has no text in that language. The client shows the entry of its language, else the first.
#include "core/helpers/json_fwd.h"

namespace text_localization {

// The language whose texts stand first when the asked one has none: English.
constexpr int fallbackLanguage = 1;

void preferLanguage(Json &answer, int languageId, int fallbackLanguageId);

} // namespace text_localization
