/*
 * Pairs the stored members of a dining table with their JSON keys, and gives both order time
 * stamps a date-time codec of their own in place of the default one.
 */
#include "core/models/tables/table_model.h"

const auto &TableModel::fields()
{
    using namespace record;
    using M = TableModel;
    // isFree() has no entry because it is worked out from tableStatus: 1 gives true, while 2 or
    // none gives false.
    static const auto table = std::tuple{
        field(&M::id, "Id"),
        field(&M::tableCategoryId, "TableCategoryId"),
        field(&M::tableCategoryName, "TableCategoryName"),
        field(&M::tableStatus, "TableStatus"),
        field(&M::color, "Color"),
        field(&M::sortOrder, "SortOrder"),
        field(&M::text, "Text").whenSet(),
        field(&M::tagTexts, "TagTexts"),
        field(&M::dtStampOrderCreated, "DTStampOrderCreated").withCodec<LenientDateTime>(),
        field(&M::dtStampOrderUpdated, "DTStampOrderUpdated").withCodec<LenientDateTime>(),
        field(&M::tableOrderTypeId, "TableOrderTypeId"),
        field(&M::numberOfPersons, "NumberOfPersons"),
        field(&M::orderTypeIds, "OrderTypeIds"),
        field(&M::tempText, "TempText"),
        field(&M::onGoingOrderTotal, "OnGoingOrderTotal"),
        field(&M::dineInOrder, "DineInOrder").whenSet(),
    };
    return table;
}
PELLORY_RECORD_JSON(TableModel)
