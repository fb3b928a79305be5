/*
 * Checks what PaymentService sends to each payment endpoint and how it reads the answers, without
 * a real back end. Each entry of a table pairs a service call with the expected method and path,
 * the request body where there is one, and the text expected for a good, a failed and often an
 * unusual answer. Results are turned into short strings, so that differently typed answers can be
 * compared in the same way. The table is built once; the data function makes rows from it, and the
 * test looks its entry up by index and hands it to the shared fixture.
 */
#include "core/helpers/json.h"
#include "features/payment/service/payment_service.h"
#include "support/endpoint_fixture.h"

#include <QTest>

namespace {

// Used both for the call and for building the expected body, so it must give the same order each
// time it is called.
OrderModel takeawayOrder()
{
    OrderModel order;
    order.orderOrigin = order_origin::takeaway;
    order.orderStatus = order_status::open;
    return order;
}

// Must stay in step with cardBody, the expected request of the cases that pass this model.
// PaymentTypeHistoryId is left unset here and therefore goes out as null.
CardPaymentResponseModel cardPayment()
{
    CardPaymentResponseModel card;
    card.orderId = QStringLiteral("o1");
    card.transactionId = QStringLiteral("t1");
    card.terminalId = QStringLiteral("T-9");
    card.cardPaymentStatus = 2;
    return card;
}

const QByteArray cardBody = R"({"OrderId":"o1","PaymentTypeHistoryId":null,"TransactionId":"t1","TerminalId":"T-9","CardPaymentStatus":2})";

// The paid order's id and whether the receipt asks for card polling.
QString describePayment(const PaymentResponseModel &paid)
{
    // Keeps an order without an id ("-") apart from an answer without an order. The receipt part
    // reads isCardPayment/status, where -1 means that there is no card response or no status in
    // it: "o1:false/-1" is order o1, paid without a card.
    const QString order = paid.order ? paid.order->id.value_or("-") : QStringLiteral("no order");
    const QString receipt = paid.receipt ? describe(paid.receipt->isCardPayment.value_or(false)) + u'/'
            + QString::number(paid.receipt->cardPaymentResponse ? paid.receipt->cardPaymentResponse->cardPaymentStatus.value_or(-1) : -1)
                                         : QStringLiteral("no receipt");
    return order + u':' + receipt;
}

// Returns a reference to a static table that is filled on the first call. Rows and test both go
// through it, so an index keeps pointing at the same entry for the whole run.
const std::vector<EndpointCase> &cases()
{
    static const std::vector<EndpointCase> table = [] {
        std::vector<EndpointCase> c;
        // Amounts given in cents go out as decimal numbers, 1200 as 12.0 and 150 as 1.5, and a
        // missing terminal is sent as null. The receipt carries an order of its own with another
        // id, which must not replace the outer one. A field of the wrong type, here a string for
        // IsCardPayment, makes the whole answer count as none.
        c.push_back(EndpointCase{"dineinOrderPayment in cash",
                                 []() -> QCoro::Task<QString> {
                                     const PaymentService service;
                                     const auto paid = co_await service.dineinOrderPayment(QStringLiteral("o1"), QStringLiteral("cash"),
                                                                                           std::nullopt, Money::fromCents(1200), Money::fromCents(150));
                                     co_return describeOr(paid, describePayment);
                                 },
                                 "POST", "/Payment/OrderPayment"}
                        .sending(R"({"OrderId":"o1","OrderOrigin":2,"ReceiptType":1,"PaymentTypeId":"cash","Amount":12.0,)"
                                 R"("TipAmount":1.5,"Language":1,"TerminalId":null})")
                        .answering(okJson(R"({"Order":{"Id":"o1"},"Receipt":{"IsCardPayment":false,"Order":{"Id":"ignored"}}})"),
                                   "o1:false/-1")
                        .failingAs("none")
                        .wrongShape(okJson(R"({"Receipt":{"IsCardPayment":"no"}})"), "none"));
        // What the client works out (a third of a total, a 10 % tip) goes out rounded to the cent.
        c.push_back(EndpointCase{"dineinOrderPayment of worked-out amounts",
                                 []() -> QCoro::Task<QString> {
                                     // 10.0 / 3 is 3.333... and becomes 3.33, while 12.345 becomes
                                     // 12.35, so the half cent goes up.
                                     const auto paid = co_await PaymentService().dineinOrderPayment(QStringLiteral("o1"), QStringLiteral("cash"),
                                                                                                    std::nullopt, Money::fromDouble(10.0 / 3),
                                                                                                    Money::fromDouble(12.345));
                                     co_return describeOr(paid, describePayment);
                                 },
                                 "POST", "/Payment/OrderPayment"}
                        .sending(R"({"OrderId":"o1","OrderOrigin":2,"ReceiptType":1,"PaymentTypeId":"cash","Amount":3.33,)"
                                 R"("TipAmount":12.35,"Language":1,"TerminalId":null})")
                        .answering(okJson(R"({"Order":{"Id":"o1"},"Receipt":{"IsCardPayment":false}})"), "o1:false/-1")
                        .failingAs("none"));
        // A success without a body is no payment answer.
        c.push_back(EndpointCase{"dineinOrderPayment answered empty",
                                 []() -> QCoro::Task<QString> {
                                     // A default Money goes out as 0.0 and is not left out of the
                                     // body. The last answer of this case is unusual but accepted:
                                     // a receipt without an order still decodes, giving "no
                                     // order:true/2", so callers must be ready for a payment that
                                     // has no order.
                                     const auto paid = co_await PaymentService().dineinOrderPayment(QStringLiteral("o1"), QStringLiteral("card"),
                                                                                                    QStringLiteral("T-9"), Money::fromCents(500), Money());
                                     co_return describeOr(paid, describePayment);
                                 },
                                 "POST", "/Payment/OrderPayment"}
                        .sending(R"({"OrderId":"o1","OrderOrigin":2,"ReceiptType":1,"PaymentTypeId":"card","Amount":5.0,)"
                                 R"("TipAmount":0.0,"Language":1,"TerminalId":"T-9"})")
                        .answering(ScriptedResponse::empty(200), "none")
                        .failingAs("none")
                        .wrongShape(okJson(R"({"Receipt":{"IsCardPayment":true,"CardPaymentResponse":{"CardPaymentStatus":2}}})"),
                                    "no order:true/2"));
        // A takeaway payment sends the entire order along with the payment, under "order" and
        // "Payment", instead of naming the order by id. The expected body takes the order from the
        // same helper, so what this case pins down is the envelope and the payment part. An answer
        // without a receipt is accepted, but an array in place of the object is not.
        c.push_back(EndpointCase{"payment of a takeaway order",
                                 []() -> QCoro::Task<QString> {
                                     const auto paid = co_await PaymentService().payment(takeawayOrder(), QStringLiteral("cash"), std::nullopt,
                                                                                         Money::fromCents(850), Money());
                                     co_return describeOr(paid, describePayment);
                                 },
                                 "POST", "/Takeaway/Order"}
                        .sending(R"({"order":)" + json::dump(takeawayOrder().toJson())
                                 + R"(,"Payment":{"OrderOrigin":1,"ReceiptType":1,"PaymentTypeId":"cash","Amount":8.5,)"
                                   R"("TipAmount":0.0,"Language":1,"TerminalId":null}})")
                        .answering(okJson(R"({"Order":{"Id":"t7"}})"), "t7:no receipt")
                        .failingAs("none")
                        .wrongShape(okJson("[]"), "none"));
        c.push_back(EndpointCase{"partialPayOrder",
                                 []() -> QCoro::Task<QString> {
                                     PartialPaymentModel partial;
                                     partial.tableId = QStringLiteral("15");
                                     partial.orderId = QStringLiteral("o1");
                                     partial.paymentTypeId = QStringLiteral("cash");
                                     partial.amount = 7.0;
                                     PartialOrderProductModel unit;
                                     unit.orderProductId = QStringLiteral("l1");
                                     unit.quantity = 1;
                                     // The same unit is listed twice and must leave as two entries
                                     // of quantity 1, not merged into one of quantity 2. The
                                     // panel's partial payment chooses units in this form too. The
                                     // key spelling in the expected body is mixed, with "tableId"
                                     // beside "TerminalId" and "Amount", and has to be kept as it
                                     // is.
                                     partial.partialOrderProducts = {unit, unit};
                                     const auto paid = co_await PaymentService().partialPayOrder(partial);
                                     co_return describeOr(paid, [](const PartialPaymentResponseModel &p) {
                                         return describe(p.isCardPayment.value_or(false)) + u':' + p.order->id.value_or("-");
                                     });
                                 },
                                 "POST", "/DineIn/OrderPartialPayment"}
                        .sending(R"({"tableId":"15","orderId":"o1","orderOrigin":2,"paymentTypeId":"cash","TerminalId":null,)"
                                 R"("Amount":7.0,"partialOrderProducts":[{"OrderProductId":"l1","Quantity":1},)"
                                 R"({"OrderProductId":"l1","Quantity":1}]})")
                        .answering(okJson(R"({"IsCardPayment":false,"Order":{"Id":"o1"}})"), "false:o1")
                        .failingAs("none")
                        .wrongShape(okJson(R"({"Order":[]})"), "none"));
        // The second device shows that keys are matched with their exact case: it sends
        // "MachineId" instead of "machineId", so its machine id is missing and it reads "-@-". A
        // device without these ids stays in the list, but one wrongly typed field, the number 1
        // for IsAvailable, discards the whole list.
        c.push_back(EndpointCase{"getPosDevices",
                                 []() -> QCoro::Task<QString> {
                                     const auto devices = co_await PaymentService().getPosDevices();
                                     co_return describeOr(devices, [](const std::vector<PosModel> &list) {
                                         QStringList out;
                                         for (const auto &pos : list)
                                             out << pos.terminalId.value_or("-") + u'@' + pos.machineId.value_or("-");
                                         return out.join(u',');
                                     });
                                 },
                                 "GET", "/Pos/GetAllPos"}
                        .answering(okJson(R"([{"Id":"p1","TerminalId":"T-9","machineId":"m1"},{"Id":"p2","MachineId":"m2"}])"),
                                   "T-9@m1,-@-")
                        .failingAs("none")
                        .wrongShape(okJson(R"([{"Id":"p1","IsAvailable":1}])"), "none"));
        // The status is a bare integer; an empty answer or any other shape is no status.
        c.push_back(EndpointCase{"getCardPaymentStatus",
                                 []() -> QCoro::Task<QString> {
                                     // The answer "1.5" is valid JSON and a number, yet it must
                                     // give no status instead of being cut down to 1.
                                     const auto status = co_await PaymentService().getCardPaymentStatus(cardPayment());
                                     co_return describeOr(status, [](int s) { return QString::number(s); });
                                 },
                                 "POST", "/Payment/CardPaymentStatus"}
                        .sending(cardBody)
                        .answering(okJson("1"), "1")
                        .failingAs("none")
                        .wrongShape(okJson("1.5"), "none"));
        c.push_back(EndpointCase{"getCardPaymentStatus answered empty",
                                 []() -> QCoro::Task<QString> {
                                     // The answer is a 200 with a JSON content type but no
                                     // content. It must come out as "none", so that a caller does
                                     // not take it for a status of 0.
                                     const auto status = co_await PaymentService().getCardPaymentStatus(cardPayment());
                                     co_return describeOr(status, [](int s) { return QString::number(s); });
                                 },
                                 "POST", "/Payment/CardPaymentStatus"}
                        .sending(cardBody)
                        .answering(ScriptedResponse::json(200, QByteArray()), "none")
                        .failingAs("none"));
        // Only a success that came with a body counts as cancelled.
        c.push_back(EndpointCase{"cancelCardPayment",
                                 []() -> QCoro::Task<QString> {
                                     // The body "false" still yields true, because its presence
                                     // counts and not its value. A 204, although a success code,
                                     // has no body and so yields false.
                                     co_return describe(co_await PaymentService().cancelCardPayment(cardPayment()));
                                 },
                                 "POST", "/Payment/CancelCardPayments"}
                        .sending(cardBody)
                        .answering(okJson("false"), "true")
                        .failingAs("false")
                        .wrongShape(ScriptedResponse::empty(204), "false"));
        c.push_back(EndpointCase{"manualPayment",
                                 []() -> QCoro::Task<QString> {
                                     // Sends the same card payment body as the status and cancel
                                     // calls, but gets the confirmed order back. A 200 without a
                                     // body gives no order, so the caller cannot take it as
                                     // confirmed.
                                     const auto order = co_await PaymentService().manualPayment(cardPayment());
                                     co_return describeOr(order, [](const OrderModel &o) { return o.id.value_or("-"); });
                                 },
                                 "POST", "/payment/ConfirmCardPaymentManually"}
                        .sending(cardBody)
                        .answering(okJson(R"({"Id":"o1","OrderStatus":2})"), "o1")
                        .failingAs("none")
                        .wrongShape(ScriptedResponse::empty(200), "none"));
        return c;
    }();
    return table;
}

} // namespace

