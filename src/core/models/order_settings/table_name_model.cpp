/*
 * Writes the table's id and its temporary name to JSON under the keys listed in one table.
 */
#include "core/models/order_settings/table_name_model.h"

const auto &TableNameModel::fields()
{
    using namespace record;
    using M = TableNameModel;
    static const auto table = std::tuple{
        field(&M::tableId, "TableId"),
        field(&M::tempText, "TempText"),
    };
    return table;
}
PELLORY_WRITTEN_RECORD_JSON(TableNameModel)
