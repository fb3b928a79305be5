/*
 * Maps the full-payment answer to and from JSON, nesting the order and receipt records; either may
 * be none.
 */
#include "core/models/payment/payment_response_model.h"

const auto &PaymentResponseModel::fields()
{
    using namespace record;
    using M = PaymentResponseModel;
    static const auto table = std::tuple{
        field(&M::order, "Order"),
        field(&M::receipt, "Receipt"),
    };
    return table;
}
PELLORY_RECORD_JSON(PaymentResponseModel)
