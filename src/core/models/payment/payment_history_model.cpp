/*
 * Maps one payment entry to and from JSON. The amount and the tip read 0.0 when absent, but the
 * cancelled and partial flags have no default, so code testing them must handle none besides true
 * and false.
 */
#include "core/models/payment/payment_history_model.h"

const auto &PaymentHistoryModel::fields()
{
    using namespace record;
    using M = PaymentHistoryModel;
    static const auto table = std::tuple{
        field(&M::paymentTypeId, "PaymentTypeId"),
        field(&M::paymentV3Id, "PaymentV3Id"),
        field(&M::paymentTypeText, "PaymentTypeText"),
        field(&M::amount, "Amount").absentReadsAs(0.0),
        field(&M::tipAmount, "TipAmount").absentReadsAs(0.0),
        field(&M::isCancelled, "IsCancelled"),
        field(&M::isPartialPayment, "IsPartialPayment"),
        field(&M::dtStamp, "DTStamp").whenSet(),
    };
    return table;
}
PELLORY_RECORD_JSON(PaymentHistoryModel)
