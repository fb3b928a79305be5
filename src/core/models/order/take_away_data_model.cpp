/*
 * Maps the takeaway part of an order to and from JSON; no field has a default, so an absent hold
 * flag stays none rather than false.
 */
#include "core/models/order/take_away_data_model.h"

const auto &TakeAwayDataModel::fields()
{
    using namespace record;
    using M = TakeAwayDataModel;
    static const auto table = std::tuple{
        field(&M::onHold, "OnHold").whenSet(),
        field(&M::orderNumber, "OrderNumber").whenSet(),
        field(&M::dailyOrderNumber, "DailyOrderNumber").whenSet(),
        field(&M::callName, "CallName").whenSet(),
    };
    return table;
}
PELLORY_RECORD_JSON(TakeAwayDataModel)
