// Order taking against the sample back end: placing dine-in lines, lowering and cancelling sent
// lines with and without the right, takeaway orders on hold, and the prices the back end quotes.
#include "core/helpers/json.h"
#include "support/backend_calls.h"
#include "support/contract_backend.h"
#include "support/sample_backend.h"
#include "support/test_environment.h"

#include <QTest>

using namespace backend_calls;

namespace {

// Takes the line by value, so the caller's line stays as it was, and replaces any modifiers it
// had. An empty qualifier id leaves QualifierId out altogether.
Json withModifier(Json line, const QString &modifierId, const QString &qualifierId = {})
{
    Json modifier{{"ModifierId", modifierId}, {"Quantity", 1}};
    if (!qualifierId.isEmpty())
        modifier["QualifierId"] = qualifierId;
    line["OrderProductModifiers"] = Json::array({modifier});
    return line;
}

// The copy keeps the Id and the other fields, so the back end can match it to its stored line. The
// quantity is the new total, not a difference: 2 for a line of 4 leaves 2, and 0 cancels it.
Json sentAgain(Json line, int quantity)
{
    line["Quantity"] = quantity;
    return line;
}

// Turns a dine-in order without a table into a takeaway one. Without a call name TakeAwayData is
// not written, which is enough for asking a price.
Json takeawayCart(const Json &lines, const std::optional<QString> &callName = std::nullopt)
{
    Json order = dineInOrder("", lines);
    order.erase("DineInData");
    order["OrderOrigin"] = 1;
    if (callName)
        order["TakeAwayData"] = Json{{"OnHold", true}, {"CallName", *callName}};
    // The order type decides the price (a freddo costs 3.00 at the table and 2.20 as takeaway), so
    // each line has to carry it. The loop needs the reference, or it would change copies.
    for (auto &line : order["OrderProducts"])
        line["OrderTypeId"] = "ot-takeaway";
    return order;
}

// Keeps the order of the answer and adds an empty text for an order without a call name, so the
// size of the list is also the number of orders.
QStringList callNames(const Json &orders)
{
    QStringList names;
    for (const auto &order : orders)
        names.append(json::textAt(order["TakeAwayData"], "CallName").value_or(QString()));
    return names;
}

} // namespace

// The tests send a request and then read the table or the list again, to check what was stored and
// not only the reply. init() runs before each test and each data row, so a test may change the
// seeded orders without putting them back.
class TestSampleBackendOrders : public QObject {
    Q_OBJECT

private:
    // Must stay declared before the two references below, which are bound to its members; members
    // are initialised in the order of their declaration.
    ContractBackend peer;
    TestEnvironment &env = peer.env;
    SampleBackend &backend = peer.backend;

private slots:
    void initTestCase()
    {
        QVERIFY2(peer.start(), qPrintable(backend.startError()));
    }

    void init()
    {
        QVERIFY(peer.resetAndLogIn());
    }

