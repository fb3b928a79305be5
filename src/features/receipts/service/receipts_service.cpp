/*
 * Sends the receipts screen's requests and turns the replies into models. Lookups by id and the
 * two actions by id each share a helper that appends the encoded id to a path. Reprint, cancel and
 * change of type all pass their reply through one function, so success and refusal look the same
 * to the caller. Only the list and the single receipt ask for a language.
 */
#include "features/receipts/service/receipts_service.h"

#include "core/helpers/record_text.h"
#include "core/network/api_client.h"
#include "core/network/path_segment.h"
#include "core/network/response_readers.h"

namespace {

// The back end's sort order of the receipts list that the screen expects.
constexpr int receiptsSorting = 2;

Json integers(const QList<int> &values)
{
    // Starting from an explicit array makes an empty filter go out as [] and not as null.
    Json array = Json::array();
    for (const int value : values)
        array.push_back(value);
    return array;
}

// `path` must end with a slash, since the id is appended directly, and the id must come unencoded,
// since it is encoded here. Both are taken by value so that they outlive the suspension.
QCoro::Task<std::optional<ReceiptDetailsModel>> receiptAt(QString path, QString id)
{
    // The receipt's table, order origin and payment methods are named in the user's language.
    const auto result = co_await apiClient(QStringLiteral("GET"), path + encodePathSegment(id), std::nullopt, string_helper::getLangId());
    co_return response::readBody<ReceiptDetailsModel>(result);
}

// An action is done once the back end accepted it, whatever the shape of the receipt it sent.
ReceiptActionAnswer actionAnswer(const ClientResponseModel &result)
{
    ReceiptActionAnswer answer;
    answer.done = result.succeeded();
    // An accepted action may leave `receipt` empty, when there was no body or it did not read.
    // Callers therefore have to test `done`, not the receipt.
    if (answer.done && response::hasBody(result))
        answer.receipt = response::readBody<ReceiptDetailsModel>(result);
    if (!answer.done)
        answer.errorCode = result.errorMessage.value_or(QString());
    return answer;
}

QCoro::Task<ReceiptActionAnswer> actionAt(QString path, QString id)
{
    co_return actionAnswer(co_await apiClient(QStringLiteral("GET"), path + encodePathSegment(id)));
}

} // namespace

QCoro::Task<std::optional<std::vector<PastReceiptModel>>> ReceiptsService::fetchAllReceipts(QString day, QList<int> orderOrigins,
                                                                                           QStringList paymentTypeIds,
                                                                                           QList<int> receiptTypes) const
{
    Json body = Json::object();
    body["Day"] = day;
    body["OrderOrigins"] = integers(orderOrigins);
    body["ReceiptTypes"] = integers(receiptTypes);
    body["PaymentTypeIds"] = json::fromTextList(paymentTypeIds);
    body["GetOrdersSorting"] = receiptsSorting;
    const auto result = co_await apiClient(QStringLiteral("POST"), QStringLiteral("Payment/GetPastReceipts"), std::move(body),
                                           string_helper::getLangId());
    co_return response::readBodyList<PastReceiptModel>(result);
}

QCoro::Task<std::optional<ReceiptDetailsModel>> ReceiptsService::getReceiptById(QString id) const
{
    co_return co_await receiptAt(QStringLiteral("Payment/GetReceiptById/"), std::move(id));
}

QCoro::Task<ReceiptActionAnswer> ReceiptsService::reprintReceipt(QString id) const
{
    // Although sent as a GET, each call makes the back end act, so it must not be repeated or
    // cached like a lookup. The same holds for the cancel below.
    co_return co_await actionAt(QStringLiteral("Payment/RePrintReceiptById/"), std::move(id));
}

QCoro::Task<ReceiptActionAnswer> ReceiptsService::cancelReceipt(QString id) const
{
    co_return co_await actionAt(QStringLiteral("Payment/CancelReceipt/"), std::move(id));
}

// Both parameters are strings, so swapped arguments would still compile: the customer comes first,
// the receipt second.
QCoro::Task<ReceiptActionAnswer> ReceiptsService::transformReceipt(QString customerId, QString receiptId) const
{
    Json body = Json::object();
    body["ReceiptId"] = receiptId;
    body["CustomerId"] = customerId;
    // The ids travel in the body here, so they need no path encoding.
    const auto result = co_await apiClient(QStringLiteral("POST"), QStringLiteral("Payment/ChangeReceiptType"), std::move(body));
    co_return actionAnswer(result);
}
