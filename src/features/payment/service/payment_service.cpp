#include "features/payment/service/payment_service.h"

#include "core/helpers/money.h"
#include "core/network/api_client.h"
#include "core/network/request_body.h"
#include "core/network/response_readers.h"

using request_body::orNull;

namespace {

// Every payment is recorded on the standard receipt, printed in the first language.
constexpr int standardReceipt = 1;
constexpr int receiptLanguage = 1;

// Amounts go out rounded to the cent, whatever arithmetic produced them (a tip as a percentage, a
// share of a line).
Json amountJson(double amount) { return Money::fromDouble(amount).toJson(); }

template <class R>
std::optional<R> readNonEmptyBody(const ClientResponseModel &result)
{
    if (!response::hasBody(result))
        return std::nullopt;
    return response::readBody<R>(result);
}

} // namespace

QCoro::Task<std::optional<PaymentResponseModel>> PaymentService::dineinOrderPayment(std::optional<QString> orderId,
                                                                                   std::optional<QString> paymentTypeId,
                                                                                   std::optional<QString> terminalId,
                                                                                   double amount, double tip) const
{
    Json body = Json::object();
    body["OrderId"] = orNull(orderId);
    body["OrderOrigin"] = order_origin::dineIn;
    body["ReceiptType"] = standardReceipt;
    body["PaymentTypeId"] = orNull(paymentTypeId);
    body["Amount"] = amountJson(amount);
    body["TipAmount"] = amountJson(tip);
    body["Language"] = receiptLanguage;
    body["TerminalId"] = orNull(terminalId);
    const auto result = co_await apiClient(QStringLiteral("POST"), QStringLiteral("Payment/OrderPayment"), std::move(body));
    co_return readNonEmptyBody<PaymentResponseModel>(result);
}

QCoro::Task<std::optional<PaymentResponseModel>> PaymentService::payment(OrderModel order, std::optional<QString> paymentTypeId,
                                                                        std::optional<QString> terminalId, double amount,
                                                                        double tip) const
{
    Json payment = Json::object();
    payment["OrderOrigin"] = order_origin::takeaway;
    payment["ReceiptType"] = standardReceipt;
    payment["PaymentTypeId"] = orNull(paymentTypeId);
    payment["Amount"] = amountJson(amount);
    payment["TipAmount"] = amountJson(tip);
    payment["Language"] = receiptLanguage;
    payment["TerminalId"] = orNull(terminalId);
    Json body = Json::object();
    body["order"] = order.toJson();
    body["Payment"] = std::move(payment);
    const auto result = co_await apiClient(QStringLiteral("POST"), QStringLiteral("Takeaway/Order"), std::move(body));
    co_return response::readBody<PaymentResponseModel>(result);
}

QCoro::Task<std::optional<PartialPaymentResponseModel>> PaymentService::partialPayOrder(PartialPaymentModel partialPayment) const
{
    partialPayment.amount = Money::fromDouble(partialPayment.amount).toDouble();
    const auto result = co_await apiClient(QStringLiteral("POST"), QStringLiteral("DineIn/OrderPartialPayment"), partialPayment.toJson());
    co_return response::readBody<PartialPaymentResponseModel>(result);
}

QCoro::Task<std::optional<std::vector<PosModel>>> PaymentService::getPosDevices() const
{
    const auto result = co_await apiClient(QStringLiteral("GET"), QStringLiteral("Pos/GetAllPos"));
    co_return response::readBodyList<PosModel>(result);
}

QCoro::Task<std::optional<int>> PaymentService::getCardPaymentStatus(CardPaymentResponseModel cardPayment) const
{
    const auto result = co_await apiClient(QStringLiteral("POST"), QStringLiteral("Payment/CardPaymentStatus"), cardPayment.toJson());
    int status = 0;
    if (!result.succeeded() || !record::Codec<int>::read(result.body(), status))
        co_return std::nullopt;
    co_return status;
}

QCoro::Task<bool> PaymentService::cancelCardPayment(CardPaymentResponseModel cardPayment) const
{
    const auto result = co_await apiClient(QStringLiteral("POST"), QStringLiteral("Payment/CancelCardPayments"), cardPayment.toJson());
    co_return response::hasBody(result);
}

QCoro::Task<std::optional<OrderModel>> PaymentService::manualPayment(CardPaymentResponseModel cardPayment) const
{
    const auto result = co_await apiClient(QStringLiteral("POST"), QStringLiteral("payment/ConfirmCardPaymentManually"), cardPayment.toJson());
    co_return readNonEmptyBody<OrderModel>(result);
}
