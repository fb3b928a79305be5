/*
 * Checks the requests ReceiptsService sends and how it reads the answers, with one table row for
 * each scripted exchange. A row couples a coroutine that runs one service call and flattens the
 * result to text with the verb, path and body expected, and with the texts wanted for a good, a
 * failed and a misshapen answer. The describe functions do the flattening, and two builders make
 * the rows that share a shape. The data slot turns the table into test rows and the test slot
 * finds each row again by its index, so both must see the same table in the same order.
 */
#include "features/receipts/service/receipts_service.h"
#include "support/endpoint_fixture.h"

#include <QTest>

namespace {

// A missing id shows as "-" and the total always has two decimals, so id r/1 with a total of 18
// reads "r/1:18.00".
QString describeReceipt(const ReceiptDetailsModel &receipt)
{
    return receipt.id.value_or("-") + u':' + QString::number(receipt.totalPrice, 'f', 2);
}

// Keeps the order of the rows: a cancelled r2 followed by r1 gives "[r2(x),r1]". An empty list
// gives "[]", which stays distinct from the "none" expected when there is no list at all.
QString describeRows(const std::vector<PastReceiptModel> &rows)
{
    QStringList out;
    for (const auto &row : rows)
        out << row.receiptId.value_or("-") + (row.canceled ? QStringLiteral("(x)") : QString());
    return QLatin1Char('[') + out.join(u',') + QLatin1Char(']');
}

using ReceiptCall = QCoro::Task<std::optional<ReceiptDetailsModel>> (ReceiptsService::*)(QString) const;
using ActionCall = QCoro::Task<ReceiptActionAnswer> (ReceiptsService::*)(QString) const;

// "done:<receipt>" or "refused:<error code>".
QString describeAnswer(const ReceiptActionAnswer &answer)
{
    // The done flag alone picks the branch: an accepted action without a readable receipt still
    // counts as done, and a refusal without a code ends right after the colon.
    return answer.done ? QStringLiteral("done:") + describeOr(answer.receipt, describeReceipt) : QStringLiteral("refused:") + answer.errorCode;
}

// The caller passes the path already encoded, because the id asked for is "r/1" and its slash must
// go out as %2F. A total sent as the text "18" makes the whole receipt unreadable: the row wants
// "none", not a receipt with a total of zero.
EndpointCase receiptBy(const char *name, ReceiptCall call, QByteArray path)
{
    return EndpointCase{name,
                        [call]() -> QCoro::Task<QString> {
                            // The named local lives in the coroutine frame, so the service
                            // outlasts the wait at co_await. The captured call does not: it lives
                            // in the lambda object, which must therefore outlive the task.
                            const ReceiptsService service;
                            co_return describeOr(co_await (service.*call)(QStringLiteral("r/1")), describeReceipt);
                        },
                        "GET", std::move(path)}
        .answering(okJson(R"({"Id":"r/1","TotalPrice":18,"Canceled":false})"), "r/1:18.00")
        .failingAs("none")
        .wrongShape(okJson(R"({"Id":"r/1","TotalPrice":"18"})"), "none");
}

// A reprint or cancel: done once accepted, whatever the shape of the receipt that came back (the
// back end has acted); a refusal carries the back end's error code.
EndpointCase actionBy(const char *name, ActionCall call, QByteArray path)
{
    return EndpointCase{name,
                        [call]() -> QCoro::Task<QString> {
                            const ReceiptsService service;
                            co_return describeAnswer(co_await (service.*call)(QStringLiteral("r/1")));
                        },
                        "GET", std::move(path)}
        .answering(okJson(R"({"Id":"r/1","TotalPrice":18,"Canceled":false})"), "done:r/1:18.00")
        .failingAs("refused:")
        .wrongShape(okJson(R"({"Id":"r/1","TotalPrice":"18"})"), "done:none");
}

// Built on the first call and constant from then on, which is what keeps an index taken in
// endpoints_data() valid in endpoints().
const std::vector<EndpointCase> &cases()
{
    static const std::vector<EndpointCase> table = [] {
        std::vector<EndpointCase> c;
        // Filters left empty still go out as empty arrays, and the day goes out as given, without
        // padding. In the answer, r1 has no Canceled field and reads as not cancelled; a lone
        // object in place of an array counts as no list.
        c.push_back(EndpointCase{"fetchAllReceipts without filters",
                                 []() -> QCoro::Task<QString> {
                                     const auto rows = co_await ReceiptsService().fetchAllReceipts(QStringLiteral("2025-3-1"), {}, {}, {});
                                     co_return describeOr(rows, describeRows);
                                 },
                                 "POST", "/Payment/GetPastReceipts"}
                        .sending(R"({"Day":"2025-3-1","OrderOrigins":[],"ReceiptTypes":[],"PaymentTypeIds":[],"GetOrdersSorting":2})")
                        .answering(okJson(R"([{"ReceiptId":"r2","Canceled":true},{"ReceiptId":"r1"}])"), "[r2(x),r1]")
                        .failingAs("none")
                        .wrongShape(okJson(R"({"ReceiptId":"r2"})"), "none"));
        // Payment types are the third argument and receipt types the fourth, the reverse of their
        // order in the body. Origins and receipt types are both lists of int, so their values
        // differ here to make a swap show up.
        c.push_back(EndpointCase{"fetchAllReceipts with filters",
                                 []() -> QCoro::Task<QString> {
                                     QList<int> origins;
                                     origins << 2;
                                     QStringList paymentTypes;
                                     paymentTypes << QStringLiteral("cash") << QStringLiteral("card");
                                     QList<int> receiptTypes;
                                     receiptTypes << 1 << 3;
                                     const auto rows = co_await ReceiptsService().fetchAllReceipts(QStringLiteral("2025-12-24"), origins,
                                                                                                   paymentTypes, receiptTypes);
                                     co_return describeOr(rows, describeRows);
                                 },
                                 "POST", "/Payment/GetPastReceipts"}
                        .sending(R"({"Day":"2025-12-24","OrderOrigins":[2],"ReceiptTypes":[1,3],"PaymentTypeIds":["cash","card"],)"
                                 R"("GetOrdersSorting":2})")
                        .answering(okJson("[]"), "[]")
                        .failingAs("none"));
        // Reprint and cancel are GETs too; the id stays one path segment.
        c.push_back(receiptBy("getReceiptById", &ReceiptsService::getReceiptById, "/Payment/GetReceiptById/r%2F1"));
        c.push_back(actionBy("reprintReceipt", &ReceiptsService::reprintReceipt, "/Payment/RePrintReceiptById/r%2F1"));
        c.push_back(actionBy("cancelReceipt", &ReceiptsService::cancelReceipt, "/Payment/CancelReceipt/r%2F1"));
        // The code in the body of a 400 has to reach the caller unchanged, since it is what tells
        // this refusal from a plain failure.
        c.push_back(actionBy("cancelReceipt refused", &ReceiptsService::cancelReceipt, "/Payment/CancelReceipt/r%2F1")
                        .answering(ScriptedResponse::json(400, QByteArray(R"({"ErrorCode":"OrderStillOpen"})")), "refused:OrderStillOpen"));
        // Customer and receipt are both strings, so swapping them would compile; only the body
        // check tells c1 from r1. A 204 has no body, hence an accepted change without a receipt.
        c.push_back(EndpointCase{"transformReceipt",
                                 []() -> QCoro::Task<QString> {
                                     co_return describeAnswer(co_await ReceiptsService().transformReceipt(QStringLiteral("c1"), QStringLiteral("r1")));
                                 },
                                 "POST", "/Payment/ChangeReceiptType"}
                        .sending(R"({"ReceiptId":"r1","CustomerId":"c1"})")
                        .answering(ScriptedResponse::empty(204), "done:none")
                        .failingAs("refused:"));
        return c;
    }();
    return table;
}

} // namespace

class TestReceiptsService : public QObject {
    Q_OBJECT

    EndpointFixture fixture;

private slots:
    void endpoints_data() { addEndpointRows(cases()); }
    void endpoints()
    {
        QFETCH(int, index);
        fixture.verify(cases()[size_t(index)]);
    }
};

QTEST_GUILESS_MAIN(TestReceiptsService)
#include "tst_receipts_service.moc"
