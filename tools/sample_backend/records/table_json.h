#pragma once
// Table categories and tables (TableCategoryModel, TableModel), each table with its open order.
#include "core/helpers/json.h"
#include "records/record_context.h"

namespace table_json {

Json table(const RecordContext &context, const Table &table);
Json category(const RecordContext &context, const TableCategory &category);

} // namespace table_json
