// The sample back end's rules as a careful client meets them: the rights behind manual card
// confirmation and cancelling another user's receipt, no change at all to an order while its card
// payment runs, exact money on payments by units, amounts rounded half away from zero on their
// decimal text, bodies with a key given twice refused, and a request log that neither crashes on
// deep bodies nor keeps PINs and tokens.
#include "core/helpers/json.h"
#include "support/backend_calls.h"
#include "support/contract_backend.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>

#include <cmath>

using namespace backend_calls;

namespace {

// A missing field gives an empty string, which the tests check with isEmpty(). With another key it
// reads any text field, as the request log test does for "pin" and "Authorization".
QString id(const Json &object, const char *key = "Id") { return json::textAt(object, key).value_or(QString()); }

// A call that got no HTTP status counts as 0, so it fails a comparison with 403 or 409 instead of
// dereferencing an empty optional.
int statusOf(const ClientResponseModel &result) { return result.statusCode.value_or(0); }

// The amount goes out as the caller's double, unrounded, which the rounding test depends on.
// Without a terminal id the key is still sent, as null.
Json dineInPayment(const QString &orderId, const QString &paymentTypeId, double amount,
                   const std::optional<QString> &terminalId = std::nullopt)
{
    return Json{{"OrderId", orderId}, {"OrderOrigin", 2}, {"ReceiptType", 1}, {"PaymentTypeId", paymentTypeId},
                {"Amount", amount}, {"TipAmount", 0.0}, {"Language", 1},
                {"TerminalId", terminalId ? Json(*terminalId) : Json(nullptr)}};
}

// Units are sent as repeated entries of quantity 1 with the same line id, so 2 units make two
// entries, not one entry of quantity 2. The amount is for all the units together, for example
// 16.66 for two.
Json unitPayment(const QString &tableId, const QString &orderId, const QString &lineId, int units, double amount)
{
    Json chosen = Json::array();
    for (int i = 0; i < units; ++i)
        chosen.push_back({{"OrderProductId", lineId}, {"Quantity", 1}});
    return Json{{"tableId", tableId}, {"orderId", orderId}, {"orderOrigin", 2}, {"paymentTypeId", "pt-cash"},
                {"TerminalId", nullptr}, {"Amount", amount}, {"partialOrderProducts", chosen}};
}

// The presence of a line id picks the kind of discount: without one it covers the whole order and
// the id list is null, with one it covers that single line. Callers fill either the percentage or
// the amount and pass 0 for the other.
Json discount(const QString &orderId, const QString &tableId, double percentage, double amount,
              const std::optional<QString> &lineId = std::nullopt)
{
    return Json{{"OrderId", orderId}, {"TableId", tableId}, {"OrderOrigin", 2}, {"DiscountOnTotalOrder", !lineId},
                {"DiscountOnOrderProducts", bool(lineId)}, {"adHocDiscount", false}, {"DiscountPercentage", percentage},
                {"DiscountAmount", amount}, {"OrderProductsIds", lineId ? Json::array({*lineId}) : Json(nullptr)}};
}

// Status stays 0 when no HTTP answer came, and errorCode is empty when the answer is not JSON or
// has no such text.
struct RawReply {
    int status = 0;
    QString errorCode;
};

// A body the request function would never send (it writes each key once).
RawReply rawPost(const QString &url, const QByteArray &body)
{
    QNetworkAccessManager client;
    QNetworkRequest request{QUrl(url)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    // A stalled transfer is aborted after 10 seconds. An aborted reply still emits finished, so
    // the event loop below ends instead of hanging the test run.
    request.setTransferTimeout(10'000);
    QNetworkReply *reply = client.post(request, body);
    QEventLoop loop;
    // The reply reports finished from the event loop, so connecting after post() but before exec()
    // cannot miss it.
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    // This only schedules the deletion, so the reply can still be read in the return statement.
    // The status and body must be copied out there, because the reply belongs to the local client
    // and goes away with it.
    reply->deleteLater();
    return RawReply{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                    json::textAt(json::parse(reply->readAll()).value_or(Json()), "ErrorCode").value_or(QString())};
}

} // namespace

// Qt Test pairs each _data function with the test of the same name and runs that test once per
// row. The back end is started once for the class and reset before each row, so rows do not see
// each other's orders, payments or receipts.
class TestSampleBackendRules : public QObject {
    Q_OBJECT

private:
    ContractBackend peer;

    // Takes [product, quantity] pairs, so [["p-cola",3],["p-pastitsio",1]] places an order of two
    // lines. Returns the new order's id, or an empty string if the answer holds none.
    QString placeOnFreeTable(const QString &tableId, const Json &lines)
    {
        Json placed = Json::array();
        for (const auto &line : lines)
            placed.push_back(newLine(json::toQString(line[0].get<std::string>()), line[1].get<int>()));
        return id(body(call("POST", "DineIn/Order", dineInOrder(tableId, placed))));
    }

private slots:
    // A failure here makes Qt Test skip the test functions, so the start error is shown once
    // instead of a failure for each row.
    void initTestCase() { QVERIFY2(peer.start(), qPrintable(peer.backend.startError())); }
    // Runs before each data row, not just each function. The exact payment counts in the tests
    // rely on this reset.
    void init() { QVERIFY(peer.resetAndLogIn()); }

    void confirmingACardPaymentByHandTakesTheRight_data()
    {
        QTest::addColumn<QString>("pin");
        QTest::addColumn<int>("status");
        QTest::newRow("waiter without the right") << "2222" << 403;
        QTest::newRow("waiter with the right") << "1111" << 200;
        QTest::newRow("supervisor") << "9999" << 200;
    }

    void confirmingACardPaymentByHandTakesTheRight()
    {
        QFETCH(QString, pin);
        QFETCH(int, status);
        // This login replaces the one made in init(), so the calls below are made with the rights
        // of the row's user.
        QVERIFY(!peer.logIn(pin).isEmpty());
        const auto started = call("POST", "Payment/OrderPayment", dineInPayment(id(tableOrder("t-1")), "pt-card", 5.0, "T-1003"));
        QVERIFY(started.succeeded());
        // Starting a card payment succeeds while it is still running. This part of the answer
        // identifies it, and is sent back unchanged to confirm it or ask for its status.
        const Json card = started.body()["Receipt"]["CardPaymentResponse"];
        QCOMPARE(statusOf(call("POST", "payment/ConfirmCardPaymentManually", card)), status);
        // A payment is recorded only once the card payment is confirmed, so a refusal must leave
        // the list empty. The status asked for next is 2 while it runs and 1 once confirmed.
        QCOMPARE(peer.backend.payments().size(), size_t(status == 200 ? 1 : 0));
        // Refused, the payment is still running: the terminal may yet report.
        QCOMPARE(body(call("POST", "Payment/CardPaymentStatus", card)).get<int>(), status == 200 ? 1 : 2);
    }

    void cancellingAnotherUsersReceiptTakesTheRight_data()
    {
        QTest::addColumn<QString>("payer");
        QTest::addColumn<QString>("canceller");
        QTest::addColumn<int>("status");
        QTest::newRow("another's, without the right") << "1111" << "2222" << 403;
        QTest::newRow("another's, with the right") << "2222" << "1111" << 200;
        QTest::newRow("another's, by the supervisor") << "1111" << "9999" << 200;
        // The same PIN is refused in the first row, so this row shows that the right is needed
        // only for receipts of other users.
        QTest::newRow("one's own, without the right") << "2222" << "2222" << 200;
    }

    void cancellingAnotherUsersReceiptTakesTheRight()
    {
        QFETCH(QString, payer);
        QFETCH(QString, canceller);
        QFETCH(int, status);
        // The receipt belongs to whoever is logged in when the payment is made, so this login must
        // come before the payment, and the canceller's login after it.
        QVERIFY(!peer.logIn(payer).isEmpty());
        const auto paid = call("POST", "Payment/OrderPayment", dineInPayment(id(tableOrder("t-4")), "pt-cash", 6.5));
        QVERIFY(paid.succeeded());
        const QString receiptId = id(paid.body()["Receipt"]);
        QVERIFY(!receiptId.isEmpty());
        QVERIFY(!peer.logIn(canceller).isEmpty());
        QCOMPARE(statusOf(call("GET", "Payment/CancelReceipt/" + receiptId)), status);
        // Reading the receipt back shows that a 403 really left it uncancelled, and that a 200
        // really cancelled it.
        QCOMPARE(body(call("GET", "Payment/GetReceiptById/" + receiptId))["Canceled"].get<bool>(), status == 200);
    }

    // Each change an order can take, tried while a card payment on it runs: all refused, and the
    // order stays as it was.
    void nothingChangesAnOrderWhileItsCardPaymentRuns_data()
    {
        // The body column holds a JSON template, nothing at all, or one of the words "discount",
        // "cash" and "units". In the last two cases the test builds the request itself, since it
        // needs ids or a price known only at run time.
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("body");  // "%1" stands for the order id, "%2" for a sent line's id
        QTest::newRow("move") << QByteArray("POST") << "DineIn/MoveTable"
                              << R"({"tableAId":"t-1","tableBId":"v-3","SetTableAasAvailable":true})";
        QTest::newRow("new lines") << QByteArray("POST") << "DineIn/Order" << "";
        QTest::newRow("merge") << QByteArray("POST") << "DineIn/MergeTable" << R"({"TableAId":"t-1","TableBId":"v-3"})";
        QTest::newRow("split") << QByteArray("POST") << "DineIn/SplitTable"
                               << R"({"tableAId":"t-1","tableBId":"v-3","orderProductIdsForRemove":["%2"]})";
        QTest::newRow("persons") << QByteArray("POST") << "DineIn/UpdateNumberOfCustomersInTable"
                                 << R"({"tableId":"t-1","orderOrigin":1,"numberOfPersons":5})";
        QTest::newRow("table name") << QByteArray("PUT") << "Table/SetTempTextOfTable" << R"({"TableId":"t-1","TempText":"Κήπος"})";
        QTest::newRow("comments") << QByteArray("POST") << "DineIn/UpdateCommentsInOrder"
                                  << R"({"TableId":"t-1","OrderComments":"Χωρίς αλάτι","OrderOrigin":2})";
        QTest::newRow("receipt language") << QByteArray("POST") << "DineIn/UpdateLanguageAtDineInOrder"
                                          << R"({"OrderId":"%1","Language":1})";
        QTest::newRow("customer") << QByteArray("POST") << "Customer/AssignCustomerToOrder"
                                  << R"({"OrderId":"%1","TableId":"t-1","OrderOrigin":2,"CustomerId":"c-1"})";
        QTest::newRow("discount") << QByteArray("POST") << "Discount/SetDiscount" << "discount";
        QTest::newRow("cancel") << QByteArray("DELETE") << "DineIn/CancelDineInOrder" << R"({"TableId":"t-1","OrderId":"%1"})";
        QTest::newRow("cash payment") << QByteArray("POST") << "Payment/OrderPayment" << "cash";
        QTest::newRow("unit payment") << QByteArray("POST") << "DineIn/OrderPartialPayment" << "units";
    }

    void nothingChangesAnOrderWhileItsCardPaymentRuns()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        // This local variable hides the body() helper for the rest of the function, so answers are
        // read here through the result's own body() member.
        QFETCH(QString, body);
        const Json order = tableOrder("t-1");
        const QString orderId = id(order);
        const Json souvlaki = lineOf(order, "p-souvlaki");
        const QString lineId = id(souvlaki);
        // The line's total shared over its quantity gives a price that the unit payment can be
        // accepted at. With a made-up amount, the second attempt below would be refused for its
        // money.
        const double unitPrice = number(souvlaki, "TotalProductsPrice") / souvlaki["Quantity"].get<int>();
        const auto started = call("POST", "Payment/OrderPayment", dineInPayment(orderId, "pt-card", 5.0, "T-1003"));
        QVERIFY(started.succeeded());
        // Taken after the card payment has started, so that whatever starting it changed is
        // already in the snapshot and only the refused request could make a difference.
        const Json before = peer.backend.state(QStringLiteral("t-1"));

        // The special words are tested before the template is parsed, as they are not JSON. The
        // parse result is dereferenced unchecked, so each template must be valid JSON. A template
        // without "%1" or "%2" passes through the replacements unchanged.
        Json request;
        if (body.isEmpty())
            request = dineInOrder("t-1", Json::array({newLine("p-bread")}), orderId);
        else if (body == QLatin1String("discount"))
            request = discount(orderId, "t-1", 10, 0);
        else if (body == QLatin1String("cash"))
            request = dineInPayment(orderId, "pt-cash", 1.0);
        else if (body == QLatin1String("units"))
            request = unitPayment("t-1", orderId, lineId, 1, unitPrice);
        else
            request = *json::parse(QString(body).replace(QLatin1String("%1"), orderId).replace(QLatin1String("%2"), lineId).toUtf8());
        const auto refused = call(QString::fromLatin1(method), path, request);
        QCOMPARE(statusOf(refused), 409);
        // The error code is checked as well as the 409, so a conflict for some other reason does
        // not pass as this rule.
        QCOMPARE(refused.errorMessage.value_or(QString()), QStringLiteral("CardPaymentPending"));
        QVERIFY(peer.backend.state(QStringLiteral("t-1")) == before);
        // Move, merge and split also name table v-3, so a change half carried out could show there
        // even with t-1 intact.
        QVERIFY(peer.backend.state(QStringLiteral("v-3"))["Orders"].empty());

        // Once the payment is cancelled the same change goes through.
        QVERIFY(call("POST", "Payment/CancelCardPayments", started.body()["Receipt"]["CardPaymentResponse"]).succeeded());
        // The identical request is sent again. Its success shows that it was valid all along and
        // that the running payment was the only reason for the refusal.
        const auto accepted = call(QString::fromLatin1(method), path, request);
        QVERIFY2(accepted.succeeded(), qPrintable(accepted.errorMessage.value_or(QString())));
    }

    // Units paid one payment at a time: each step sends an amount for some units of a line and is
    // accepted or refused; in the end the order is paid exactly, with the amounts accepted.
    void unitsCostTheirShareOfTheLineAfterEveryDiscount_data()
    {
        QTest::addColumn<QString>("lines");     // [[product, quantity], ...]
        QTest::addColumn<QString>("discount");  // {"OrderPercent"|"OrderAmount"|"LineAmount": value} or {}
        QTest::addColumn<QString>("steps");     // [[product, units, amount, accepted], ...]
        QTest::addColumn<double>("total");
        QTest::newRow("a unit of 2.50, a cent short")
            << R"([["p-cola",2]])" << "{}" << R"([["p-cola",1,2.49,false],["p-cola",1,2.50,true],["p-cola",1,2.50,true]])" << 5.0;
        // Two units at 10.00 make 20.00, and 10 % off leaves 18.00. The refused 10.00 is the unit
        // price before the discount.
        QTest::newRow("10 % off the order: each unit at 9.00")
            << R"([["p-pastitsio",2]])" << R"({"OrderPercent":10})"
            << R"([["p-pastitsio",1,10.00,false],["p-pastitsio",1,9.00,true],["p-pastitsio",1,9.00,true]])" << 18.0;
        // Three units at 10.00 less 5.00 leave 25.00, and a third of that is 8.333. The first two
        // units cost 8.33 each and the last takes the rest, 25.00 - 16.66 = 8.34. So 8.34 is
        // refused for the first unit and 8.33 for the last.
        QTest::newRow("5 euros off 3 units: the odd cent on the last")
            << R"([["p-pastitsio",3]])" << R"({"OrderAmount":5})"
            << R"([["p-pastitsio",1,8.34,false],["p-pastitsio",1,8.33,true],["p-pastitsio",1,8.33,true],["p-pastitsio",1,8.33,false],["p-pastitsio",1,8.34,true]])"
            << 25.0;
        // Two units cost twice the rounded unit, 2 x 8.33 = 16.66. Rounding two thirds of 25.00 in
        // one go would give 16.67, which is refused, and the last unit again costs 8.34.
        QTest::newRow("two units at once")
            << R"([["p-pastitsio",3]])" << R"({"OrderAmount":5})"
            << R"([["p-pastitsio",2,16.67,false],["p-pastitsio",2,16.66,true],["p-pastitsio",1,8.34,true]])" << 25.0;
        // The same 5.00 set on the line instead of the order must give the same shares.
        QTest::newRow("5 euros off the line")
            << R"([["p-pastitsio",3]])" << R"({"LineAmount":5})"
            << R"([["p-pastitsio",1,8.33,true],["p-pastitsio",1,8.33,true],["p-pastitsio",1,8.34,true]])" << 25.0;
        // Three colas at 2.50 make 7.50, less 10 % is 6.75, and the other line falls from 10.00 to
        // 9.00, together 15.75. The refused 7.50 is the first line without its part of the order's
        // discount.
        QTest::newRow("two lines under 10 %")
            << R"([["p-cola",3],["p-pastitsio",1]])" << R"({"OrderPercent":10})"
            << R"([["p-cola",3,7.50,false],["p-cola",3,6.75,true],["p-pastitsio",1,9.00,true]])" << 15.75;
    }

    void unitsCostTheirShareOfTheLineAfterEveryDiscount()
    {
        QFETCH(QString, lines);
        // This variable hides the helper function of the same name, which is why the calls below
        // write ::discount.
        QFETCH(QString, discount);
        QFETCH(QString, steps);
        QFETCH(double, total);
        const QString tableId = QStringLiteral("v-3");
        const QString orderId = placeOnFreeTable(tableId, *json::parse(lines.toUtf8()));
        QVERIFY(!orderId.isEmpty());
        const Json discountRule = *json::parse(discount.toUtf8());
        if (discountRule.contains("OrderPercent"))
            QVERIFY(call("POST", "Discount/SetDiscount", ::discount(orderId, tableId, discountRule["OrderPercent"], 0)).succeeded());
        if (discountRule.contains("OrderAmount"))
            QVERIFY(call("POST", "Discount/SetDiscount", ::discount(orderId, tableId, 0, discountRule["OrderAmount"])).succeeded());
        if (discountRule.contains("LineAmount")) {
            // The first line is enough, because the row that uses LineAmount orders a single
            // product.
            const QString lineId = id(tableOrder(tableId)["OrderProducts"][0]);
            QVERIFY(call("POST", "Discount/SetDiscount", ::discount(orderId, tableId, 0, discountRule["LineAmount"], lineId))
                        .succeeded());
        }
        // Checked before any payment, so a wrong discount fails here and is not mistaken for a
        // wrong unit price.
        QCOMPARE(number(tableOrder(tableId), "TotalPrice"), total);

        QList<double> accepted;
        const Json stepList = *json::parse(steps.toUtf8());
        for (const auto &step : stepList) {
            const QString productId = json::toQString(step[0].get<std::string>());
            const double amount = step[2].get<double>();
            // The unpaid line of that product, as the client finds it in the order it holds.
            QString lineId;
            // The order is fetched again for each step, since an earlier payment may have changed
            // its lines. Status 3 marks an unpaid line. If several match, the last one is used,
            // and if none does the id stays empty.
            const Json current = tableOrder(tableId);
            for (const auto &line : current["OrderProducts"])
                if (id(line, "ProductId") == productId && line["OrderProductStatus"].get<int>() == 3)
                    lineId = id(line);
            const auto answer = call("POST", "DineIn/OrderPartialPayment",
                                     unitPayment(tableId, orderId, lineId, step[1].get<int>(), amount));
            const QString what = QStringLiteral("%1 x%2 at %3").arg(productId).arg(step[1].get<int>()).arg(amount);
            if (!step[3].get<bool>()) {
                // A refused step must leave the order as it was, because the following steps
                // expect the same unit prices. Skipping the rest keeps its amount out of the
                // accepted list.
                QCOMPARE(answer.errorMessage.value_or(QString()), QStringLiteral("AmountDoesNotMatchUnits"));
                continue;
            }
            QVERIFY2(answer.succeeded(), qPrintable(what + ": " + answer.errorMessage.value_or(QString())));
            QVERIFY(!id(answer.body(), "ReceiptId").isEmpty());
            accepted.append(amount);
        }

        const Json state = peer.backend.state(tableId);
        const Json &order = state["Orders"][0];
        QCOMPARE(order["OrderStatus"].get<int>(), 2);
        QCOMPARE(number(order, "PaidAmount"), total);
        QList<double> recorded;
        for (const auto &payment : state["Payments"])
            recorded.append(number(payment, "Amount"));
        // The lists must agree in length and order, so a payment recorded for a refused step, or
        // recorded twice, would show.
        QCOMPARE(recorded, accepted);
        for (const auto &receipt : state["Receipts"])
            QVERIFY(accepted.contains(number(receipt, "TotalPrice")));
    }

    void amountsRoundHalfAwayFromZeroOnTheirDecimals_data()
    {
        QTest::addColumn<double>("sent");
        QTest::addColumn<double>("recorded");
        QTest::newRow("0.005") << 0.005 << 0.01;
        // The nearest double to 1.005 lies slightly below it, so rounding the binary value would
        // give 1.00. Rounding the decimal text "1.005" gives 1.01.
        QTest::newRow("1.005") << 1.005 << 1.01;
        QTest::newRow("2.675") << 2.675 << 2.68;
        // Rounding half to even would give 4.44 here, so this row tells the two rules apart.
        QTest::newRow("4.445") << 4.445 << 4.45;
        QTest::newRow("1.004") << 1.004 << 1.00;
        // The sum is 0.30000000000000004 as a double, so an amount with a long decimal tail must
        // still come out as 0.30.
        QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << 0.30;
    }

    void amountsRoundHalfAwayFromZeroOnTheirDecimals()
    {
        QFETCH(double, sent);
        QFETCH(double, recorded);
        QVERIFY(call("POST", "Payment/OrderPayment", dineInPayment(id(tableOrder("t-4")), "pt-cash", sent)).succeeded());
        const Json payments = peer.backend.payments();
        QCOMPARE(payments.size(), size_t(1));
        // Both sides are compared as whole cents, for example 101 for 1.01, so tiny binary
        // differences do not matter.
        QCOMPARE(std::lround(number(payments[0], "Amount") * 100), std::lround(recorded * 100));
    }

    void aKeyGivenTwiceIsRefused_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        // Both PINs belong to real users in this test data, so a parser that quietly kept either
        // one would log somebody in instead of answering 400.
        QTest::newRow("the PIN twice") << "User/loginWithPin" << QByteArray(R"({"pin":"2222","pin":"1111","deviceName":"d","deviceId":"d"})");
        // The repeated key sits in an object inside an array, so checking only the top level of
        // the body would miss it.
        QTest::newRow("twice inside an object")
            << "User/loginWithPin" << QByteArray(R"({"pin":"1111","deviceName":"d","deviceId":"d","x":[{"a":1,"a":2}]})");
    }

