/*
 * Answers read requests for tables and table categories with JSON. Each handler looks in the state
 * carried by the request context, taking an id from c.argument where one is needed, and passes the
 * record with c.records() to table_json for conversion. An id that matches nothing ends in a
 * thrown api_error.
 */
#include "endpoints/endpoints.h"

#include "api/api_error.h"
#include "api/request_context.h"
#include "api/router.h"
#include "records/table_json.h"

namespace endpoints {

namespace {

std::optional<Json> allCategories(RequestContext &c)
{
    Json list = Json::array();
    for (const auto &category : c.state.tableCategories)
        list.push_back(table_json::category(c.records(), category));
    return list;
}

std::optional<Json> categoryById(RequestContext &c)
{
    const TableCategory *category = c.state.tableCategory(c.argument);
    if (!category)
        throw api_error::unknown(QStringLiteral("TableCategory"));
    return table_json::category(c.records(), *category);
}

std::optional<Json> tableById(RequestContext &c)
{
    // constFind looks the id up without inserting; operator[] would add an empty table for an
    // unknown id.
    const auto table = c.state.tables.constFind(c.argument);
    if (table == c.state.tables.cend())
        throw api_error::unknown(QStringLiteral("Table"));
    return table_json::table(c.records(), *table);
}

} // namespace

void registerTables(Router &router)
{
    router.add("GET", QStringLiteral("TableCategory/GetAll"), Access::session, allCategories);
    router.add("GET", QStringLiteral("TableCategory/GetById/{}"), Access::session, categoryById);
    router.add("GET", QStringLiteral("Table/GetById/{}"), Access::session, tableById);
}

} // namespace endpoints
