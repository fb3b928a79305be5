/*
 * Runs order service calls against scripted HTTP answers and compares each outcome, turned into a
 * short text, with the text expected for it. The table in cases() pairs a coroutine that makes one
 * call with the request it should send and the texts for a good answer, a failure and, in many
 * rows, an answer of the wrong shape. endpoints_data() turns the table into test rows, and
 * endpoints() hands the row's case to the shared fixture. Two further tests queue their own
 * answers to check product prices as numbers and a refused pricing.
 */
#include "core/helpers/json.h"
#include "features/order/service/order_service.h"
#include "support/endpoint_fixture.h"

#include <QTest>

namespace {

// Builds a new but equal order at every call. The cases rely on this: the order passed to the
// service must serialise to the same bytes as orderBody, so nothing random or time-dependent may
// be added here.
OrderModel sampleOrder()
{
    OrderModel order;
    order.id = QStringLiteral("o1");
    order.orderOrigin = order_origin::takeaway;
    OrderProductModel line;
    line.productId = QStringLiteral("p1");
    line.quantity = 2;
    order.orderProducts = std::vector{line};
    return order;
}

OrderProductModel sampleLine()
{
    OrderProductModel line;
    line.productId = QStringLiteral("p1");
    line.quantity = 1;
    return line;
}

// Comes from the model's own toJson(), so the cases check that the service sends the whole order,
// not how its keys are spelled. A change in toJson() changes this expectation with it.
const QByteArray orderBody = json::dump(sampleOrder().toJson());

// The formatter is a plain function pointer from which L is also deduced, so a lambda passed here
// needs a leading + to become a pointer first; deduction does not apply that conversion by itself.
template <class L>
QString describeEither(const Either<L, QString> &result, QString (*left)(const L &))
{
    // A held value prints on the left and the error on the right: an order with id o1 gives
    // "left:o1", a failure with error 500 gives "right:500".
    return result ? QStringLiteral("left:") + left(*result) : QStringLiteral("right:") + result.error();
}

// Only a missing id prints as "-"; an id that is present but empty stays an empty text, so the two
// can be told apart.
QString orderId(const OrderModel &order) { return order.id.value_or(QStringLiteral("-")); }

QString orderIds(const std::vector<OrderModel> &orders)
{
    QStringList out;
    for (const auto &order : orders)
        out << orderId(order);
    // Keeps the order of the list, and an empty list gives "[]", which differs from the "none"
    // expected when there is no list at all.
    return QLatin1Char('[') + out.join(u',') + QLatin1Char(']');
}

// The reference for a failed pricing: comparing a whole record with this one shows that no price
// or other field was filled in next to the error.
OrderPriceResponseModel onlyError(const QString &error)
{
    OrderPriceResponseModel failed;
    failed.error = error;
    return failed;
}

// Two fixed decimals make the expected texts exact: 4.5 gives "4.50" and 12 gives "12.00".
QString price(double value) { return QString::number(value, 'f', 2); }

// The index in a test row is a position in this table, so rows and lookups must see the same
// sequence. Returning a reference to one static table guarantees that.
const std::vector<EndpointCase> &cases()
{
    // The lambda is called on the spot, so the table is filled once, at the first call of cases(),
    // and is const from then on.
    static const std::vector<EndpointCase> table = [] {
        std::vector<EndpointCase> c;
        c.push_back(EndpointCase{"placeOrder",
                                 []() -> QCoro::Task<QString> {
                                     // The service is a local of the coroutine and so lives in its
                                     // frame until the awaited call has finished. The lambda
                                     // captures nothing, which matters because a coroutine does
                                     // not keep its lambda's captures alive.
                                     const OrderService service;
                                     co_return describeEither(co_await service.placeOrder(sampleOrder(), std::nullopt), orderId);
                                 },
                                 "POST", "/DineIn/Order"}
                        .sending(orderBody)
                        .answering(okJson(R"({"Id":"o1","TotalPrice":9.5})"), "left:o1")
                        .failingAs("right:500")
                        .wrongShape(okJson(R"([{"Id":"o1"}])"), "right:null"));
        // An answer whose "Id" is "" is the back end's "nothing stored": the four-letter text.
        c.push_back(EndpointCase{"placeOrder with a permission token",
                                 []() -> QCoro::Task<QString> {
                                     const OrderService service;
                                     // The token passed here must come back as the bearer value in
                                     // authorizedAs(), while the body stays the same as without a
                                     // token.
                                     co_return describeEither(co_await service.placeOrder(sampleOrder(), QStringLiteral("perm")), orderId);
                                 },
                                 "POST", "/DineIn/Order"}
                        .sending(orderBody)
                        .authorizedAs("Bearer perm")
                        .answering(okJson(R"({"Id":""})"), "right:null")
                        .failingAs("right:500"));
        c.push_back(EndpointCase{"requestAccessForCopy",
                                 []() -> QCoro::Task<QString> {
                                     const OrderService service;
                                     co_return describeEither(co_await service.requestAccessForCopy(), +[](const AccessRightsModel &r) {
                                         return describe(r.hasRight.value_or(false)) + u':' + r.token.value_or("-");
                                     });
                                 },
                                 "GET", "/User/RequestPermission/1"}
                        .answering(okJson(R"({"HasRight":true,"Token":"t1"})"), "left:true:t1")
                        .failingAs("right:500")
                        .wrongShape(okJson(R"({"HasRight":"yes"})"), "right:null"));
        c.push_back(EndpointCase{"getOrderCustomer",
                                 []() -> QCoro::Task<QString> {
                                     const OrderService service;
                                     // The blank in the id is deliberate input: it must be
                                     // percent-encoded in the path, so "c 1" is requested as
                                     // "c%201", that is c, %20 and 1.
                                     const auto customer = co_await service.getOrderCustomer("c 1");
                                     co_return describeOr(customer, [](const CustomerOrderModel &c) {
                                         // The customer part is read without a check, so a good
                                         // answer scripted for this case has to contain
                                         // "Customer". A missing visit count would show as -1,
                                         // distinct from a real 0.
                                         return c.customer->lastName + u':' + QString::number(c.numberOfVisits.value_or(-1));
                                     });
                                 },
                                 "GET", "/customer/GetCustomerInfo/c%201"}
                        .answering(okJson(R"({"CustomerId":"c 1","Customer":{"LastName":"Papas"},"NumberOfVisits":3})"), "Papas:3")
                        .failingAs("none")
                        .wrongShape(okJson("[]"), "none"));
        c.push_back(EndpointCase{"createOnHoldTakeAwayOrder",
                                 []() -> QCoro::Task<QString> {
                                     const OrderService service;
                                     // The order sent has id o1 and the answer has h1, so
                                     // "left:h1" proves that the id is taken from the answer. An
                                     // answer without an id is an error even though it is
                                     // otherwise a readable order.
                                     const auto id = co_await service.createOnHoldTakeAwayOrder(sampleOrder());
                                     co_return describeEither(id, +[](const QString &i) { return i; });
                                 },
                                 "POST", "/Takeaway/CreateOnHoldTakeAwayOrder"}
                        .sending(orderBody)
                        .answering(okJson(R"({"Id":"h1","OrderProducts":[]})"), "left:h1")
                        .failingAs("right:500")
                        .wrongShape(okJson(R"({"OrderProducts":[]})"), "right:null"));
        c.push_back(EndpointCase{"updateOnHoldTakeAwayOrder",
                                 []() -> QCoro::Task<QString> {
                                     const OrderService service;
                                     // Uses the same path and body as creating the order, but the
                                     // result is an optional order without an error text, so a 500
                                     // shows as "none" and not as "right:500".
                                     co_return describeOr(co_await service.updateOnHoldTakeAwayOrder(sampleOrder()), orderId);
                                 },
                                 "POST", "/Takeaway/CreateOnHoldTakeAwayOrder"}
                        .sending(orderBody)
                        .answering(okJson(R"({"Id":"h1"})"), "h1")
                        .failingAs("none")
                        .wrongShape(okJson(R"("h1")"), "none"));
        c.push_back(EndpointCase{"cancelOnHoldTakeAwayOrder",
                                 []() -> QCoro::Task<QString> {
                                     const OrderService service;
                                     // Success is a plain bool here and must not depend on a body,
                                     // as the 204 answer has none.
                                     co_return describe(co_await service.cancelOnHoldTakeAwayOrder(sampleOrder()));
                                 },
                                 "POST", "/Takeaway/CreateOnHoldTakeAwayOrder"}
                        .sending(orderBody)
                        .answering(ScriptedResponse::empty(204), "true")
                        .failingAs("false"));
        c.push_back(EndpointCase{"abandonTakeAwayOrder",
                                 []() -> QCoro::Task<QString> {
                                     const OrderService service;
                                     // (g++ 12 cannot hold a braced list inside a co_await.)
                                     QStringList ids;
                                     // The list is sent as a bare JSON array of ids, ["h1"], not
                                     // wrapped in an object.
                                     ids << QStringLiteral("h1");
                                     co_return describe(co_await service.abandonTakeAwayOrder(ids));
                                 },
                                 "POST", "/Takeaway/CancelOnHoldTakeAwayOrders"}
                        .sending(R"(["h1"])")
                        .answering(okJson("true"), "true")
                        .failingAs("false"));
        c.push_back(EndpointCase{"destroyTakeAwayOrder",
                                 []() -> QCoro::Task<QString> {
                                     const OrderService service;
                                     co_return describe(co_await service.destroyTakeAwayOrder(sampleOrder()));
                                 },
                                 "POST", "/Destroy/Order"}
                        .sending(orderBody)
                        .answering(ScriptedResponse::empty(200), "true")
                        .failingAs("false"));
        c.push_back(EndpointCase{"getOnHoldTakeAwayOrders",
                                 []() -> QCoro::Task<QString> {
                                     const OrderService service;
                                     // The answer lists h2 before h1 on purpose: the expected
                                     // "[h2,h1]" fails if the service sorts the orders.
                                     co_return describeOr(co_await service.getOnHoldTakeAwayOrders(), orderIds);
                                 },
                                 "GET", "/Takeaway/GetAllOnHoldTakeAwayOrders"}
                        .answering(okJson(R"([{"Id":"h2"},{"Id":"h1"}])"), "[h2,h1]")
                        .failingAs("none")
                        .wrongShape(okJson(R"({"Id":"h2"})"), "none"));
        // A failed pricing still gives a record, holding only the error; an unreadable one gives none.
        c.push_back(EndpointCase{"calculateTakeawayPrice",
                                 []() -> QCoro::Task<QString> {
                                     const OrderService service;
                                     const auto priced = co_await service.calculateTakeawayPrice(sampleOrder());
                                     co_return describeOr(priced, [](const OrderPriceResponseModel &p) {
                                         // The error is looked at before the prices. "+more" is
                                         // added when the record differs from onlyError(), so the
                                         // expected "error:500" also proves that nothing else was
                                         // set.
                                         if (p.error)
                                             return QStringLiteral("error:") + *p.error + (p == onlyError(*p.error) ? "" : "+more");
                                         // A missing price prints as "-1.00", so it cannot be
                                         // mistaken for a price of zero.
                                         return price(p.totalPrice.value_or(-1)) + u'/' + price(p.remainingPrice.value_or(-1));
                                     });
                                 },
                                 "POST", "/Takeaway/Pricing"}
                        .sending(orderBody)
                        .answering(okJson(R"({"TotalPrice":12,"RemainingPrice":4.5})"), "12.00/4.50")
                        .failingAs("error:500")
                        .wrongShape(okJson(R"({"TotalPrice":"12"})"), "none"));
        c.push_back(EndpointCase{"calculateProductPrice",
                                 []() -> QCoro::Task<QString> {
                                     const OrderService service;
                                     // The answer is a bare JSON number. The same digits in quotes
                                     // are a string and must give no price instead of being
                                     // converted.
                                     co_return describeOr(co_await service.calculateProductPrice(sampleLine()), price);
                                 },
                                 "POST", "/Takeaway/PricingOrderProduct"}
                        .sending(json::dump(sampleLine().toJson()))
                        .answering(okJson("4.5"), "4.50")
                        .failingAs("none")
                        .wrongShape(okJson(R"("4.5")"), "none"));
        return c;
    }();
    return table;
}

} // namespace

