/*
 * Maps the tab part of an order to and from JSON; no field has a default, so missing numbers stay
 * none.
 */
#include "core/models/order/tab_data_model.h"

const auto &TabDataModel::fields()
{
    using namespace record;
    using M = TabDataModel;
    static const auto table = std::tuple{
        field(&M::tabOrderName, "TabOrderName"),
        field(&M::orderNumber, "OrderNumber"),
        field(&M::dailyOrderNumber, "DailyOrderNumber"),
    };
    return table;
}
PELLORY_RECORD_JSON(TabDataModel)
