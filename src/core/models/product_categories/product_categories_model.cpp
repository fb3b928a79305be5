/*
 * Maps a category with its nested products to and from JSON. A single malformed product makes the
 * read of the whole category fail.
 */
#include "core/models/product_categories/product_categories_model.h"

const auto &ProductCategoryModel::fields()
{
    using namespace record;
    using M = ProductCategoryModel;
    static const auto table = std::tuple{
        field(&M::id, "Id"),
        field(&M::text, "Text").whenSet(),
        field(&M::color, "Color"),
        field(&M::sortOrder, "SortOrder"),
        field(&M::products, "Products").whenSet(),
    };
    return table;
}
PELLORY_RECORD_JSON(ProductCategoryModel)
