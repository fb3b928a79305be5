/*
 * Maps the dine-in part of an order to JSON, payments included.
 */
#include "core/models/order/dine_in_data_model.h"

const auto &DineInDataModel::fields()
{
    using namespace record;
    using M = DineInDataModel;
    // Only tableId lacks whenSet(). An order with just a table and two persons therefore leaves
    // out the order numbers, the course and the payments.
    static const auto table = std::tuple{
        field(&M::tableId, "TableId"),
        field(&M::numberOfPersons, "NumberOfPersons").whenSet(),
        field(&M::tableTempText, "TableTempText").whenSet(),
        field(&M::plateOrderNumber, "PlateOrderNumber").whenSet(),
        field(&M::orderNumber, "OrderNumber").whenSet(),
        field(&M::dailyOrderNumber, "DailyOrderNumber").whenSet(),
        field(&M::paymentTypeHistories, "PaymentTypeHistories").whenSet(),
    };
    return table;
}
PELLORY_RECORD_JSON(DineInDataModel)
