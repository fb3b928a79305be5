/*
 * Ties the visit statistics of one customer to their JSON keys. fields() stands before the closing
 * macro because a function with a deduced return type can be called only after its definition.
 */
#include "core/models/customer/customer_order_model.h"

const auto &CustomerOrderModel::fields()
{
    using namespace record;
    using M = CustomerOrderModel;
    static const auto table = std::tuple{
        field(&M::customerId, "CustomerId"),
        field(&M::lastVisitBranchId, "LastVisitBranchId"),
        field(&M::lastVisitBranchText, "LastVisitBranchText"),
        field(&M::lastVisitDTStamp, "LastVisitDTStamp"),
        field(&M::lastVisitAmount, "LastVisitAmount"),
        field(&M::numberOfVisits, "NumberOfVisits"),
        field(&M::averageSpentAmount, "AverageSpentAmount"),
        field(&M::customer, "Customer"),
    };
    return table;
}
PELLORY_RECORD_JSON(CustomerOrderModel)
