/*
 * Maps an order to JSON and copies an order by way of that mapping. Reading and writing are not
 * mirror images: some members are written under a second key, and some take a default in one
 * direction or both. roundTripCopy() depends on the same table, so changing an entry affects the
 * JSON and the copies alike.
 */
#include "core/models/order/order_model.h"

const auto &OrderModel::fields()
{
    using namespace record;
    using M = OrderModel;
    // whenSet() leaves out the key of a member holding none, absentReadsAs() supplies the value
    // when the key is missing on reading, and noneWritesAs() supplies what is written for none. So
    // a totalPrice of none is left out and comes back as 0.0, a remainingPrice of none is written
    // as 0.0, and a calculatedPrice of none stays none. The case of a key counts:
    // "PaymentTypeHistories" and "paymentTypeHistories" are two different keys.
    static const auto table = std::tuple{
        field(&M::id, "Id").whenSet(),
        field(&M::paymentTypeID, "paymentTypeID").whenSet(),
        field(&M::offline, "Offline"),
        field(&M::orderOrigin, "OrderOrigin").whenSet(),
        field(&M::orderStatus, "OrderStatus").whenSet(),
        field(&M::language, "Language"),
        field(&M::dtInitial, "DTInitial").writtenAs("DTtInitial").whenSet(),
        field(&M::dtStamp, "DTStamp").whenSet(),
        field(&M::machineId, "MachineId").whenSet(),
        field(&M::user, "User").whenSet(),
        field(&M::comments, "Comments").whenSet(),
        field(&M::paymentType, "PaymentType").whenSet(),
        field(&M::totalPrice, "TotalPrice").whenSet().absentReadsAs(0.0),
        field(&M::unsentProductTotal, "unsentProductTotal").whenSet().absentReadsAs(0.0),
        field(&M::totalPriceBeforeDiscounts, "TotalPriceBeforeDiscounts").whenSet().absentReadsAs(0.0),
        field(&M::netPrice, "NetPrice").whenSet().absentReadsAs(0.0),
        field(&M::calculatedPrice, "CalculatedPrice").whenSet(),
        field(&M::vatCategories, "VatCategories").whenSet(),
        field(&M::discountPercentage, "DiscountPercentage").absentReadsAs(QStringLiteral("0.0")),
        field(&M::totalDiscountAmount, "TotalDiscountAmount").whenSet().absentReadsAs(0.0),
        field(&M::totalDiscountPercentage, "TotalDiscountPercentage")
            .leftOutWhen(+[](const QString &percentage) { return percentage == u"0%"; }),
        field(&M::dineInData, "DineInData").whenSet(),
        field(&M::takeAwayData, "TakeAwayData").whenSet(),
        field(&M::deliveryData, "DeliveryData").whenSet(),
        field(&M::tabData, "TabData").whenSet(),
        field(&M::orderProducts, "OrderProducts").whenSet(),
        field(&M::customerId, "CustomerId").whenSet(),
        field(&M::customer, "Customer").whenSet(),
        field(&M::paymentTypeHistories, "PaymentTypeHistories")
            .writtenAs("paymentTypeHistories")
            .noneWritesAs({}),
        field(&M::hasTotalOrderDiscount, "HasTotalOrderDiscount").absentReadsAs(false).noneWritesAs(false),
        field(&M::isPercentageDiscount, "IsPercentageDiscount").absentReadsAs(false).noneWritesAs(false),
        field(&M::remainingPrice, "RemainingPrice").absentReadsAs(0.0).noneWritesAs(0.0),
        field(&M::paidAmount, "PaidAmount").absentReadsAs(0.0).noneWritesAs(0.0),
    };
    return table;
}
PELLORY_RECORD_JSON(OrderModel)

OrderModel roundTripCopy(const OrderModel &order)
{
    // The record:: prefix is needed: without it the call would choose this very function and
    // recurse without end.
    return record::roundTripCopy(order);
}
