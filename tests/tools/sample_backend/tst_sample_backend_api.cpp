// The sample back end over real HTTP: every endpoint answers a valid call, logins and tokens are
// checked, bad input is refused without changing anything, "?lng=" orders the texts, test control
// forces answers, and HTTPS works with the build's certificate for the demo address only.
#include "core/helpers/json.h"
#include "core/network/demo_certificate.h"
#include "core/network/network_access.h"
#include "features/auth/service/auth_service.h"
#include "support/backend_calls.h"
#include "support/contract_backend.h"
#include "support/sample_backend.h"
#include "support/test_environment.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>

#include <cmath>

using namespace backend_calls;

namespace {

// The JSON kinds an answer may be checked against; flag stands for a JSON boolean.
enum class Shape { object, array, number, flag };

// Tests the kind of the value alone. An empty object or array passes, and null matches none of the
// four shapes.
bool hasShape(const Json &value, Shape shape)
{
    switch (shape) {
    case Shape::object: return value.is_object();
    case Shape::array: return value.is_array();
    case Shape::number: return value.is_number();
    case Shape::flag: return value.is_boolean();
    }
    // Reached only if shape holds a value outside the enumerators, since each case returns.
    // Without a default label, the compiler can warn when a new Shape has no case.
    return false;
}

// The local date in the form the receipt search takes for its Day field.
QString today() { return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")); }

// What raw() brings back. Failures are folded into the values, so a caller compares them without
// checking for errors first.
struct RawReply {
    // Stays 0 when no HTTP answer arrived, for example after a refused connection or a timeout.
    int status = 0;
    // Null when the answer was empty or not valid JSON.
    Json body;
};

// A request that bypasses the request function, for what it never sends (doubled slashes, broken
// JSON, no Authorization at all).
RawReply raw(const QByteArray &method, const QString &url, const QByteArray &body = {},
             const QByteArray &authorization = {})
{
    // A manager of its own for each call, so no connection or setting of the shared one plays a
    // part in the result.
    QNetworkAccessManager client;
    QNetworkRequest request{QUrl(url)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    // An empty argument leaves the header out altogether instead of sending it empty. The "no
    // header" row of the login test relies on this.
    if (!authorization.isEmpty())
        request.setRawHeader("Authorization", authorization);
    // Bounds the wait below: after 10 seconds without progress the request is aborted, which also
    // emits finished and so ends the loop.
    request.setTransferTimeout(10'000);
    QNetworkReply *reply = client.sendCustomRequest(request, method, body);
    // The reply makes progress while an event loop runs, so connecting after sending loses no
    // signal. The local loop turns the asynchronous request into a blocking call.
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    RawReply result;
    // Without an HTTP answer the attribute is an invalid QVariant, which toInt() turns into 0.
    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    result.body = json::parse(reply->readAll()).value_or(Json(nullptr));
    reply->deleteLater();
    return result;
}

// Gives an empty string when the body has no ErrorCode text, so a comparison with an expected code
// fails plainly and needs no check beforehand.
QString errorCodeOf(const Json &body) { return json::textAt(body, "ErrorCode").value_or(QString()); }

} // namespace

// One server is started for the whole class, and init() resets it before each test function and
// each data row. Tests may therefore change orders, tokens and settings freely, but must not count
// on anything an earlier test left behind.
class TestSampleBackendApi : public QObject {
    Q_OBJECT

private:
    // Owns both the environment and the server. It must stay declared before the two references
    // below, because members are initialised in the order of their declaration and those bind to
    // parts of it.
    ContractBackend peer;
    TestEnvironment &env = peer.env;
    SampleBackend &backend = peer.backend;
    // Filled by expectOk() and emptied by init(). A test that uses expectOk() has to check this
    // list at its end, or the recorded failures go unnoticed.
    QStringList failures;

    // Records a failure instead of stopping, so one run lists every endpoint that misbehaves.
    Json expectOk(const QString &what, const ClientResponseModel &result, Shape shape, const QStringList &keys = {})
    {
        // A failed call is noted with its error and message, and the caller gets a null Json. Its
        // size() is 0, so a count compared afterwards fails as well.
        if (!result.succeeded()) {
            failures.append(QStringLiteral("%1: failed with %2 %3")
                                .arg(what, result.error.value_or(QString()), result.errorMessage.value_or(QString())));
            return nullptr;
        }
        const Json &value = result.body();
        // The whole answer goes into the message, because the call itself succeeded and there is
        // no error text to show.
        if (!hasShape(value, shape)) {
            failures.append(QStringLiteral("%1: unexpected answer %2").arg(what, QString::fromUtf8(json::dump(value))));
            return nullptr;
        }
        // Checks presence, not content: a key whose value is null passes. Each missing key gets
        // its own entry, and the body is still returned so that later steps can go on. Keys make
        // sense with Shape::object only, as contains() is false for other kinds.
        for (const QString &key : keys)
            if (!value.contains(key.toStdString()))
                failures.append(QStringLiteral("%1: no \"%2\"").arg(what, key));
        return value;
    }

    // Joins the table categories and the on-hold orders, as the server reports them, into one
    // string. Two equal strings mean that nothing visible in these two answers has changed between
    // the calls.
    QString stateFingerprint()
    {
        return QString::fromUtf8(json::dump(body(call("GET", "TableCategory/GetAll"))))
             + QString::fromUtf8(json::dump(body(call("GET", "Takeaway/GetAllOnHoldTakeAwayOrders"))));
    }

private slots:
    // Runs once before the tests. If the server does not start, Qt Test runs none of them, and the
    // start error is the message shown.
    void initTestCase()
    {
        QVERIFY2(peer.start(), qPrintable(backend.startError()));
    }

    void init()
    {
        // Both settings outlive a test: the test control test lowers the timeout to 500 ms, and
        // the HTTPS test moves the demo address to the TLS port. They are put back before the
        // login below sends its requests.
        network_access::setTransferTimeoutMs(60'000);
        demo_certificate::setDemoAddress(QStringLiteral(PELLORY_DEMO_API_URL));
        // Gives each test a fresh session. This matters because tests drop the token, log in as
        // other users or end the shift.
        QVERIFY(peer.resetAndLogIn());
        failures.clear();
    }

    // One long scenario whose order matters. Later calls use ids, discounts, payments and table
    // contents that earlier ones produced, so a step moved or removed can break others far below.
    // Ending the shift has to stay last.
    void everyEndpointAnswersAValidCall()
    {
        expectOk("health", call("GET", "health"), Shape::object, {"Pellory_V3_Version"});
        expectOk("capabilities", call("GET", "User/GetUserCapabilities"), Shape::object, {"EndOfShift", "CashierDeposit"});
        expectOk("initialize", call("GET", "Initialize"), Shape::object,
                 {"BranchSettings", "Languages", "TableStatus", "PaymentType", "Currency", "PlateOrders", "OrderTypes",
                  "OrderOrigins"});
        // The last argument is the language, sent as "?lng=".
        const Json categories = expectOk("table categories", call("GET", "TableCategory/GetAll", {}, 1), Shape::array);
        // Unlike expectOk(), QCOMPARE leaves the function at once. It is used where the steps
        // below would make no sense with a wrong count.
        QCOMPARE(categories.size(), size_t(2));
        expectOk("table category", call("GET", "TableCategory/GetById/tc-hall"), Shape::object, {"Tables"});
        expectOk("table", call("GET", "Table/GetById//t-1"), Shape::object, {"DineInOrder", "TableStatus"});
        const Json catalogue = expectOk("catalogue", call("GET", "ProductCategory/GetAll", {}, 2), Shape::array);
        QCOMPARE(catalogue.size(), size_t(5));
        expectOk("product", call("POST", "Product/GetById", Json{{"id", "p-burger"}, {"orderTypeId", "ot-takeaway"}}),
                 Shape::object, {"Sizes", "Modifiers", "Qualifiers"});
        expectOk("line price", call("POST", "Takeaway/PricingOrderProduct", newLine("p-cola", 2)), Shape::number);
        // A cart without a table, made from the dine-in helper by dropping its DineInData and
        // setting another origin. The same cart is priced here, put on hold and finally paid as a
        // takeaway order.
        Json cart = dineInOrder("", Json::array({newLine("p-cola", 2)}));
        cart.erase("DineInData");
        cart["OrderOrigin"] = 1;
        expectOk("order price", call("POST", "Takeaway/Pricing", cart), Shape::object, {"TotalPrice", "RemainingPrice"});

        // The answer is kept because the order stays on t-6 until the cancel step near the end,
        // which needs its Id.
        const Json placed = expectOk("place", call("POST", "DineIn/Order", dineInOrder("t-6", Json::array({newLine("p-moussaka")}))),
                                     Shape::object, {"Id", "OrderProducts"});
        expectOk("permission", call("GET", "User/RequestPermission/1"), Shape::object, {"HasRight", "Token"});
        expectOk("customer info", call("GET", "customer/GetCustomerInfo/c-1"), Shape::object, {"CustomerId", "NumberOfVisits"});

        // A copy, so that the hold data does not get into cart, which is sent again for the
        // takeaway payment.
        Json held = cart;
        held["TakeAwayData"] = Json{{"OnHold", true}, {"CallName", "Άννα"}};
        const Json heldOrder = expectOk("hold", call("POST", "Takeaway/CreateOnHoldTakeAwayOrder", held), Shape::object, {"Id"});
        // Read after the hold and before the abandon, so the four orders include the one just
        // held.
        const Json onHold = expectOk("on-hold list", call("GET", "Takeaway/GetAllOnHoldTakeAwayOrders"), Shape::array);
        QCOMPARE(onHold.size(), size_t(4));
        expectOk("abandon", call("POST", "Takeaway/CancelOnHoldTakeAwayOrders", Json::array({heldOrder.value("Id", "")})),
                 Shape::object);
        expectOk("destroy", call("POST", "Destroy/Order", onHold[0]), Shape::object);

        // Opens t-7 for three persons with an empty list of products, which DineIn/Order is not
        // used for here.
        expectOk("empty table", call("POST", "DineIn/CreateTableParametersForEmptyTable",
                                     Json{{"Offline", false}, {"OrderOrigin", 2}, {"OrderStatus", 1}, {"Language", 2},
                                          {"DineInData", {{"TableId", "t-7"}, {"NumberOfPersons", 3}, {"TableTempText", ""}}},
                                          {"OrderProducts", Json::array()}}),
                 Shape::object, {"Id"});
        // Read once and used for the language, analysis, discount, customer and partial payment
        // steps, so the order on t-1 has to keep its Id through all of them.
        const QString orderT1 = json::textAt(tableOrder("t-1"), "Id").value_or(QString());
        expectOk("persons", call("POST", "DineIn/UpdateNumberOfCustomersInTable",
                                 Json{{"tableId", "t-1"}, {"orderOrigin", 1}, {"numberOfPersons", 5}}),
                 Shape::object, {"Id"});
        expectOk("table name", call("PUT", "Table/SetTempTextOfTable", Json{{"TableId", "t-1"}, {"TempText", "Κέντρο"}}),
                 Shape::object);
        expectOk("receipt language", call("POST", "DineIn/UpdateLanguageAtDineInOrder", Json{{"OrderId", orderT1}, {"Language", 1}}),
                 Shape::object);
        expectOk("comments", call("POST", "DineIn/UpdateCommentsInOrder",
                                  Json{{"TableId", "t-1"}, {"OrderComments", "Χωρίς αλάτι"}, {"OrderOrigin", 2}}),
                 Shape::object);
        expectOk("analysis", call("POST", "DineIn/OrderAnalysis", Json{{"OrderId", orderT1}}), Shape::object);
        expectOk("discount list", call("GET", "Discount/AskDiscountList"), Shape::object, {"DiscountTypes"});
        // Ten percent on the whole order, not on chosen lines, hence the null list of ids. It
        // changes what a unit costs, and the partial payment below must allow for that.
        expectOk("discount", call("POST", "Discount/SetDiscount",
                                  Json{{"OrderId", orderT1}, {"TableId", "t-1"}, {"OrderOrigin", 2},
                                       {"DiscountOnTotalOrder", true}, {"DiscountOnOrderProducts", false},
                                       {"adHocDiscount", false}, {"DiscountPercentage", 10.0}, {"DiscountAmount", 0.0},
                                       {"OrderProductsIds", nullptr}}),
                 Shape::object, {"TotalDiscountAmount"});
        // The search text is part of the path, so its non-ASCII letters are sent as
        // percent-encoded UTF-8.
        expectOk("customer search", call("GET", "Customer/GetByText/%CE%A0%CE%B1%CF%80%CE%B1%CE%B4"), Shape::array);
        expectOk("customer save", call("POST", "Customer/Save", Json{{"FirstName", "Νέα"}, {"LastName", "Πελάτισσα"},
                                                                      {"Mobile", "6900000001"}, {"IsCompany", false},
                                                                      {"Active", true}, {"HasInvoice", false}}),
                 Shape::object, {"Id"});
        expectOk("link customer", call("POST", "Customer/AssignCustomerToOrder",
                                       Json{{"OrderId", orderT1}, {"TableId", "t-1"}, {"OrderOrigin", 2}, {"CustomerId", "c-1"}}),
                 Shape::object);
        expectOk("tax registry", call("GET", "Aade/GetAadeInfo/801234560"), Shape::object, {"Onomasia", "ZipCode"});
        const Json terminals = expectOk("terminals", call("GET", "Pos/GetAllPos"), Shape::array);
        QCOMPARE(terminals.size(), size_t(4));

        const QString orderT4 = json::textAt(tableOrder("t-4"), "Id").value_or(QString());
        expectOk("dine-in payment", call("POST", "Payment/OrderPayment",
                                                           Json{{"OrderId", orderT4}, {"OrderOrigin", 2}, {"ReceiptType", 1},
                                                                {"PaymentTypeId", "pt-cash"}, {"Amount", 20.0},
                                                                {"TipAmount", 0.0}, {"Language", 1}, {"TerminalId", nullptr}}),
                                   Shape::object, {"Order", "Receipt"});
        // Order and payment travel in one request, as this cart has not been placed before and has
        // no order id to refer to.
        Json takeawayPayment{{"order", cart},
                             {"Payment", {{"OrderOrigin", 1}, {"ReceiptType", 1}, {"PaymentTypeId", "pt-cash"}, {"Amount", 5.0},
                                          {"TipAmount", 0.0}, {"Language", 1}, {"TerminalId", nullptr}}}};
        expectOk("takeaway payment", call("POST", "Takeaway/Order", takeawayPayment), Shape::object, {"Order", "Receipt"});
        // Fetched after the discount was set, so that TotalOrderDiscountAmount already holds this
        // line's share.
        const Json souvlaki = lineOf(tableOrder("t-1"), "p-souvlaki");
        // One of four units, after the line's share of the 10 % order discount, in whole cents.
        const double souvlakiCents =
            std::round((number(souvlaki, "TotalProductsPrice") - number(souvlaki, "TotalOrderDiscountAmount")) * 100);
        // The amount for one unit is rounded down to a whole cent: a line worth 1234 cents gives
        // 1234 / 4 = 308.5, so 3.08 is sent. Rounding the total first matters, because a product
        // that lands just under 920 would otherwise be floored to 229 cents instead of 230.
        expectOk("partial payment", call("POST", "DineIn/OrderPartialPayment",
                                         Json{{"tableId", "t-1"}, {"orderId", orderT1}, {"orderOrigin", 2},
                                              {"paymentTypeId", "pt-cash"}, {"TerminalId", nullptr},
                                              {"Amount", std::floor(souvlakiCents / 4) / 100},
                                              {"partialOrderProducts", {{{"OrderProductId", souvlaki.value("Id", "")}, {"Quantity", 1}}}}}),
                 Shape::object, {"Order", "IsCardPayment"});

        const QString orderT3 = json::textAt(tableOrder("t-3"), "Id").value_or(QString());
        // Sent without expectOk(), since the card state inside the receipt is what counts and is
        // checked separately below.
        const Json card = body(call("POST", "Payment/OrderPayment",
                                    Json{{"OrderId", orderT3}, {"OrderOrigin", 2}, {"ReceiptType", 1}, {"PaymentTypeId", "pt-card"},
                                         {"Amount", 10.0}, {"TipAmount", 0.0}, {"Language", 1}, {"TerminalId", "T-1003"}}));
        // A body that is not an object cannot be indexed by key, so null is passed on and the
        // check below stops the test with a clear message.
        const Json cardState = card.is_object() ? card["Receipt"].value("CardPaymentResponse", Json(nullptr)) : Json(nullptr);
        QVERIFY2(cardState.is_object(), "a card payment answers its card state");
        // The card state goes back exactly as the payment returned it; it is the whole request
        // body for both the status and the confirmation.
        expectOk("card status", call("POST", "Payment/CardPaymentStatus", cardState), Shape::number);
        expectOk("manual confirmation", call("POST", "payment/ConfirmCardPaymentManually", cardState), Shape::object, {"Id"});
        // The first payment has just been confirmed, so cancelling is tried on a second one on the
        // same order and terminal.
        const Json second = body(call("POST", "Payment/OrderPayment",
                                      Json{{"OrderId", orderT3}, {"OrderOrigin", 2}, {"ReceiptType", 1}, {"PaymentTypeId", "pt-card"},
                                           {"Amount", 5.0}, {"TipAmount", 0.0}, {"Language", 1}, {"TerminalId", "T-1003"}}));
        expectOk("card cancel", call("POST", "Payment/CancelCardPayments", second["Receipt"]["CardPaymentResponse"]), Shape::flag);

        // Taken after the payments above, so that today's list has rows to work on. The steps
        // below pick their receipts from this one answer, which does not follow the changes they
        // make.
        const Json receipts = expectOk("receipts", call("POST", "Payment/GetPastReceipts",
                                                        Json{{"Day", today()}, {"OrderOrigins", Json::array()},
                                                             {"ReceiptTypes", Json::array()}, {"PaymentTypeIds", Json::array()},
                                                             {"GetOrdersSorting", 2}}),
                                       Shape::array);
        // The first row is taken as the newest. With no rows the id is empty, and the two calls
        // below go out without one instead of reading past the end.
        const QString newest = receipts.empty() ? QString() : json::textAt(receipts[0], "ReceiptId").value_or(QString());
        expectOk("receipt", call("GET", "Payment/GetReceiptById/" + newest), Shape::object, {"Id", "Order", "DTstamp"});
        expectOk("reprint", call("GET", "Payment/RePrintReceiptById/" + newest), Shape::object, {"Id"});
        const QString invoiceable = json::textAt(receipts[1], "ReceiptId").value_or(QString());
        expectOk("to invoice", call("POST", "Payment/ChangeReceiptType", Json{{"ReceiptId", invoiceable}, {"CustomerId", "c-2"}}),
                 Shape::object);
        // Finds the first receipt of the given table by its text. If there is none the id is
        // empty, and the cancel call is sent without one.
        const QString closedOrderReceipt = [&] {
            for (const auto &row : receipts)
                if (json::textAt(row, "TableText") == QStringLiteral("Τ4"))
                    return json::textAt(row, "ReceiptId").value_or(QString());
            return QString();
        }();
        expectOk("cancel receipt", call("GET", "Payment/CancelReceipt/" + closedOrderReceipt), Shape::object, {"Id"});

        expectOk("move", call("POST", "DineIn/MoveTable", Json{{"tableAId", "t-2"}, {"tableBId", "v-3"}, {"SetTableAasAvailable", true}}),
                 Shape::object);
        expectOk("merge", call("POST", "DineIn/MergeTable", Json{{"TableAId", "t-5"}, {"TableBId", "t-3"}, {"SetTableAasAvailable", true}}),
                 Shape::object);
        // Looked up after the merge has changed t-3, because the split names the line by the Id it
        // has on that table at this moment.
        const Json tzatziki = lineOf(tableOrder("t-3"), "p-tzatziki");
        expectOk("split", call("POST", "DineIn/SplitTable",
                               Json{{"tableAId", "t-3"}, {"tableBId", "t-8"}, {"orderProductIdsForRemove", Json::array({tzatziki.value("Id", "")})}}),
                 Shape::object);
        // Ends the order placed on t-6 near the start. This call is a DELETE that carries a JSON
        // body.
        expectOk("cancel order", call("DELETE", "DineIn/CancelDineInOrder",
                                      Json{{"TableId", "t-6"}, {"OrderId", placed.value("Id", "")}, {"OrderOrigin", 2}}),
                 Shape::object);
        expectOk("deposit", call("POST", "User/CashierDeposit", Json{{"CashAmount", 50.0}}), Shape::object);
        // Local time without a zone, taken once so that the three reports ask for the same moment.
        const QString now = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
        expectOk("fiscal report", call("POST", "FiscalReport/PrintDailyFiscalReport", Json{{"Date", now}}), Shape::object);
        expectOk("revenue", call("POST", "FiscalReport/RevenueByUser", Json{{"Date", now}}), Shape::array);
        expectOk("print revenue", call("POST", "FiscalReport/PrintRevenueByUser", Json{{"Date", now}}), Shape::object);
        // Must come after every call that needs the login, because it makes the token invalid, as
        // the next line proves.
        expectOk("end of shift", call("GET", "User/CashierLogout"), Shape::object);
        QCOMPARE(call("GET", "Initialize").statusCode.value_or(0), 401);  // the shift's token is gone

        // Shows the collected failures together, one on each line.
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }

    // A doubled slash and a different letter case must reach the same endpoint. raw() is used so
    // that the path arrives exactly as written.
    void pathsMatchAsTheBackEndSpellsThem()
    {
        const QByteArray bearer = "Bearer " + env.session.token->toUtf8();
        QCOMPARE(raw("GET", backend.baseUrl() + "/Table/GetById//t-1", {}, bearer).status, 200);
        QCOMPARE(raw("GET", backend.baseUrl() + "/table/getbyid/t-1", {}, bearer).status, 200);
        QCOMPARE(raw("GET", backend.baseUrl() + "/customer/GetCustomerInfo/c-1", {}, bearer).status, 200);
        QCOMPARE(raw("GET", backend.baseUrl() + "/Customer/GetCustomerInfo/c-1", {}, bearer).status, 200);
        // An id holding "/" stays one segment.
        QCOMPARE(errorCodeOf(raw("GET", backend.baseUrl() + "/Table/GetById/t-1%2F..", {}, bearer).body),
                 QStringLiteral("UnknownTable"));
    }

    // The data function runs before init() has logged in for a row, so the real token is not known
    // here. LOGIN marks the place where the test puts it in.
    void loginAndTokensAreChecked_data()
    {
        QTest::addColumn<QByteArray>("authorization");
        QTest::addColumn<int>("status");
        QTest::newRow("no header") << QByteArray() << 401;
        QTest::newRow("unknown token") << QByteArray("Bearer 0123456789abcdef") << 401;
        // The token itself is valid in this row, so the refusal must come from the missing scheme.
        QTest::newRow("token without Bearer") << QByteArray("LOGIN") << 401;
        QTest::newRow("login token") << QByteArray("Bearer LOGIN") << 200;
    }

    void loginAndTokensAreChecked()
    {
        QFETCH(QByteArray, authorization);
        QFETCH(int, status);
        // Changes nothing in rows without the marker.
        authorization.replace("LOGIN", env.session.token->toUtf8());
        QCOMPARE(raw("GET", backend.baseUrl() + "/TableCategory/GetAll", {}, authorization).status, status);
    }

    // Follows one session through its logins: a wrong PIN, a user without the right, a user with
    // it, then the single use of a permission token.
    void pinLoginAndPermissionTokens()
    {
        QCOMPARE(raw("GET", backend.baseUrl() + "/health").status, 200);
        // The login attempts below must work, or fail, without a token from init().
        env.session.token.reset();
        // A well-formed PIN that belongs to nobody answers 404, while the one below with a letter
        // in it is refused as bad input with 400.
        const auto wrong = call("POST", "User/loginWithPin", Json{{"pin", "4321"}, {"deviceName", "pc"}, {"deviceId", "d"}});
        QCOMPARE(wrong.statusCode.value_or(0), 404);
        const auto malformed = call("POST", "User/loginWithPin", Json{{"pin", "12a"}, {"deviceName", "pc"}, {"deviceId", "d"}});
        QCOMPARE(malformed.statusCode.value_or(0), 400);

        QVERIFY(!login(env, "2222").isEmpty());
        // Compares the whole object, so a Token beside HasRight would fail the test too.
        QVERIFY(body(call("GET", "User/RequestPermission/1")) == (Json{{"HasRight", false}}));
        QVERIFY(!login(env, "9999").isEmpty());
        const QString permission = json::textAt(body(call("GET", "User/RequestPermission/1")), "Token").value_or(QString());
        QVERIFY(!permission.isEmpty());
        // A permission token serves one placing and nothing else.
        QCOMPARE(call("GET", "Initialize", {}, {}, permission).statusCode.value_or(0), 401);
        // The fifth argument of call() sends the permission token for that one request. The same
        // order is sent twice, so the 401 on the second try can only be due to the used token.
        const Json order = dineInOrder("t-6", Json::array({newLine("p-bread")}));
        QVERIFY(call("POST", "DineIn/Order", order, {}, permission).succeeded());
        QCOMPARE(call("POST", "DineIn/Order", order, {}, permission).statusCode.value_or(0), 401);
    }

    // Each row is one request with the status and ErrorCode it must get. Apart from the fault
    // being tested a row should be valid, or another check might refuse it first.
    void badInputIsRefusedAndChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("errorCode");

        // A line that is valid by itself, so the rows that include it fail for the other part of
        // their body.
        const QByteArray goodLine = R"({"ProductId":"p-bread","CartId":"c-ok","Quantity":1})";
        QTest::newRow("malformed JSON") << QByteArray("POST") << "DineIn/Order" << QByteArray(R"({"DineInData": {)") << 400 << "MalformedJson";
        QTest::newRow("not an object") << QByteArray("POST") << "DineIn/Order" << QByteArray("[1,2]") << 400 << "ExpectedObject";
        // A second body after a NUL byte is not read as the end of the first: no login as 2222.
        QTest::newRow("a body after a NUL") << QByteArray("POST") << "User/loginWithPin"
                                            << QByteArray("{\"pin\":\"2222\"}\0{\"pin\":\"1111\"}", 29) << 400 << "MalformedJson";
        // Text after a complete value is refused, here after a space. The row above passes its
        // length, 14 + 1 + 14 = 29 bytes, because QByteArray would otherwise end the text at the
        // NUL.
        QTest::newRow("a second body") << QByteArray("POST") << "User/loginWithPin"
                                       << QByteArray(R"({"pin":"2222"} {"pin":"1111"})") << 400 << "MalformedJson";
        QTest::newRow("quantity as text") << QByteArray("POST") << "DineIn/Order"
                                          << QByteArray(R"({"DineInData":{"TableId":"t-6"},"OrderProducts":[{"ProductId":"p-bread","Quantity":"two"}]})")
                                          << 400 << "InvalidField";
        QTest::newRow("unknown table") << QByteArray("POST") << "DineIn/Order"
                                       << QByteArray(R"({"DineInData":{"TableId":"t-99"},"OrderProducts":[)" + goodLine + "]}")
                                       << 400 << "UnknownTable";
        // The good line is not placed either: a request succeeds whole or changes nothing.
        QTest::newRow("one unknown product") << QByteArray("POST") << "DineIn/Order"
                                             << QByteArray(R"({"DineInData":{"TableId":"t-6"},"OrderProducts":[)" + goodLine
                                                           + R"(,{"ProductId":"p-nothing","Quantity":1}]})")
                                             << 400 << "UnknownProduct";
        QTest::newRow("weighed size without weight") << QByteArray("POST") << "DineIn/Order"
                                                     << QByteArray(R"({"DineInData":{"TableId":"t-6"},"OrderProducts":[{"ProductId":"p-lamb-chops","Quantity":1}]})")
                                                     << 400 << "WeightRequired";
        // The brackets are balanced, so it is the depth of 200 that gets refused, with the same
        // code as broken syntax.
        QTest::newRow("deep nesting") << QByteArray("POST") << "Customer/Save"
                                      << QByteArray(200, '[') + QByteArray(200, ']') << 400 << "MalformedJson";
        QTest::newRow("negative amount") << QByteArray("POST") << "User/CashierDeposit"
                                         << QByteArray(R"({"CashAmount":-5})") << 400 << "InvalidField";
        // Well-formed JSON with 700 * 1024 = 716800 filler bytes, so size is the reason for the
        // refusal. The expected status is 400, as for other bad input.
        QTest::newRow("oversized body") << QByteArray("POST") << "Customer/Save"
                                        << QByteArray(R"({"Notes":")") + QByteArray(700 * 1024, 'x') + QByteArray(R"("})")
                                        << 400 << "RequestTooLarge";
        QTest::newRow("unknown language") << QByteArray("GET") << "TableCategory/GetAll?lng=abc" << QByteArray() << 400 << "UnknownLanguage";
        QTest::newRow("unknown path") << QByteArray("GET") << "Nothing/Here" << QByteArray() << 404 << "NotFound";
        // The path exists for POST, so the answer is 405 and not the 404 of an unknown path.
        QTest::newRow("other verb") << QByteArray("GET") << "DineIn/Order" << QByteArray() << 405 << "MethodNotAllowed";
        QTest::newRow("missing id") << QByteArray("GET") << "Table/GetById" << QByteArray() << 400 << "MissingArgument";
    }

    void badInputIsRefusedAndChangesNothing()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QString, errorCode);
        // Taken after init() has reset the server and before the bad request, so any difference
        // found later was caused by that request.
        const QString before = stateFingerprint();
        // A valid token is sent, so that the refusal comes from the input and not from the login
        // check.
        const RawReply reply = raw(method, backend.baseUrl() + "/" + path, body, "Bearer " + env.session.token->toUtf8());
        QCOMPARE(reply.status, status);
        QCOMPARE(errorCodeOf(reply.body), errorCode);
        QCOMPARE(stateFingerprint(), before);
        QVERIFY(call("GET", "health").succeeded());  // and the server is still there
    }

    void languageOrdersTheTexts_data()
    {
        QTest::addColumn<int>("lng");
        QTest::addColumn<QString>("categoryName");
        QTest::addColumn<int>("productTextLanguage");
        QTest::newRow("English") << 1 << "Main hall" << 1;
        QTest::newRow("Greek") << 2 << "Σάλα" << 2;
        // Table categories have Spanish names; products have none and fall back to English.
        QTest::newRow("Spanish") << 3 << "Salón" << 1;
    }

    // Texts come as a list with one entry per language, and the wanted language must be first. For
    // Spanish, lng 3 gives a category entry with Language 3 and the name "Salón", while the first
    // product text has Language 1.
    void languageOrdersTheTexts()
    {
        QFETCH(int, lng);
        QFETCH(QString, categoryName);
        QFETCH(int, productTextLanguage);
        const Json categories = body(call("GET", "TableCategory/GetAll", {}, lng));
        // Guards the [0] accesses below, which need at least one category.
        QVERIFY(categories.is_array() && !categories.empty());
        QCOMPARE(categories[0]["Text"][0]["Language"].get<int>(), lng);
        QCOMPARE(json::textAt(categories[0]["Tables"][0], "TableCategoryName").value_or(QString()), categoryName);
        QCOMPARE(body(call("GET", "ProductCategory/GetAll", {}, lng))[0]["Products"][0]["Text"][0]["Language"].get<int>(),
                 productTextLanguage);
    }

    void testControlForcesAndRecords()
    {
        // Drops what init() sent while logging in; otherwise the count and the positions checked
        // at the end would not fit.
        QVERIFY(backend.clearRequests());
        QVERIFY(backend.force(Json{{"Path", "Initialize"}, {"Status", 500}, {"Body", {{"ErrorCode", "Busy"}}}}));
        const auto forced = call("GET", "Initialize");
        QCOMPARE(forced.statusCode.value_or(0), 500);
        // The ErrorCode of the forced body arrives as the error message of the result.
        QCOMPARE(forced.errorMessage.value_or(QString()), QStringLiteral("Busy"));
        QVERIFY(call("GET", "Initialize").succeeded());  // only the next answer

        // A success without a body must be read as a null Json and not as an error.
        QVERIFY(backend.force(Json{{"Path", "Pos/GetAllPos"}, {"EmptyBody", true}}));
        const auto empty = call("GET", "Pos/GetAllPos");
        QVERIFY(empty.succeeded());
        QVERIFY(empty.body().is_null());

        QVERIFY(backend.force(Json{{"Path", "Initialize"}, {"DelayMs", 400}}));
        QElapsedTimer timer;
        timer.start();
        QVERIFY(call("GET", "Initialize").succeeded());
        // Ten milliseconds less than the delay asked for, which tolerates a wait that is measured
        // slightly short.
        QVERIFY(timer.elapsed() >= 390);

        QVERIFY(backend.force(Json{{"Path", "Initialize"}, {"Silence", true}}));
        // The server will not answer, so the client's timeout ends the call. With the 60 seconds
        // set by init() the test would hang that long; the next init() restores them.
        network_access::setTransferTimeoutMs(500);
        const auto silent = call("GET", "Initialize");
        // The fallback is -1, so the check also proves that a status is present and is 0, not that
        // it is missing.
        QCOMPARE(silent.statusCode.value_or(-1), 0);

        // The five are the forced Initialize, the normal one, Pos/GetAllPos, the delayed
        // Initialize and the silent one. Commands to test control are not counted, and a request
        // left without an answer is.
        const Json recorded = backend.requests();
        QCOMPARE(recorded.size(), size_t(5));
        QCOMPARE(json::textAt(recorded[0], "Path").value_or(QString()), QStringLiteral("Initialize"));
        // The record shows that a bearer token was sent but hides its value.
        QCOMPARE(json::textAt(recorded[0], "Authorization").value_or(QString()), QStringLiteral("Bearer ***"));
        QCOMPARE(json::textAt(recorded[0], "UserId").value_or(QString()), QStringLiteral("u-maria"));
    }

    // Starts a second server with test control switched off. The health call shows that the 404
    // comes from a running server and not from one that failed.
    void testControlNeedsItsFlag()
    {
        SampleBackend plain;
        QVERIFY2(plain.start({}, false), qPrintable(plain.startError()));
        QCOMPARE(raw("POST", plain.baseUrl() + "/test-control/reset").status, 404);
        QCOMPARE(raw("GET", plain.baseUrl() + "/health").status, 200);
    }

    // Goes through the same address twice, first as an unknown one and then as the demo address,
    // so the change of that setting is what decides whether the certificate is accepted.
    void httpsWithTheDemoCertificate()
    {
        QVERIFY(!backend.tlsBaseUrl().isEmpty());
        // From here on call() goes to the TLS port, while the demo address is still the one set by
        // init().
        env.session.url = backend.tlsBaseUrl();
        // Not the demo address: the build's self-signed certificate is not trusted.
        const auto untrusted = call("GET", "health");
        // The TLS handshake fails before any HTTP is exchanged, which shows as status 0.
        QCOMPARE(untrusted.statusCode.value_or(-1), 0);
        // checkHealth() takes the address as an argument instead of using the session, so it is
        // tested separately. waitFor() runs the event loop until the coroutine has finished.
        QVERIFY(!QCoro::waitFor(AuthService().checkHealth(backend.tlsBaseUrl())));

        // The manager keeps a connection per host with the TLS settings it was opened with.
        network_access::shared().clearConnectionCache();
        demo_certificate::setDemoAddress(backend.tlsBaseUrl());
        const auto trusted = call("GET", "health");
        QVERIFY2(trusted.succeeded(), qPrintable(trusted.error.value_or(QString())));
        // The token was issued by the same server before the switch, and it must be accepted over
        // HTTPS too.
        QVERIFY(call("GET", "TableCategory/GetAll").succeeded());
        QVERIFY(QCoro::waitFor(AuthService().checkHealth(backend.tlsBaseUrl())));
        // Resetting the demo address in init() does not close connections that are already open,
        // so those made while the certificate was accepted are dropped here.
        network_access::shared().clearConnectionCache();
    }
};

// Provides a main() with a QCoreApplication, which is enough for networking and event loops and
// needs no display. The moc file is included below because the Q_OBJECT class is defined in this
// source file and not in a header.
QTEST_GUILESS_MAIN(TestSampleBackendApi)
#include "tst_sample_backend_api.moc"