// One fixture serves all the rows, which is why the test below that scripts its own answers resets
// it before each one.
class TestPaymentService : public QObject {
    Q_OBJECT

    EndpointFixture fixture;

private slots:
    void endpoints_data() { addEndpointRows(cases()); }
    void endpoints()
    {
        // The row carries just an index, since the case itself holds a callable and scripted
        // answers. A new entry in cases() becomes a test row without any change here.
        QFETCH(int, index);
        fixture.verify(cases()[size_t(index)]);
    }

    void emptyAnswersOfEveryContentType()
    {
        // An empty body decodes to null under a JSON type and to "" otherwise; both are "no body".
        for (const auto &answer : {ScriptedResponse::empty(200), ScriptedResponse::json(200, QByteArray()),
                                   ScriptedResponse::text(200, QByteArray(), "text/plain")}) {
            // Resetting before each answer is queued makes sure the call meets exactly that answer
            // and nothing left over from the previous round.
            fixture.reset();
            fixture.server.enqueue(answer);
            QVERIFY(!QCoro::waitFor(PaymentService().cancelCardPayment(cardPayment())));
        }
        fixture.reset();
        // The counterpart to the empty answers: any text will do as the body, even one that is not
        // JSON, and the cancellation counts as done.
        fixture.server.enqueue(ScriptedResponse::text(200, "cancelled"));
        QVERIFY(QCoro::waitFor(PaymentService().cancelCardPayment(cardPayment())));
    }
};

// No GUI application is needed here, but the network calls and QCoro::waitFor still need the event
// loop of the QCoreApplication that this macro creates.
QTEST_GUILESS_MAIN(TestPaymentService)
#include "tst_payment_service.moc"
