#pragma once
#include "core/models/payment/card_payment_response_model.h"

// The receipt of a payment answer. The payment store reads whether it went to a card terminal and
// the terminal's state; the rest is carried. An "Order" inside the receipt is not looked at: the
// paid order comes in the payment answer's own "Order".
struct ReceiptModel {
    std::optional<QString> orderId;
    std::optional<int> orderNumber;
    std::optional<int> number;
    std::optional<QString> machineText;
    std::optional<int> receiptType;  // a ReceiptTypeModel value
    std::optional<int> receiptNumber;
    std::optional<QString> series;
    std::optional<QString> tableText;
    std::optional<QString> customerName;
    std::optional<QString> customerNotes;
    std::optional<bool> canceled;
    std::optional<QString> cancelReceiptId;
    std::optional<bool> isReceiptPrinted;
    std::optional<int> providedId;
    std::optional<int> bankId;
    std::optional<QString> bankName;
    std::optional<bool> isCardPayment;
    std::optional<CardPaymentResponseModel> cardPaymentResponse;

    PELLORY_RECORD(ReceiptModel);
};
