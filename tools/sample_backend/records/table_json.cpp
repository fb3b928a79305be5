/*
 * Writes tables and the categories that group them, with the open order nested inside its table. A
 * category calls the table writer for each table it can find, and that in turn calls the order
 * writer, so one category carries its whole tree. Data is only read from the restaurant in the
 * context.
 */
#include "records/table_json.h"

#include "domain/pricing.h"
#include "records/order_json.h"
#include "records/texts_json.h"

namespace table_json {

Json table(const RecordContext &context, const Table &table)
{
    const Restaurant &r = context.restaurant;
    const TableCategory *category = r.tableCategory(table.categoryId);
    const auto orderIt = table.orderId.isEmpty() ? r.orders.cend() : r.orders.constFind(table.orderId);
    // Null both for a table without an order id and for an id that is not among the orders;
    // everything below tests this one pointer.
    const Order *order = orderIt == r.orders.cend() ? nullptr : &*orderIt;

    Json j = Json::object();
    j["Id"] = table.id;
    j["TableCategoryId"] = table.categoryId;
    j["TableCategoryName"] = category ? context.pick(category->text) : QString();
    j["TableStatus"] = table.status;
    j["Color"] = table.color;
    j["SortOrder"] = table.sortOrder;
    j["Text"] = texts_json::textModels(table.text, table.id);
    j["TagTexts"] = json::fromTextList(table.tagTexts);
    j["DTStampOrderCreated"] = order ? Json(order->dtInitial) : Json(nullptr);
    j["DTStampOrderUpdated"] = order ? Json(order->dtStamp) : Json(nullptr);
    // The first of the table's order types, or null for an empty list, where first() must not be
    // called.
    j["TableOrderTypeId"] = table.orderTypeIds.isEmpty() ? Json(nullptr) : Json(table.orderTypeIds.first());
    j["OrderTypeIds"] = json::fromTextList(table.orderTypeIds);
    j["NumberOfPersons"] = table.persons;
    j["TempText"] = table.tempText;
    // The total is priced afresh from the order on each call; a table without an order shows 0.
    j["OnGoingOrderTotal"] = money::toJson(order ? pricing::order(r, *order).total : 0);
    if (order)
        j["DineInOrder"] = order_json::order(context, *order);
    return j;
}

Json category(const RecordContext &context, const TableCategory &category)
{
    Json tables = Json::array();
    for (const auto &tableId : category.tableIds) {
        // Tables follow the order of the category's id list, and an id without a table is left
        // out.
        const auto it = context.restaurant.tables.constFind(tableId);
        if (it != context.restaurant.tables.cend())
            tables.push_back(table(context, *it));
    }
    Json j = Json::object();
    j["Id"] = category.id;
    j["Text"] = texts_json::textModels(category.text, category.id);
    j["Color"] = category.color;
    j["SortOrder"] = category.sortOrder;
    j["Tables"] = std::move(tables);
    return j;
}

} // namespace table_json
