#pragma once
#include "core/models/order/order_model.h"
#include "core/models/payment/card_payment_response_model.h"

// The answer of a partial payment.
struct PartialPaymentResponseModel {
    std::optional<bool> isCardPayment;
    std::optional<OrderModel> order;  // the order after the payment
    std::optional<CardPaymentResponseModel> cardPaymentResponse;

    PELLORY_RECORD(PartialPaymentResponseModel);
};
