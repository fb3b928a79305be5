/*
 * Runs the calls of OrderSettingsService against a scripted server and checks both directions: the
 * method, path and body sent, and what the caller gets for a good answer, a failure and an answer
 * of the wrong shape. Each case is a coroutine that makes one call and turns its result into a
 * short text, so that results of different types can be compared in the same way. cases() holds
 * them all; endpoints_data() makes the rows from it and endpoints() hands the chosen one to the
 * fixture. Status codes that the table does not cover are checked by mergeStatusCodes(), which
 * scripts the server itself.
 */
#include "core/helpers/json.h"
#include "features/order_settings/service/order_settings_service.h"
#include "support/endpoint_fixture.h"

#include <QTest>

namespace {

// A dash stands for an order that arrived without an id, which differs from "none", the text for
// no order at all.
QString orderId(const OrderModel &order) { return order.id.value_or(QStringLiteral("-")); }

// The raw result handed back: "ok" or the error, then the status and the body's "Id".
QString describeRaw(const ClientResponseModel &result)
{
    // The parts are always three, so a missing one shows: -1 for no status and a dash for no "Id".
    // A good answer gives "ok:200:o1" and a failed one "500:500:-", where the first 500 is the
    // error's own text.
    return result.error.value_or(QStringLiteral("ok")) + u':' + QString::number(result.statusCode.value_or(-1)) + u':'
        + json::textAt(result.body(), "Id").value_or(QStringLiteral("-"));
}

// The brackets keep an empty list, "[]", apart from "none". Two customers give "[c1,c2]", in the
// order of the answer.
QString customerIds(const std::vector<CustomerModel> &customers)
{
    QStringList out;
    for (const auto &customer : customers)
        out << customer.id.value_or(QStringLiteral("-"));
    return QLatin1Char('[') + out.join(u',') + QLatin1Char(']');
}

CustomerModel sampleCustomer()
{
    CustomerModel customer;
    customer.firstName = QStringLiteral("Nikos");
    customer.lastName = QStringLiteral("Papas");
    return customer;
}

// Makes a case for one search text. Only the path differs between the searches; the answer is the
// same list of two customers, and an object in place of the list must give no result.
EndpointCase searchFor(const char *name, QString text, QByteArray expectedPath)
{
    // The text is captured by value because the case runs long after this function has returned.
    // Captures belong to the lambda and not to the coroutine's frame, so the lambda stored in the
    // case must outlive the task; the static table sees to that.
    return EndpointCase{name,
                        [text]() -> QCoro::Task<QString> {
                            // The service is a local of the coroutine, so it lives in the frame
                            // and is still there when the awaited request finishes.
                            const OrderSettingsService service;
                            co_return describeOr(co_await service.getCustomer(text), customerIds);
                        },
                        "GET", std::move(expectedPath)}
        .answering(okJson(R"([{"Id":"c1","LastName":"Papas"},{"Id":"c2"}])"), "[c1,c2]")
        .failingAs("none")
        .wrongShape(okJson(R"({"Id":"c1"})"), "none");
}

using BoolCall = QCoro::Task<bool> (*)();

// Makes a case for a call that only tells whether it worked. It takes a plain function pointer, so
// the lambdas passed in cannot capture anything and build their models inside their own body.
EndpointCase succeeding(const char *name, BoolCall call, QByteArray method, QByteArray path, QByteArray body)
{
    // An empty 204 counts as success, and so does a body of an unexpected shape; only a failed
    // request gives false. A call that has to read its answer needs a case of its own instead.
    return EndpointCase{name,
                        [call]() -> QCoro::Task<QString> { co_return describe(co_await call()); },
                        std::move(method), std::move(path)}
        .sending(std::move(body))
        .answering(ScriptedResponse::empty(204), "true")
        .failingAs("false")
        // The answer's body is not looked at.
        .wrongShape(okJson("[1]"), "true");
}

// The table is a local static, filled on the first call and the same afterwards. The rows refer to
// cases by index, so endpoints_data() and endpoints() must see the same vector in the same order.
const std::vector<EndpointCase> &cases()
{
    static const std::vector<EndpointCase> table = [] {
        std::vector<EndpointCase> c;
        // With neither guests nor a name the fields are still sent, as 0 and an empty text, and
        // the list of lines goes out empty. An array around the order is the wrong shape and gives
        // no order, even though its element has an id.
        c.push_back(EndpointCase{"addTableParameters without guests or name",
                                 []() -> QCoro::Task<QString> {
                                     const OrderSettingsService service;
                                     co_return describeOr(co_await service.addTableParameters("15"), orderId);
                                 },
                                 "POST", "/DineIn/CreateTableParametersForEmptyTable"}
                        .sending(R"({"Offline":false,"OrderOrigin":2,"OrderStatus":1,"Language":2,)"
                                 R"("DineInData":{"TableId":"15","NumberOfPersons":0,"TableTempText":""},"OrderProducts":[]})")
                        .answering(okJson(R"({"Id":"o9","DineInData":{"TableId":"15"}})"), "o9")
                        .failingAs("none")
                        .wrongShape(okJson(R"([{"Id":"o9"}])"), "none"));
        // Differs from the case above only in NumberOfPersons, which shows where the second
        // argument ends up.
        c.push_back(EndpointCase{"addTableParameters with 4 guests",
                                 []() -> QCoro::Task<QString> {
                                     const OrderSettingsService service;
                                     co_return describeOr(co_await service.addTableParameters("15", 4), orderId);
                                 },
                                 "POST", "/DineIn/CreateTableParametersForEmptyTable"}
                        .sending(R"({"Offline":false,"OrderOrigin":2,"OrderStatus":1,"Language":2,)"
                                 R"("DineInData":{"TableId":"15","NumberOfPersons":4,"TableTempText":""},"OrderProducts":[]})")
                        .answering(okJson(R"({"Id":"o9"})"), "o9")
                        .failingAs("none"));
        // The whole result comes back, the body untouched; the store only tests the error.
        c.push_back(EndpointCase{"setOrderDiscount on the whole order",
                                 []() -> QCoro::Task<QString> {
                                     const OrderSettingsService service;
                                     // The first flag is for chosen lines and the second for the
                                     // whole order, so false, true gives DiscountOnTotalOrder
                                     // true. Of the two numbers the amount comes first and the
                                     // percentage second. Absent lines are sent as null, not as an
                                     // empty list.
                                     co_return describeRaw(co_await service.setOrderDiscount(false, true, QStringLiteral("o1"), std::nullopt, QStringLiteral("15"), 0.0, 10.0));
                                 },
                                 "POST", "/Discount/SetDiscount"}
                        .sending(R"({"OrderId":"o1","TableId":"15","OrderOrigin":2,"DiscountOnTotalOrder":true,)"
                                 R"("DiscountOnOrderProducts":false,"adHocDiscount":false,"DiscountPercentage":10.0,)"
                                 R"("DiscountAmount":0.0,"OrderProductsIds":null})")
                        .answering(okJson(R"({"Id":"o1"})"), "ok:200:o1")
                        .failingAs("500:500:-")
                        .wrongShape(okJson("[]"), "ok:200:-"));
        // The mirror of the case above: the flags are swapped, the discount is an amount of 2.5
        // and the line ids go out as a list. The empty 204 comes back as "ok:200:-", so the caller
        // sees status 200 and no id.
        c.push_back(EndpointCase{"setOrderDiscount on chosen lines",
                                 []() -> QCoro::Task<QString> {
                                     const OrderSettingsService service;
                                     QStringList lines;
                                     lines << QStringLiteral("l1") << QStringLiteral("l2");
                                     co_return describeRaw(co_await service.setOrderDiscount(true, false, QStringLiteral("o1"), lines,
                                                                                             QStringLiteral("15"), 2.5, 0.0));
                                 },
                                 "POST", "/Discount/SetDiscount"}
                        .sending(R"({"OrderId":"o1","TableId":"15","OrderOrigin":2,"DiscountOnTotalOrder":false,)"
                                 R"("DiscountOnOrderProducts":true,"adHocDiscount":false,"DiscountPercentage":0.0,)"
                                 R"("DiscountAmount":2.5,"OrderProductsIds":["l1","l2"]})")
                        .answering(ScriptedResponse::empty(204), "ok:200:-")
                        .failingAs("500:500:-"));
        // The keys of this body start in lower case and its orderOrigin is 1, while the other
        // bodies here that carry an origin send OrderOrigin 2. The test does not set it, so it
        // comes from the model or the service.
        c.push_back(EndpointCase{"updateNumberOfPersons",
                                 []() -> QCoro::Task<QString> {
                                     NumberOfPersonsModel persons;
                                     persons.tableId = QStringLiteral("15");
                                     persons.numberOfPersons = 4;
                                     const OrderSettingsService service;
                                     co_return describeOr(co_await service.updateNumberOfPersons(persons), orderId);
                                 },
                                 "POST", "/DineIn/UpdateNumberOfCustomersInTable"}
                        .sending(R"({"tableId":"15","orderOrigin":1,"numberOfPersons":4})")
                        .answering(okJson(R"({"Id":"o1"})"), "o1")
                        .failingAs("none")
                        .wrongShape(okJson("true"), "none"));
        // The only PUT in the table; a change to POST would fail here even with the path and body
        // unchanged.
        c.push_back(succeeding("updateTableName",
                               []() -> QCoro::Task<bool> {
                                   TableNameModel name;
                                   name.tableId = QStringLiteral("15");
                                   name.tempText = QStringLiteral("Terrace 2");
                                   // The temporary service lives until the whole expression is
                                   // done, and that includes the time the coroutine is suspended,
                                   // so it is not gone before the answer arrives.
                                   co_return co_await OrderSettingsService().updateTableName(name);
                               },
                               "PUT", "/Table/SetTempTextOfTable", R"({"TableId":"15","TempText":"Terrace 2"})"));
        // Merge and split hand the status code itself to the store, which takes exactly 200 as success.
        c.push_back(EndpointCase{"mergeTable",
                                 []() -> QCoro::Task<QString> {
                                     // An empty 204 is reported as 200, so the store's test for
                                     // exactly 200 also accepts it. The first table is sent as
                                     // TableAId, the one the body marks to be set available.
                                     co_return QString::number(co_await OrderSettingsService().mergeTable("15", "16"));
                                 },
                                 "POST", "/DineIn/MergeTable"}
                        .sending(R"({"TableAId":"15","TableBId":"16","SetTableAasAvailable":true})")
                        .answering(ScriptedResponse::empty(204), "200")
                        .failingAs("500"));
        // The line ids come first, then the table they leave and the one they go to. They travel
        // as orderProductIdsForRemove, beside table keys that start in lower case here, unlike
        // those of mergeTable.
        c.push_back(EndpointCase{"splitTable",
                                 []() -> QCoro::Task<QString> {
                                     QStringList lines;
                                     lines << QStringLiteral("l1");
                                     co_return QString::number(co_await OrderSettingsService().splitTable(lines, "15", "16"));
                                 },
                                 "POST", "/DineIn/SplitTable"}
                        .sending(R"({"tableAId":"15","tableBId":"16","orderProductIdsForRemove":["l1"]})")
                        .answering(okJson("{}"), "200")
                        .failingAs("500"));
        // The first argument decides SetTableAasAvailable, so false is sent as false. mergeTable
        // takes no such argument and sends true.
        c.push_back(succeeding("moveTable",
                               []() -> QCoro::Task<bool> { co_return co_await OrderSettingsService().moveTable(false, "15", "16"); },
                               "POST", "/DineIn/MoveTable", R"({"tableAId":"15","tableBId":"16","SetTableAasAvailable":false})"));
        c.push_back(succeeding("updateReceiptLanguage",
                               []() -> QCoro::Task<bool> {
                                   ReceiptLanguageModel language;
                                   language.orderId = QStringLiteral("o1");
                                   language.language = 3;
                                   co_return co_await OrderSettingsService().updateReceiptLanguage(language);
                               },
                               "POST", "/DineIn/UpdateLanguageAtDineInOrder", R"({"OrderId":"o1","Language":3})"));
        // The method is checked together with the body because the ids are not in the path:
        // without the body the request would not say which table or order is meant. The origin is
        // added without the test setting it.
        c.push_back(succeeding("cancelOrder is a DELETE with a body",
                               []() -> QCoro::Task<bool> {
                                   CancelOrderModel cancel;
                                   cancel.tableId = QStringLiteral("15");
                                   cancel.orderId = QStringLiteral("o1");
                                   co_return co_await OrderSettingsService().cancelOrder(cancel);
                               },
                               "DELETE", "/DineIn/CancelDineInOrder", R"({"TableId":"15","OrderId":"o1","OrderOrigin":2})"));
        // A null QString is sent as an explicit null and the key stays in the body. Compare
        // TableTempText in addTableParameters, which goes out as an empty text when no name is
        // given.
        c.push_back(succeeding("updateOrderComments with an empty box",
                               []() -> QCoro::Task<bool> {
                                   OrderCommentsModel comments;
                                   comments.tableId = QStringLiteral("15");
                                   comments.orderComments = QString();
                                   co_return co_await OrderSettingsService().updateOrderComments(comments);
                               },
                               "POST", "/DineIn/UpdateCommentsInOrder", R"({"TableId":"15","OrderComments":null,"OrderOrigin":2})"));
        // Only success is reported back; nothing from the answer is returned to the caller.
        c.push_back(succeeding("getOrderAnalysis",
                               []() -> QCoro::Task<bool> { co_return co_await OrderSettingsService().getOrderAnalysis(QStringLiteral("o1")); },
                               "POST", "/DineIn/OrderAnalysis", R"({"OrderId":"o1"})"));
        // An amount may arrive as text or as a number: "15" and 2.5 are both read and give "d1=15"
        // and "d2=2.5". One amount that is not a number, such as "ten", makes the whole answer
        // count as none instead of dropping that single entry.
        c.push_back(EndpointCase{"getDiscounts",
                                 []() -> QCoro::Task<QString> {
                                     const auto discounts = co_await OrderSettingsService().getDiscounts();
                                     co_return describeOr(discounts, [](const DiscountModel &d) {
                                         // The text begins with the flag for the whole order, then
                                         // adds one part per discount type in the order received.
                                         QString out = describe(d.discountOnTotalOrder);
                                         for (const auto &type : d.discountTypes)
                                             out += u':' + type.id.value_or("-") + u'=' + QString::number(type.amount);
                                         return out;
                                     });
                                 },
                                 "GET", "/Discount/AskDiscountList"}
                        .answering(okJson(R"({"DiscountOnTotalOrder":true,"DiscountTypes":[{"Id":"d1","Amount":"15","Type":1},)"
                                          R"({"Id":"d2","Amount":2.5,"Type":2}]})"),
                                   "true:d1=15:d2=2.5")
                        .failingAs("none")
                        .wrongShape(okJson(R"({"DiscountTypes":[{"Id":"d1","Amount":"ten"}]})"), "none"));
        // Typed text stays one path segment: a search cannot reach another endpoint.
        c.push_back(searchFor("getCustomer with a path in the text", QStringLiteral("../../User/CashierLogout"),
                              "/Customer/GetByText/..%2F..%2FUser%2FCashierLogout"));
        // Each Greek letter becomes its two UTF-8 bytes, so the first one is %CE%9D, and the blank
        // becomes %20 and not a plus sign.
        c.push_back(searchFor("getCustomer with Greek and a blank", QStringLiteral("Νίκος Π"),
                              "/Customer/GetByText/%CE%9D%CE%AF%CE%BA%CE%BF%CF%82%20%CE%A0"));
        // Left as they are, the question mark would start a query, the hash would cut the address
        // off and the percent sign would read as the start of an escape. Each has to be encoded,
        // the percent sign itself as %25.
        c.push_back(searchFor("getCustomer with query characters", QStringLiteral("a?b#c%d"),
                              "/Customer/GetByText/a%3Fb%23c%25d"));
        // The expected body is made with the model's own toJson(), so this case checks that the
        // customer is sent as the model writes it and does not spell out the keys. The whole
        // result is handed back, as with setOrderDiscount.
        c.push_back(EndpointCase{"saveCustomer",
                                 []() -> QCoro::Task<QString> {
                                     co_return describeRaw(co_await OrderSettingsService().saveCustomer(sampleCustomer()));
                                 },
                                 "POST", "/Customer/Save"}
                        .sending(json::dump(sampleCustomer().toJson()))
                        .answering(okJson(R"({"Id":"c9"})"), "ok:200:c9")
                        .failingAs("500:500:-"));
        c.push_back(succeeding("assignCustomer",
                               []() -> QCoro::Task<bool> {
                                   co_return co_await OrderSettingsService().assignCustomer(QStringLiteral("o1"), QStringLiteral("15"), "c1");
                               },
                               "POST", "/Customer/AssignCustomerToOrder",
                               R"({"OrderId":"o1","TableId":"15","OrderOrigin":2,"CustomerId":"c1"})"));
        // Linking and unlinking share one endpoint, and the customer id alone tells them apart.
        // The key must therefore be present and null; the case compares the body with that null in
        // it.
        c.push_back(succeeding("unlinkCustomer sends an explicit null",
                               []() -> QCoro::Task<bool> {
                                   co_return co_await OrderSettingsService().unlinkCustomer(QStringLiteral("o1"), QStringLiteral("15"));
                               },
                               "POST", "/Customer/AssignCustomerToOrder",
                               R"({"OrderId":"o1","TableId":"15","OrderOrigin":2,"CustomerId":null})"));
        // The slash in the number is encoded as %2F, so the number stays one path segment. An
        // object that has neither the name nor the AFM is not taken as a company and gives none.
        c.push_back(EndpointCase{"getAadeInfo",
                                 []() -> QCoro::Task<QString> {
                                     const auto info = co_await OrderSettingsService().getAadeInfo("EL/094014201");
                                     co_return describeOr(info, [](const AadeInfoModel &i) { return i.companyName() + u':' + i.afm; });
                                 },
                                 "GET", "/Aade/GetAadeInfo/EL%2F094014201"}
                        .answering(okJson(R"({"Onomasia":"ACME AE","AFM":"094014201"})"), "ACME AE:094014201")
                        .failingAs("none")
                        .wrongShape(okJson(R"({"ZipCode":"10558"})"), "none"));
        return c;
    }();
    return table;
}

} // namespace

