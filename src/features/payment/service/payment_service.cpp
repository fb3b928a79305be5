/*
 * Sends payments and card terminal follow-ups to the back end and sorts the replies by what they
 * prove. The three post functions for payments build a JSON body, await apiClient() and pass the
 * result with the parsed answer to outcomeOf(), which reports answered, refused or lost. Their
 * shorter counterparts call them and keep just the answer. The difference between refused and lost
 * decides whether paying again could charge twice, since a lost request may have been booked.
 */
#include "features/payment/service/payment_service.h"

#include "core/helpers/money.h"
#include "core/helpers/record_text.h"
#include "core/network/api_client.h"
#include "core/network/request_body.h"
#include "core/network/response_readers.h"

using request_body::orNull;

namespace {

// Every payment is recorded on the standard receipt, printed in the first language.
constexpr int standardReceipt = 1;
constexpr int receiptLanguage = 1;

template <class R>
std::optional<R> readNonEmptyBody(const ClientResponseModel &result)
{
    // A result without a body becomes "no answer" before any parsing, and outcomeOf() then has to
    // judge it by the result alone.
    if (!response::hasBody(result))
        return std::nullopt;
    return response::readBody<R>(result);
}

template <class R>
PaymentOutcome<R> outcomeOf(const ClientResponseModel &result, std::optional<R> answer)
{
    // A readable answer settles the matter, so the result's own state is looked at only without
    // one.
    if (answer)
        return PaymentOutcome<R>{PaymentDelivery::answered, std::move(answer)};
    // A success whose body cannot be read was still accepted by the back end.
    if (result.certainlyNotApplied())
        return PaymentOutcome<R>{PaymentDelivery::refused, std::nullopt, wire_failure::of(result)};
    // What remains is uncertain: the request may or may not have taken effect. Reporting it as
    // refused would invite a second payment, so callers should look the order up first.
    return PaymentOutcome<R>{PaymentDelivery::lost, std::nullopt};
}

Json dineInPaymentBody(const std::optional<QString> &orderId, const std::optional<QString> &paymentTypeId,
                       const std::optional<QString> &terminalId, Money amount, Money tip)
{
    // The order is named by its id alone, as the back end already holds it. Absent ids pass
    // through orNull(), so their keys are in the body either way. Amount and tip travel as
    // separate fields.
    Json body = Json::object();
    body["OrderId"] = orNull(orderId);
    body["OrderOrigin"] = order_origin::dineIn;
    body["ReceiptType"] = standardReceipt;
    body["PaymentTypeId"] = orNull(paymentTypeId);
    body["Amount"] = amount.toJson();
    body["TipAmount"] = tip.toJson();
    body["Language"] = receiptLanguage;
    body["TerminalId"] = orNull(terminalId);
    return body;
}

Json takeawayPaymentBody(const OrderModel &order, const std::optional<QString> &paymentTypeId,
                         const std::optional<QString> &terminalId, Money amount, Money tip)
{
    // Unlike the dine-in body, this one nests the payment fields and sends the complete order
    // beside them, since a takeaway cart may never have been saved. There is thus no order id
    // among the payment fields.
    Json payment = Json::object();
    payment["OrderOrigin"] = order_origin::takeaway;
    payment["ReceiptType"] = standardReceipt;
    payment["PaymentTypeId"] = orNull(paymentTypeId);
    payment["Amount"] = amount.toJson();
    payment["TipAmount"] = tip.toJson();
    payment["Language"] = receiptLanguage;
    payment["TerminalId"] = orNull(terminalId);
    Json body = Json::object();
    // "order" and "Payment" differ in case; these are the key names that go over the wire.
    body["order"] = order.toJson();
    body["Payment"] = std::move(payment);
    return body;
}

} // namespace

// An empty return covers refused and lost alike. A caller that may offer to pay again needs
// postDineinOrderPayment(), which keeps them apart.
QCoro::Task<std::optional<PaymentResponseModel>> PaymentService::dineinOrderPayment(std::optional<QString> orderId,
                                                                                   std::optional<QString> paymentTypeId,
                                                                                   std::optional<QString> terminalId,
                                                                                   Money amount, Money tip) const
{
    auto outcome = co_await postDineinOrderPayment(std::move(orderId), std::move(paymentTypeId), std::move(terminalId), amount, tip);
    // The answer is a member of a local, which co_return would copy; the explicit move avoids
    // that.
    co_return std::move(outcome.answer);
}

QCoro::Task<std::optional<PaymentResponseModel>> PaymentService::payment(OrderModel order, std::optional<QString> paymentTypeId,
                                                                        std::optional<QString> terminalId, Money amount,
                                                                        Money tip) const
{
    // `order` is taken by value and moved along, so the coroutine owns it while suspended and the
    // caller's own copy may change or go away meanwhile.
    auto outcome = co_await postPayment(std::move(order), std::move(paymentTypeId), std::move(terminalId), amount, tip);
    co_return std::move(outcome.answer);
}

QCoro::Task<std::optional<PartialPaymentResponseModel>> PaymentService::partialPayOrder(PartialPaymentModel partialPayment) const
{
    // The amount is rounded in the post function, so both ways of paying partially send the same
    // figure.
    auto outcome = co_await postPartialPayOrder(std::move(partialPayment));
    co_return std::move(outcome.answer);
}

