/*
 * Ties each display setting to the JSON key it is stored under, so changing a key cuts off values
 * already saved under the old one.
 */
#include "core/models/app/preferences_model.h"

// The return type is deduced from the body, so this definition has to stand before any code that
// calls it.
const auto &PreferencesModel::fields()
{
    using namespace record;
    using M = PreferencesModel;
    // Static because a reference to it is returned; it is built on the first call.
    static const auto table = std::tuple{
        field(&M::leftColumnWidth, "leftColumnWidth"),
        field(&M::rightColumnWidth, "rightColumnWidth"),
        field(&M::categorySize, "categorySize"),
        field(&M::categoryFontSize, "categoryFontSize"),
        field(&M::itemSize, "itemSize"),
        field(&M::itemIconSize, "itemIconSize"),
        field(&M::itemFontSize, "itemFontSize"),
        field(&M::topNavFontSize, "topNavFontSize"),
        field(&M::extrasFontSize, "extrasFontSize"),
        field(&M::orderItemScale, "orderItemScale"),
        field(&M::categoryIsBold, "categoryIsBold"),
        field(&M::productIsBold, "productIsBold"),
        field(&M::categoryIsUppercase, "categoryIsUppercase"),
        field(&M::productIsUppercase, "productIsUppercase"),
    };
    return table;
}

PELLORY_RECORD_JSON(PreferencesModel)
