/*
 * Writes the partial-payment body to JSON, including its nested list of paid units. The amount and
 * that list are not optional: left untouched they hold 0.0 and an empty list, not none.
 */
#include "core/models/payment/partial_payment_model.h"

const auto &PartialPaymentModel::fields()
{
    using namespace record;
    using M = PartialPaymentModel;
    static const auto table = std::tuple{
        field(&M::tableId, "tableId"),
        field(&M::orderId, "orderId"),
        field(&M::orderOrigin, "orderOrigin"),
        field(&M::paymentTypeId, "paymentTypeId"),
        field(&M::terminalId, "TerminalId"),
        field(&M::amount, "Amount"),
        field(&M::partialOrderProducts, "partialOrderProducts"),
    };
    return table;
}
PELLORY_WRITTEN_RECORD_JSON(PartialPaymentModel)