QCoro::Task<PaymentOutcome<PaymentResponseModel>> PaymentService::postDineinOrderPayment(std::optional<QString> orderId,
                                                                                        std::optional<QString> paymentTypeId,
                                                                                        std::optional<QString> terminalId,
                                                                                        Money amount, Money tip) const
{
    // The body is complete before the first suspension and is moved into the request.
    Json body = dineInPaymentBody(orderId, paymentTypeId, terminalId, amount, tip);
    // The order in the answer names its payments in the user's language: the history shows them.
    const auto result = co_await apiClient(QStringLiteral("POST"), QStringLiteral("Payment/OrderPayment"), std::move(body),
                                           string_helper::getLangId());
    // `result` is used twice, to read the answer and, if there is none, to classify the failure.
    co_return outcomeOf(result, readNonEmptyBody<PaymentResponseModel>(result));
}

QCoro::Task<PaymentOutcome<PaymentResponseModel>> PaymentService::postPayment(OrderModel order, std::optional<QString> paymentTypeId,
                                                                             std::optional<QString> terminalId, Money amount,
                                                                             Money tip) const
{
    Json body = takeawayPaymentBody(order, paymentTypeId, terminalId, amount, tip);
    // One request both saves the order and pays it. After a lost outcome the order may therefore
    // exist unpaid, and sending the cart again could create a second one.
    const auto result = co_await apiClient(QStringLiteral("POST"), QStringLiteral("Takeaway/Order"), std::move(body),
                                           string_helper::getLangId());
    co_return outcomeOf(result, response::readBody<PaymentResponseModel>(result));
}

// The record is this coroutine's own copy, so rounding leaves the caller's amount as it was. A sum
// of 0.1 and 0.2, held as 0.30000000000000004, goes out as 0.3.
QCoro::Task<PaymentOutcome<PartialPaymentResponseModel>> PaymentService::postPartialPayOrder(PartialPaymentModel partialPayment) const
{
    // The record carries its amount as a real: whatever arithmetic produced it goes out to the cent.
    partialPayment.amount = Money::fromDouble(partialPayment.amount).toDouble();
    const auto result = co_await apiClient(QStringLiteral("POST"), QStringLiteral("DineIn/OrderPartialPayment"),
                                           partialPayment.toJson(), string_helper::getLangId());
    co_return outcomeOf(result, response::readBody<PartialPaymentResponseModel>(result));
}

QCoro::Task<std::optional<std::vector<PosModel>>> PaymentService::getPosDevices() const
{
    const auto result = co_await apiClient(QStringLiteral("GET"), QStringLiteral("Pos/GetAllPos"));
    co_return response::readBodyList<PosModel>(result);
}

QCoro::Task<std::optional<int>> PaymentService::getCardPaymentStatus(CardPaymentResponseModel cardPayment) const
{
    // The two empty arguments only fill the places before the transfer limit; the first of them is
    // where the payment requests pass the language id. The card follow-ups below use the same
    // limit.
    const auto result = co_await apiClient(QStringLiteral("POST"), QStringLiteral("Payment/CardPaymentStatus"), cardPayment.toJson(),
                                           std::nullopt, std::nullopt, network_access::TransferLimit::terminalFollowUp);
    // This 0 is just a place to read into: a failed request or an unreadable body returns nothing,
    // so it cannot be mistaken for a reported status.
    int status = 0;
    if (!result.succeeded() || !record::Codec<int>::read(result.body(), status))
        co_return std::nullopt;
    co_return status;
}

QCoro::Task<bool> PaymentService::cancelCardPayment(CardPaymentResponseModel cardPayment) const
{
    // False covers refused and lost, so it does not prove that the card payment still stands;
    // postCancelCardPayment() tells the two apart.
    co_return co_await postCancelCardPayment(std::move(cardPayment)) == PaymentDelivery::answered;
}

QCoro::Task<PaymentDelivery> PaymentService::postCancelCardPayment(CardPaymentResponseModel cardPayment) const
{
    const auto result = co_await apiClient(QStringLiteral("POST"), QStringLiteral("Payment/CancelCardPayments"), cardPayment.toJson(),
                                           std::nullopt, std::nullopt, network_access::TransferLimit::terminalFollowUp);
    // Any body counts as the confirmation; its content is not read. Without one, the cancellation
    // is refused only if it certainly had no effect, and otherwise lost.
    if (response::hasBody(result))
        co_return PaymentDelivery::answered;
    co_return result.certainlyNotApplied() ? PaymentDelivery::refused : PaymentDelivery::lost;
}

QCoro::Task<std::optional<OrderModel>> PaymentService::manualPayment(CardPaymentResponseModel cardPayment) const
{
    const auto result = co_await apiClient(QStringLiteral("POST"), QStringLiteral("payment/ConfirmCardPaymentManually"),
                                           cardPayment.toJson(), std::nullopt, std::nullopt,
                                           network_access::TransferLimit::terminalFollowUp);
    // An empty return does not say whether the confirmation was applied: a refused request, a lost
    // one and a reply without a body look the same here.
    co_return readNonEmptyBody<OrderModel>(result);
}
