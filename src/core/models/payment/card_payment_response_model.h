#pragma once
#include "core/models/record.h"

// `CardPaymentResponseModel::cardPaymentStatus`, and the number the status request answers.
namespace card_payment_status {
inline constexpr int succeeded = 1;
inline constexpr int failed = 3;
// 2 and 4: the terminal has not finished; the payment store asks again after a second.
inline constexpr bool isPending(int status) { return status == 2 || status == 4; }
} // namespace card_payment_status

// A payment on a card terminal. It arrives in a receipt or a partial-payment answer and is sent
// back unchanged to follow, cancel or confirm the payment.
struct CardPaymentResponseModel {
    std::optional<QString> orderId;
    std::optional<QString> paymentTypeHistoryId;  // the payment entry of the order
    std::optional<QString> transactionId;
    std::optional<QString> terminalId;
    std::optional<int> cardPaymentStatus;  // see card_payment_status

    PELLORY_RECORD(CardPaymentResponseModel);
};
