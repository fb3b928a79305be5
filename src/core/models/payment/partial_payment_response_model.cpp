/*
 * Maps the partial-payment answer to and from JSON, nesting the order and card-payment records;
 * both are optional, so check each before use.
 */
#include "core/models/payment/partial_payment_response_model.h"

const auto &PartialPaymentResponseModel::fields()
{
    using namespace record;
    using M = PartialPaymentResponseModel;
    static const auto table = std::tuple{
        field(&M::isCardPayment, "IsCardPayment"),
        field(&M::order, "Order"),
        field(&M::cardPaymentResponse, "CardPaymentResponse"),
    };
    return table;
}
PELLORY_RECORD_JSON(PartialPaymentResponseModel)
