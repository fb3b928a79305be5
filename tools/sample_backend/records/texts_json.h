#pragma once
// Names in their two wire forms: TextModel lists for catalogue, tables and order types, and the
// shorter {"Language", "Text"} lists of the branch data.
#include "core/helpers/json.h"
#include "domain/restaurant_state.h"

namespace texts_json {

Json textModels(const Texts &texts, const QString &ownerId);
Json languageTexts(const Texts &texts);

// The text in `languageId`, else in `fallbackId`, else the first; "" for none.
QString pick(const Texts &texts, int languageId, int fallbackId);

} // namespace texts_json