    void placingOnAFreeTableOpensItsOrder()
    {
        QCOMPARE(table("t-6")["TableStatus"].get<int>(), 1);
        const Json salad = withModifier(newLine("p-greek-salad", 2), "m-feta", "q-extra");
        Json lamb = newLine("p-lamb-chops", 1, "ps-lamb-kg");
        lamb["Weight"] = 0.5;
        const Json skipped = newLine("p-cola", 0);
        const auto result = call("POST", "DineIn/Order", dineInOrder("t-6", Json::array({salad, lamb, skipped})));
        QVERIFY(result.succeeded());
        const Json order = result.body();

        const QString orderId = json::textAt(order, "Id").value_or(QString());
        QVERIFY(!orderId.isEmpty());
        QCOMPARE(order["OrderProducts"].size(), size_t(2));  // the line at quantity 0 is never stored
        const Json placedSalad = lineOf(order, "p-greek-salad");
        QCOMPARE(placedSalad["OrderProductStatus"].get<int>(), 3);
        QVERIFY(!json::textAt(placedSalad, "Id").value_or(QString()).isEmpty());
        QVERIFY(placedSalad["CartId"] == salad["CartId"]);
        // 8.50 and an extra feta at twice its 1.50, for two salads.
        QCOMPARE(number(placedSalad, "TotalProductsPrice"), 23.0);
        // The modifier comes back at its catalogue price with its factor beside it, as the client
        // shows it (price x quantity x factor), never with the factor already in the price.
        const Json feta = placedSalad["OrderProductModifiers"][0];
        QCOMPARE(number(feta, "FinalPrice"), 1.5);
        QCOMPARE(number(feta, "QualifierPriceFactor"), 2.0);
        // 1.50 x factor 2 x 2 salads: the modifier's total covers all units of its line, and the
        // 23.00 above already contains it (2 x 8.50 + 6.00).
        QCOMPARE(number(feta, "TotalPrice"), 6.0);
        QCOMPARE(number(lineOf(order, "p-lamb-chops"), "TotalProductsPrice"), 16.0);  // 32.00 a kilo, 0.5 kg
        QCOMPARE(number(order, "TotalPrice"), 39.0);
        QCOMPARE(number(order, "RemainingPrice"), 39.0);

        const Json t6 = table("t-6");
        QCOMPARE(t6["TableStatus"].get<int>(), 2);
        QCOMPARE(json::textAt(t6["DineInOrder"], "Id").value_or(QString()), orderId);
    }

    // With its one line at quantity 0 there is nothing to store. The request still succeeds, and
    // the empty Id in the reply is how a caller learns that no order exists.
    void placingNothingLeavesTheTableFree()
    {
        const auto result = call("POST", "DineIn/Order", dineInOrder("t-6", Json::array({newLine("p-cola", 0)})));
        QVERIFY(result.succeeded());
        QVERIFY(result.body() == (Json{{"Id", ""}}));
        QCOMPARE(table("t-6")["TableStatus"].get<int>(), 1);
        QVERIFY(!table("t-6").contains("DineInOrder"));
    }

    // Only the new line is sent: the back end finds the open order by its table and keeps the
    // lines that were left out. The order is read first, because the expected count and total
    // build on it.
    void newLinesJoinTheTablesOrder()
    {
        const Json before = tableOrder("t-1");
        const auto result = call("POST", "DineIn/Order", dineInOrder("t-1", Json::array({newLine("p-bread", 2)})));
        QVERIFY(result.succeeded());
        QVERIFY(result.body()["Id"] == before["Id"]);
        QCOMPARE(result.body()["OrderProducts"].size(), before["OrderProducts"].size() + 1);
        QCOMPARE(number(result.body(), "TotalPrice"), number(before, "TotalPrice") + 2.0);

        // An order that is no longer the table's is refused.
        const auto stale = call("POST", "DineIn/Order", dineInOrder("t-1", Json::array({newLine("p-bread")}), "o-1"));
        QCOMPARE(stale.errorMessage.value_or(QString()), QStringLiteral("OrderMismatch"));
    }

    // Lowering and cancelling need the same right; 403 is the refusal for want of it.
    void loweringASentLineNeedsTheRight_data()
    {
        QTest::addColumn<QString>("pin");
        QTest::addColumn<int>("newQuantity");
        QTest::addColumn<int>("status");
        QTest::newRow("waiter without rights cancels") << "2222" << 0 << 403;
        QTest::newRow("waiter without rights lowers") << "2222" << 2 << 403;
        QTest::newRow("waiter with the right cancels") << "1111" << 0 << 200;
        QTest::newRow("supervisor lowers") << "9999" << 2 << 200;
    }

