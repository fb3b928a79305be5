/*
 * Maps a card-terminal payment to and from JSON with the same keys both ways, so a received
 * payment can be sent back. A missing status stays none and does not become a status number.
 */
#include "core/models/payment/card_payment_response_model.h"

const auto &CardPaymentResponseModel::fields()
{
    using namespace record;
    using M = CardPaymentResponseModel;
    static const auto table = std::tuple{
        field(&M::orderId, "OrderId"),
        field(&M::paymentTypeHistoryId, "PaymentTypeHistoryId"),
        field(&M::transactionId, "TransactionId"),
        field(&M::terminalId, "TerminalId"),
        field(&M::cardPaymentStatus, "CardPaymentStatus"),
    };
    return table;
}
PELLORY_RECORD_JSON(CardPaymentResponseModel)
