#pragma once
#include "core/helpers/money.h"
#include "core/models/order/order_model.h"
#include "core/models/payment/card_payment_response_model.h"
#include "core/models/payment/partial_payment_model.h"
#include "core/models/payment/partial_payment_response_model.h"
#include "core/models/payment/payment_response_model.h"
#include "core/models/pos/pos_model.h"
#include "core/network/wire_failure.h"

#include <QCoroTask>

#include <optional>
#include <vector>

// How a payment request ended. A payment must never be made twice, so the store has to tell a
// request the back end turned down from one whose answer never arrived.
enum class PaymentDelivery {
    answered,  // a readable answer came back
    refused,   // turned down (4xx), or it never left (no address, no connection, unknown host):
               // nothing was recorded
    lost,      // no usable answer (time-out, closed connection, 5xx, an unreadable body): the back
               // end may have recorded it
};

template <class R>
struct PaymentOutcome {
    PaymentDelivery delivery = PaymentDelivery::lost;
    std::optional<R> answer;  // set exactly when answered
    // Why a refused request failed, for the cashier's notice (never sent, an ended session, ...).
    wire_failure::Kind failure = wire_failure::Kind::none;
};

// The back-end calls of payment. Stateless: the payment store makes its own.
//
// A card payment runs through them in turn: a payment with a terminal id starts it;
// getCardPaymentStatus, with the CardPaymentResponseModel of the payment's receipt, is asked
// until the status is final; cancelCardPayment abandons it; manualPayment confirms it by hand
// when the terminal does not report in time. Amounts are Money, sent as JSON reals to the cent.
// The three payments ask for the current language ("?lng="): the order they answer with names its
// payments, and the payment history shows those names.
class PaymentService {
public:
    // POST "Payment/OrderPayment" for a dine-in order; none also for an empty answer.
    QCoro::Task<std::optional<PaymentResponseModel>> dineinOrderPayment(std::optional<QString> orderId, std::optional<QString> paymentTypeId,
                                                                        std::optional<QString> terminalId, Money amount,
                                                                        Money tip) const;
    // POST "Takeaway/Order": the takeaway order and its payment in one request.
    QCoro::Task<std::optional<PaymentResponseModel>> payment(OrderModel order, std::optional<QString> paymentTypeId,
                                                             std::optional<QString> terminalId, Money amount, Money tip) const;
    // POST "DineIn/OrderPartialPayment": pays selected units of a dine-in order.
    QCoro::Task<std::optional<PartialPaymentResponseModel>> partialPayOrder(PartialPaymentModel partialPayment) const;
    // GET "Pos/GetAllPos": the branch's card terminals.
    QCoro::Task<std::optional<std::vector<PosModel>>> getPosDevices() const;
    // POST "Payment/CardPaymentStatus": the status number (see card_payment_status).
    QCoro::Task<std::optional<int>> getCardPaymentStatus(CardPaymentResponseModel cardPayment) const;
    // POST "Payment/CancelCardPayments": true only for a success that came with a body.
    QCoro::Task<bool> cancelCardPayment(CardPaymentResponseModel cardPayment) const;
    // POST "payment/ConfirmCardPaymentManually": the order as now paid; none also for an empty answer.
    QCoro::Task<std::optional<OrderModel>> manualPayment(CardPaymentResponseModel cardPayment) const;

    // The same requests, telling how they ended (see PaymentDelivery).
    QCoro::Task<PaymentOutcome<PaymentResponseModel>> postDineinOrderPayment(std::optional<QString> orderId,
                                                                             std::optional<QString> paymentTypeId,
                                                                             std::optional<QString> terminalId,
                                                                             Money amount, Money tip) const;
    QCoro::Task<PaymentOutcome<PaymentResponseModel>> postPayment(OrderModel order, std::optional<QString> paymentTypeId,
                                                                  std::optional<QString> terminalId, Money amount,
                                                                  Money tip) const;
    QCoro::Task<PaymentOutcome<PartialPaymentResponseModel>> postPartialPayOrder(PartialPaymentModel partialPayment) const;
    // answered: the cancel was accepted; refused: the back end will not cancel it (it is no longer
    // running, or unknown to it).
    QCoro::Task<PaymentDelivery> postCancelCardPayment(CardPaymentResponseModel cardPayment) const;
};
