/*
 * Pairs the members of a table category with their JSON keys, the nested list of TableModel
 * records among them.
 */
#include "core/models/tables/table_category_model.h"

const auto &TableCategoryModel::fields()
{
    using namespace record;
    using M = TableCategoryModel;
    static const auto table = std::tuple{
        field(&M::id, "Id"),
        field(&M::text, "Text").whenSet(),
        field(&M::tables, "Tables").whenSet(),
        field(&M::color, "Color"),
        field(&M::sortOrder, "SortOrder"),
    };
    return table;
}
// Placed after fields(), whose deduced return type is unknown until its body has been seen.
PELLORY_RECORD_JSON(TableCategoryModel)