class TestOrderService : public QObject {
    Q_OBJECT

    EndpointFixture fixture;

private slots:
    void endpoints_data() { addEndpointRows(cases()); }
    void endpoints()
    {
        // The int column comes from addEndpointRows() and is cast to size_t for the vector, so it
        // has to be a valid position in cases().
        QFETCH(int, index);
        fixture.verify(cases()[size_t(index)]);
    }

    void productPrices_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<double>("expected");
        // Zero is the edge case: a free product must give a price of 0.0, not the empty result
        // that stands for a failure.
        QTest::newRow("0 gives 0.0") << QByteArray("0") << 0.0;
        QTest::newRow("4.5") << QByteArray("4.5") << 4.5;
        QTest::newRow("the integer 5 gives 5.0") << QByteArray("5") << 5.0;
    }
    void productPrices()
    {
        QFETCH(QByteArray, answer);
        QFETCH(double, expected);
        // One fixture member serves all rows and tests of this class, so it is reset before the
        // next answer is queued.
        fixture.reset();
        fixture.server.enqueue(ScriptedResponse::json(200, answer));
        // The temporary service lives until the end of this full expression, and waitFor() blocks
        // inside it, so the coroutine is finished before its service is destroyed.
        const auto priced = QCoro::waitFor(OrderService().calculateProductPrice(sampleLine()));
        QVERIFY(priced.has_value());
        QCOMPARE(*priced, expected);
    }

    void pricingRefusedWith400KeepsOnlyTheError()
    {
        fixture.reset();
        // The refused answer carries a readable TotalPrice of 3. The comparison with
        // onlyError("400") fails if that price slips into the result, so the status must win over
        // the body.
        fixture.server.enqueue(ScriptedResponse::json(400, QByteArray(R"({"TotalPrice":3})")));
        const auto priced = QCoro::waitFor(OrderService().calculateTakeawayPrice(sampleOrder()));
        QVERIFY(priced.has_value());
        QVERIFY(*priced == onlyError(QStringLiteral("400")));
    }
};

QTEST_GUILESS_MAIN(TestOrderService)
#include "tst_order_service.moc"