    void aKeyGivenTwiceIsRefused()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        const RawReply reply = rawPost(peer.backend.baseUrl() + "/" + path, body);
        QCOMPARE(reply.status, 400);
        QCOMPARE(reply.errorCode, QStringLiteral("MalformedJson"));
    }

    void theRequestLogKeepsNoSecretsAndSurvivesDeepBodies()
    {
        // The login made in init() is in the log too. Clearing it lets the four calls below be
        // found at indexes 0 to 3, so adding or moving a call here means changing those indexes.
        QVERIFY(peer.backend.clearRequests());
        const QString base = peer.backend.baseUrl() + "/";
        // 50,000 nested arrays, with a PIN inside, to an endpoint that only reads: refused as 405.
        const QByteArray deep = QByteArray(50'000, '[') + R"({"pin":"4321"})" + QByteArray(50'000, ']');
        QCOMPARE(rawPost(base + "Initialize", deep).status, 405);
        // The body breaks off after a key, so it cannot be parsed, yet the PIN in it must still be
        // masked in the log.
        QCOMPARE(rawPost(base + "User/loginWithPin", R"({"pin":"5678", "deviceName":)").status, 400);
        QVERIFY(!peer.logIn(QStringLiteral("1111")).isEmpty());
        QVERIFY(call("GET", "Initialize").succeeded());

        const Json recorded = peer.backend.requests();
        QCOMPARE(recorded.size(), size_t(4));
        const Json &deepEntry = recorded[0];
        // The deep body is logged as a string of at most 2048 bytes instead of nested JSON.
        // BodyBytes still gives the full size sent: 100,000 brackets and 14 bytes in the middle,
        // 100,014.
        QVERIFY(deepEntry["Body"].is_string());
        QVERIFY(deepEntry["Body"].get<std::string>().size() <= 2048);
        QCOMPARE(deepEntry["BodyBytes"].get<int>(), int(deep.size()));
        QVERIFY(recorded[1]["Body"].is_string());
        QVERIFY(!recorded[1]["Body"].get<std::string>().contains("5678"));
        // In text that does not parse, the PIN is masked in place, with the key still readable
        // around it.
        QVERIFY(recorded[1]["Body"].get<std::string>().contains(R"("pin":"***")"));
        // A body that parses is logged as an object. Only the PIN is replaced, and ordinary fields
        // such as the device name keep their values.
        QCOMPARE(id(recorded[2]["Body"], "pin"), QStringLiteral("***"));
        QCOMPARE(id(recorded[2]["Body"], "deviceName"), QStringLiteral("contract-test"));
        // The scheme stays visible while the token is masked, and the UserId beside it still tells
        // who made the call.
        QCOMPARE(id(recorded[3], "Authorization"), QStringLiteral("Bearer ***"));
        QCOMPARE(id(recorded[3], "UserId"), QStringLiteral("u-maria"));
        // Searches the whole log as text, so the session token would be found in any field, not
        // just in the header checked above.
        QVERIFY(!json::dump(recorded).contains(peer.env.session.token->toUtf8()));
    }
};

// Gives the test a core application without a GUI, which the event loop and network calls need.
// The include after it brings in the generated code for Q_OBJECT, since the class is declared in
// this source file.
QTEST_GUILESS_MAIN(TestSampleBackendRules)
#include "tst_sample_backend_rules.moc"