// One fixture serves all the rows and mergeStatusCodes(), so a test that scripts the server itself
// resets it first.
class TestOrderSettingsService : public QObject {
    Q_OBJECT

    EndpointFixture fixture;

private slots:
    void endpoints_data() { addEndpointRows(cases()); }
    void endpoints()
    {
        QFETCH(int, index);
        // The row carries only the index of its case, and the vector wants an unsigned one, hence
        // the cast.
        fixture.verify(cases()[size_t(index)]);
    }

    // Covers the codes outside the common pattern: a refusal by the back end and a request that
    // was never made. Both must stay different from 200, the one value the store takes as success.
    void mergeStatusCodes()
    {
        fixture.reset();
        fixture.server.enqueue(ScriptedResponse::json(409, QByteArray(R"({"ErrorCode":"TableBusy"})")));
        // The code is passed on as it came, 409, and is not folded into a general failure; the
        // error code in the body does not change it.
        QCOMPARE(QCoro::waitFor(OrderSettingsService().mergeTable("15", "16")), 409);

        // Without a back-end address nothing is sent and there is no status: 0.
        fixture.reset();
        fixture.env.session.url.reset();
        QCOMPARE(QCoro::waitFor(OrderSettingsService().mergeTable("15", "16")), 0);
        // The split behaves like the merge without an address, and an empty list of lines does not
        // alter that.
        QCOMPARE(QCoro::waitFor(OrderSettingsService().splitTable({}, "15", "16")), 0);
        // The reset above also cleared the request that got the 409, so an empty list here proves
        // that neither of the last two calls reached the server.
        QVERIFY(fixture.server.requests().isEmpty());
    }
};

// No window is needed, but QCoro::waitFor runs an event loop, so the test still needs the core
// application this macro creates.
QTEST_GUILESS_MAIN(TestOrderSettingsService)
#include "tst_order_settings_service.moc"
