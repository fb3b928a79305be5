/*
 * Lists the receipts of a day, shows or reprints one, cancels one and turns one into an invoice.
 * Requests for a single receipt mostly carry its id in the path, while the list and the change of
 * type read a body. Cancelling and converting are done by the receipts domain; the handlers then
 * read the resulting document from the state and send its details.
 */
#include "endpoints/endpoints.h"

#include "api/api_error.h"
#include "api/request_context.h"
#include "api/request_fields.h"
#include "api/router.h"
#include "domain/clock.h"
#include "domain/receipts.h"
#include "records/receipt_json.h"

#include <algorithm>
#include <utility>

namespace endpoints {

namespace {

// These are the values a client sends in GetOrdersSorting. They also serve as the bounds of its
// range check, so oldestFirst has to stay the smaller one.
constexpr int newestFirst = 2;
constexpr int oldestFirst = 1;

// Uses find, because operator[] would answer an unknown id by adding a blank receipt. The
// reference leads into the state, which lets a reprint count on the stored receipt.
Receipt &receiptOf(RequestContext &c, const QString &id)
{
    auto it = c.state.receipts.find(id);
    if (it == c.state.receipts.end())
        throw api_error::unknown(QStringLiteral("Receipt"));
    return *it;
}

// The receipts of one local day, filtered by order origin, receipt type and payment type (an
// empty filter takes all).
std::optional<Json> pastReceipts(RequestContext &c)
{
    const Json &body = c.bodyObject();
    const QString day = fields::day(body, "Day");
    const QList<qint64> origins = fields::integerList(body, "OrderOrigins", 0, 99);
    const QList<qint64> types = fields::integerList(body, "ReceiptTypes", 0, 99);
    const QStringList paymentTypes = fields::textList(body, "PaymentTypeIds");
    const int sorting = int(fields::optInteger(body, "GetOrdersSorting", oldestFirst, newestFirst).value_or(newestFirst));

    QList<const Receipt *> found;
    for (const auto &r : c.state.receipts) {
        if (clock_text::dayOf(r.dtStamp) != day)
            continue;
        // A receipt must pass all three filters, but within one list a single match is enough.
        // Origins 1 and 2 with the other lists empty take receipts of either origin, whatever
        // their type or payment.
        if (!origins.isEmpty() && !origins.contains(r.origin))
            continue;
        if (!types.isEmpty() && !types.contains(r.type))
            continue;
        if (!paymentTypes.isEmpty() && !paymentTypes.contains(r.payment.paymentTypeId))
            continue;
        // Pointers into the stored receipts avoid copies. They hold because nothing is added to or
        // removed from the receipts before the rows are built.
        found.append(&r);
    }
    std::stable_sort(found.begin(), found.end(), [sorting](const Receipt *a, const Receipt *b) {
        // The id settles the order of receipts with the same stamp, so the list does not depend on
        // how the state happens to be iterated.
        const auto keyA = std::make_pair(a->dtStamp, a->id);
        const auto keyB = std::make_pair(b->dtStamp, b->id);
        return sorting == newestFirst ? keyA > keyB : keyA < keyB;
    });
    Json list = Json::array();
    for (const Receipt *r : found)
        list.push_back(receipt_json::pastRow(c.records(), *r));
    return list;
}

std::optional<Json> receiptById(RequestContext &c) { return receipt_json::details(c.records(), receiptOf(c, c.argument)); }

std::optional<Json> reprint(RequestContext &c)
{
    Receipt &receipt = receiptOf(c, c.argument);
    // Counted before the details are built, so they are made from the receipt with this reprint
    // included. The route is a GET, yet each call changes the state.
    ++receipt.reprints;
    return receipt_json::details(c.records(), receipt);
}

// Anyone may cancel a receipt they issued; another user's takes the right to.
std::optional<Json> cancelReceipt(RequestContext &c)
{
    const Receipt &receipt = receiptOf(c, c.argument);
    if (receipt.userId != c.actingUser().id && !c.actingUser().has(rights::cancelOthersReceipts))
        throw api_error::forbidden(QStringLiteral("PermissionRequired"));
    // cancel returns the id of a document, and the reply shows what is stored under that id, which
    // need not be the id in the path.
    const QString documentId = receipts::cancel(c.state, c.argument, c.actingUser().id, c.now);
    return receipt_json::details(c.records(), c.state.receipts[documentId]);
}

std::optional<Json> changeType(RequestContext &c)
{
    const Json &body = c.bodyObject();
    const QString receiptId = fields::text(body, "ReceiptId", 64);
    // The conversion keeps the receipt's id: the reply is read under the same id that was sent.
    receipts::convertToInvoice(c.state, receiptId, fields::text(body, "CustomerId", 64));
    return receipt_json::details(c.records(), c.state.receipts[receiptId]);
}

} // namespace

// In a path, "{}" stands for the receipt id, which the handlers read as c.argument.
void registerReceipts(Router &router)
{
    router.add("POST", QStringLiteral("Payment/GetPastReceipts"), Access::session, pastReceipts);
    router.add("GET", QStringLiteral("Payment/GetReceiptById/{}"), Access::session, receiptById);
    router.add("GET", QStringLiteral("Payment/RePrintReceiptById/{}"), Access::session, reprint);
    router.add("GET", QStringLiteral("Payment/CancelReceipt/{}"), Access::session, cancelReceipt);
    router.add("POST", QStringLiteral("Payment/ChangeReceiptType"), Access::session, changeType);
}

} // namespace endpoints
