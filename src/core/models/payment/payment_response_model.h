#pragma once
#include "core/models/order/order_model.h"
#include "core/models/payment/receipt_model.h"

// The answer of a full payment, dine-in or takeaway: the order as the back end now holds it and
// the receipt of the payment.
struct PaymentResponseModel {
    std::optional<OrderModel> order;
    std::optional<ReceiptModel> receipt;

    PELLORY_RECORD(PaymentResponseModel);
};