    void loweringASentLineNeedsTheRight()
    {
        QFETCH(QString, pin);
        QFETCH(int, newQuantity);
        QFETCH(int, status);
        QVERIFY(!login(env, pin).isEmpty());
        const Json order = tableOrder("t-1");
        const Json souvlaki = lineOf(order, "p-souvlaki");  // 4 sent
        Json request = order;
        request["OrderProducts"] = Json::array({sentAgain(souvlaki, newQuantity)});
        const auto result = call("POST", "DineIn/Order", request);
        QCOMPARE(result.statusCode.value_or(0), status);

        const Json after = lineOf(tableOrder("t-1"), "p-souvlaki");
        if (status == 403) {
            QCOMPARE(result.errorMessage.value_or(QString()), QStringLiteral("PermissionRequired"));
            QVERIFY(after == souvlaki);
        } else {
            QCOMPARE(after["Quantity"].get<int>(), newQuantity);
            // A cancelled line is not removed from the order: it stays with quantity 0 and status
            // 4, while a lowered one keeps status 3.
            QCOMPARE(after["OrderProductStatus"].get<int>(), newQuantity == 0 ? 4 : 3);
        }
    }

    void aPermissionOrASupervisorPinUnlocksOneRemoval()
    {
        QVERIFY(!login(env, "2222").isEmpty());
        Json request = tableOrder("t-1");
        const Json fries = lineOf(request, "p-fries");
        request["OrderProducts"] = Json::array({sentAgain(fries, 0)});
        // The same request is refused first, so its later success can only come from the extra
        // token.
        QCOMPARE(call("POST", "DineIn/Order", request).statusCode.value_or(0), 403);

        // The supervisor types her PIN on the waiter's terminal: her login token places the order.
        const QString waiterToken = *env.session.token;
        const QString supervisorToken = login(env, "9999");
        // Logging in swaps the session's token, so the waiter's is put back; otherwise the call
        // would run in the supervisor's own session and the token passed beside it would prove
        // nothing.
        env.session.token = waiterToken;
        QVERIFY(call("POST", "DineIn/Order", request, {}, supervisorToken).succeeded());
        QCOMPARE(lineOf(tableOrder("t-1"), "p-fries")["OrderProductStatus"].get<int>(), 4);

        // A permission token of a holder of the right serves exactly one placing.
        QVERIFY(!login(env, "1111").isEmpty());
        // The permission has to be asked for by a user who holds the right, hence the login as
        // 1111 before and the return to 2222 after.
        const QString permission = json::textAt(body(call("GET", "User/RequestPermission/1")), "Token").value_or(QString());
        QVERIFY(!login(env, "2222").isEmpty());
        request = tableOrder("t-1");
        request["OrderProducts"] = Json::array({sentAgain(lineOf(request, "p-beer"), 1)});
        QVERIFY(call("POST", "DineIn/Order", request, {}, permission).succeeded());
        QCOMPARE(lineOf(tableOrder("t-1"), "p-beer")["Quantity"].get<int>(), 1);
        // The used token is turned down with 401, not with the 403 of a missing right.
        QCOMPARE(call("POST", "DineIn/Order", request, {}, permission).statusCode.value_or(0), 401);
    }

    // When no line is left the order goes too: the reply is the same empty Id as for placing
    // nothing, and the table is free again.
    void cancellingTheLastLinesFreesTheTable()
    {
        Json request = tableOrder("v-2");
        Json lines = Json::array();
        for (const auto &line : request["OrderProducts"])
            lines.push_back(sentAgain(line, 0));
        request["OrderProducts"] = lines;
        const auto result = call("POST", "DineIn/Order", request);
        QVERIFY(result.succeeded());
        QVERIFY(result.body() == (Json{{"Id", ""}}));
        const Json v2 = table("v-2");
        QCOMPARE(v2["TableStatus"].get<int>(), 1);
        QVERIFY(!v2.contains("DineInOrder"));
    }

    void cancellingTheUnpaidRestClosesAPaidOrder()
    {
        // Table 2 paid one moussaka and one wine by units; the rest is cancelled.
        Json request = tableOrder("t-2");
        Json lines = Json::array();
        // Only status 3, sent and unpaid, is cancelled; a paid line has status 5, and changing its
        // quantity would be refused with OrderProductPaid.
        for (const auto &line : request["OrderProducts"])
            if (line["OrderProductStatus"].get<int>() == 3)
                lines.push_back(sentAgain(line, 0));
        request["OrderProducts"] = lines;
        const auto result = call("POST", "DineIn/Order", request);
        QVERIFY(result.succeeded());
        // Unlike an order with nothing paid, this one remains and is closed as paid, status 2,
        // because money was taken on it.
        QCOMPARE(result.body()["OrderStatus"].get<int>(), 2);
        QCOMPARE(number(result.body(), "RemainingPrice"), 0.0);
        QCOMPARE(table("t-2")["TableStatus"].get<int>(), 1);
    }

