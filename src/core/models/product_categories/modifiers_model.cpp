/*
 * Maps a modifier to and from JSON. A missing or null Price reads as 0.0 and is written back as
 * 0.0, not null.
 */
#include "core/models/product_categories/modifiers_model.h"

const auto &ModifiersModel::fields()
{
    using namespace record;
    using M = ModifiersModel;
    static const auto table = std::tuple{
        field(&M::id, "Id"),
        field(&M::price, "Price"),
        field(&M::text, "Text").whenSet(),
        field(&M::icon, "Icon"),
        field(&M::color, "Color"),
        field(&M::sortOrder, "SortOrder"),
    };
    return table;
}
PELLORY_RECORD_JSON(ModifiersModel)
