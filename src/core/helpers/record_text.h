#pragma once
// The texts of back-end records in the current language, and the names built from them.
#include "core/models/initial_data/language_text_model.h"
#include "core/models/text_model.h"

#include <QString>

#include <optional>
#include <vector>

struct CatalogueProductModel;

namespace string_helper {

// The current language's back-end id: the id of the language chosen on the device, else the
// "Value" of the first setting keyed exactly "Language" in the first branch-settings group.
// None before login (no session, no branch data) or when neither holds a decimal integer.
std::optional<int> getLangId();

// The entry in the current language, else the first; none for an empty list.
std::optional<TextModel> getText(const TextList &texts);
// The text of the entry in the current language, else of the first; "" for none.
QString getLangText(const std::vector<LanguageTextModel> &texts);
// The text of the first entry, whatever the language (the names the order actions' pickers show);
// "" for none.
QString firstText(const std::optional<TextList> &texts);

// The size text of an order line: "" when the product has no size `sizeId`; otherwise, with a
// weight above 0, the weight with three decimals and a blank, then the abbreviation of the size's
// first text when a weight other than 0 is given, else that text's name ("1.250 kg", "Large").
QString getProductSize(const CatalogueProductModel &product, const std::optional<QString> &sizeId,
                       std::optional<double> weight);

// The name, in the current language, of the course `plateOrder` in the branch data at the time of
// the call; "" when no course has that number or there is no branch data.
QString getPlateOrder(int plateOrder);

} // namespace string_helper