    // Both are refused with 400 and not with 403: these rules concern the line, not the user's
    // rights. The 4 souvlaki sent would become 5.
    void sentAndPaidLinesKeepTheirUnits_data()
    {
        QTest::addColumn<QString>("tableId");
        QTest::addColumn<QString>("productId");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("delta");
        QTest::addColumn<QString>("errorCode");
        QTest::newRow("a sent line does not grow") << "t-1" << "p-souvlaki" << 3 << 1 << "SentQuantityCannotGrow";
        QTest::newRow("a paid line does not change") << "t-2" << "p-moussaka" << 5 << -1 << "OrderProductPaid";
    }

    void sentAndPaidLinesKeepTheirUnits()
    {
        QFETCH(QString, tableId);
        QFETCH(QString, productId);
        QFETCH(int, status);
        QFETCH(int, delta);
        QFETCH(QString, errorCode);
        Json request = tableOrder(tableId);
        Json line;
        // A product may stand in the order both as sent and as paid, so the status must match too.
        // If no line fits, it stays null and the next check stops the test.
        for (const auto &l : request["OrderProducts"])
            if (json::textAt(l, "ProductId") == productId && l["OrderProductStatus"].get<int>() == status)
                line = l;
        QVERIFY(line.is_object());
        request["OrderProducts"] = Json::array({sentAgain(line, line["Quantity"].get<int>() + delta)});
        const auto result = call("POST", "DineIn/Order", request);
        QCOMPARE(result.statusCode.value_or(0), 400);
        QCOMPARE(result.errorMessage.value_or(QString()), errorCode);
    }

    // One path creates, updates and cancels: a cart without an Id creates an order, a known Id
    // updates it, and an update that leaves no lines removes it. Each step builds on the one
    // before.
    void takeawayOrdersOnHold()
    {
        const Json seeded = body(call("GET", "Takeaway/GetAllOnHoldTakeAwayOrders"));
        QCOMPARE(callNames(seeded), (QStringList{"Κώστας", "PENDING", "Schmidt Maria"}));
        QCOMPARE(json::textAt(seeded[2], "CustomerId").value_or(QString()), QStringLiteral("c-3"));

        // Create: the whole cart goes to the one path, without an id.
        const Json freddo = newLine("p-freddo", 2);
        const auto created = call("POST", "Takeaway/CreateOnHoldTakeAwayOrder",
                                  takeawayCart(Json::array({freddo, newLine("p-baklava")}), "Άννα"));
        QVERIFY(created.succeeded());
        Json held = created.body();
        QVERIFY(!json::textAt(held, "Id").value_or(QString()).isEmpty());
        QCOMPARE(number(lineOf(held, "p-freddo"), "TotalProductsPrice"), 4.40);  // the takeaway price, 2.20
        QCOMPARE(callNames(body(call("GET", "Takeaway/GetAllOnHoldTakeAwayOrders"))).size(), 4);

        // Update: the stored order with one more line and a line taken out at quantity 0.
        Json changed = held;
        changed["OrderProducts"] = Json::array({sentAgain(lineOf(held, "p-baklava"), 0), newLine("p-cola")});
        // Needed for the cola, which newLine() does not make a takeaway line.
        for (auto &line : changed["OrderProducts"])
            line["OrderTypeId"] = "ot-takeaway";
        const auto updated = call("POST", "Takeaway/CreateOnHoldTakeAwayOrder", changed);
        QVERIFY(updated.succeeded());
        QVERIFY(updated.body()["Id"] == held["Id"]);
        // On hold, a line taken out disappears, whereas a sent dine-in line stays with status 4.
        // lineOf() gives null when no line has the product.
        QVERIFY(lineOf(updated.body(), "p-baklava").is_null());
        QVERIFY(lineOf(updated.body(), "p-cola").is_object());
        QVERIFY(lineOf(updated.body(), "p-freddo").is_object());

        // Cancel: its lines sent at quantity 0; the order leaves the list.
        Json cancel = updated.body();
        Json zeroed = Json::array();
        for (const auto &line : cancel["OrderProducts"])
            zeroed.push_back(sentAgain(line, 0));
        cancel["OrderProducts"] = zeroed;
        const auto cancelled = call("POST", "Takeaway/CreateOnHoldTakeAwayOrder", cancel);
        QVERIFY(cancelled.succeeded());
        QVERIFY(cancelled.body() == (Json{{"Id", ""}}));
        QCOMPARE(callNames(body(call("GET", "Takeaway/GetAllOnHoldTakeAwayOrders"))), callNames(seeded));

        // Abandon and destroy take a stored order off the list; an unknown id changes nothing.
        QCOMPARE(call("POST", "Takeaway/CancelOnHoldTakeAwayOrders", Json::array({seeded[0]["Id"], "o-1"})).statusCode.value_or(0), 400);
        // The refused call above named this same order next to the unknown id. That it can still
        // be cancelled here shows that one bad id stops the whole list.
        QVERIFY(call("POST", "Takeaway/CancelOnHoldTakeAwayOrders", Json::array({seeded[0]["Id"]})).succeeded());
        QVERIFY(call("POST", "Destroy/Order", seeded[1]).succeeded());
        QCOMPARE(callNames(body(call("GET", "Takeaway/GetAllOnHoldTakeAwayOrders"))), (QStringList{"Schmidt Maria"}));
    }

