/*
 * Maps a catalogue product and its nested lists to and from JSON, each nested record using its own
 * table.
 */
#include "core/models/product_categories/catalogue_product_model.h"

const auto &CatalogueProductModel::fields()
{
    using namespace record;
    using M = CatalogueProductModel;
    // An absent list drops its key, while an empty one is set and is written as []. One null or
    // malformed element fails the whole product.
    static const auto table = std::tuple{
        field(&M::id, "Id"),
        field(&M::productCategoryId, "ProductCategoryId"),
        field(&M::defaultPlateOrderId, "DefaultPlateOrderId"),
        field(&M::sortOrder, "SortOrder"),
        field(&M::text, "Text").whenSet(),
        field(&M::sizes, "Sizes").whenSet(),
        field(&M::icon, "Icon"),
        field(&M::color, "Color"),
        field(&M::productCategoryColor, "ProductCategoryColor"),
        field(&M::hasModifiers, "HasModifiers"),
        field(&M::hasWeight, "HasWeight"),
        field(&M::modifiers, "Modifiers").whenSet(),
        field(&M::qualifiers, "Qualifiers").whenSet(),
    };
    return table;
}
PELLORY_RECORD_JSON(CatalogueProductModel)