    void pricesFollowTheOrderTypeAndTheDiscount()
    {
        Json freddo = newLine("p-freddo");
        QCOMPARE(body(call("POST", "Takeaway/PricingOrderProduct", freddo)).get<double>(), 3.0);
        freddo["OrderTypeId"] = "ot-takeaway";
        QCOMPARE(body(call("POST", "Takeaway/PricingOrderProduct", freddo)).get<double>(), 2.2);
        QCOMPARE(body(call("POST", "Takeaway/PricingOrderProduct", newLine("p-freddo", 0))).get<double>(), 0.0);

        Json cart = takeawayCart(Json::array({newLine("p-moussaka", 2)}));  // 2 x 10.00 as takeaway
        QCOMPARE(number(body(call("POST", "Takeaway/Pricing", cart)), "TotalPrice"), 20.0);
        // A 10% discount as the client sends it: a fraction, or a text with "%".
        cart["HasTotalOrderDiscount"] = true;
        cart["IsPercentageDiscount"] = true;
        // Both spellings mean a tenth: 20.00 x 0.1 = 2.00 off, leaving 18.00, and both come back
        // as the number 0.1.
        for (const char *percentage : {"0.1", "10%"}) {
            cart["TotalDiscountPercentage"] = percentage;
            const Json priced = body(call("POST", "Takeaway/Pricing", cart));
            QCOMPARE(number(priced, "TotalPrice"), 18.0);
            QCOMPARE(number(priced, "TotalDiscountAmount"), 2.0);
            QCOMPARE(number(priced, "TotalDiscountPercentage"), 0.1);
        }
        // A discount the user may not give is refused, and so is one of no known type.
        cart["TotalDiscountPercentage"] = "0.07";
        QCOMPARE(call("POST", "Takeaway/Pricing", cart).errorMessage.value_or(QString()), QStringLiteral("UnknownDiscount"));
        // Back to a known discount, so that the 403 below is about the user's right and not about
        // the percentage.
        cart["TotalDiscountPercentage"] = "0.1";
        QVERIFY(!login(env, "2222").isEmpty());
        QCOMPARE(call("POST", "Takeaway/Pricing", cart).statusCode.value_or(0), 403);
    }
};

// Runs without a display. The moc output is included below because the Q_OBJECT class is defined
// in a source.
QTEST_GUILESS_MAIN(TestSampleBackendOrders)
#include "tst_sample_backend_orders.moc"
