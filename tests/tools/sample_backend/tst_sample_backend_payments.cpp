// Payments against the sample back end: paying in full and in part (by amount and by units), card
// terminals and their statuses, and the receipts and revenue that the payments leave behind.
#include "core/helpers/json.h"
#include "support/backend_calls.h"
#include "support/contract_backend.h"
#include "support/sample_backend.h"
#include "support/test_environment.h"

#include <QTest>

using namespace backend_calls;

namespace {

QString today() { return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")); }

QString id(const Json &object, const char *key = "Id") { return json::textAt(object, key).value_or(QString()); }

// The tip travels apart from the amount and pays nothing off the order. TerminalId is always
// present: null for a payment without a terminal, which the back end accepts for cash and refuses
// for a card.
Json dineInPayment(const QString &orderId, const QString &paymentTypeId, double amount, double tip = 0,
                   const std::optional<QString> &terminalId = std::nullopt)
{
    return Json{{"OrderId", orderId}, {"OrderOrigin", 2}, {"ReceiptType", 1}, {"PaymentTypeId", paymentTypeId},
                {"Amount", amount}, {"TipAmount", tip}, {"Language", 1},
                {"TerminalId", terminalId ? Json(*terminalId) : Json(nullptr)}};
}

// An empty array means no restriction for that filter. Rows come back newest first, which lets the
// tests take row 0 as the receipt of the payment just made.
Json receiptsOf(const QString &day, const Json &origins = Json::array(), const Json &types = Json::array(),
                const Json &paymentTypes = Json::array())
{
    return body(call("POST", "Payment/GetPastReceipts",
                     Json{{"Day", day}, {"OrderOrigins", origins}, {"ReceiptTypes", types}, {"PaymentTypeIds", paymentTypes},
                          {"GetOrdersSorting", 2}}));
}

// Adds up units and not lines, because paying by units splits a line: 4 souvlaki with 2 paid give
// 2 for status 3 and 2 for status 5.
int countOf(const Json &lines, const QString &productId, int status)
{
    int count = 0;
    for (const auto &line : lines)
        if (id(line, "ProductId") == productId && line["OrderProductStatus"].get<int>() == status)
            count += line["Quantity"].get<int>();
    return count;
}

} // namespace

// The tests pay seeded orders and then check the places where a payment shows: the order, its
// table and the receipts of the day. Since init() resets the back end before each test and data
// row, the counts start from a known state.
class TestSampleBackendPayments : public QObject {
    Q_OBJECT

private:
    // Declared first because the two references below are bound to its members, and members are
    // initialised in declaration order.
    ContractBackend peer;
    TestEnvironment &env = peer.env;
    SampleBackend &backend = peer.backend;

    // Pays part of the order of t-1 by card and returns the state that the status, confirm and
    // cancel calls want back. The terminal has only been started by then: no payment is booked
    // until it approves or someone confirms. A refused start gives null.
    Json startCardPayment(const QString &terminalId, double amount = 5.0)
    {
        const auto result = call("POST", "Payment/OrderPayment",
                                 dineInPayment(id(tableOrder("t-1")), "pt-card", amount, 0, terminalId));
        return result.succeeded() ? result.body()["Receipt"]["CardPaymentResponse"] : Json(nullptr);
    }

    // Collects each answer, the final one included. Statuses 2 and 4 mean that the terminal is
    // still working; others end the loop, so the script of T-1001 gives 2, 4, 1 after three calls.
    QList<int> pollUntilFinal(const Json &cardState)
    {
        QList<int> answers;
        // The limit ends the loop for a terminal that never reaches a final status. There is no
        // wait between the polls.
        for (int i = 0; i < 10; ++i) {
            answers.append(body(call("POST", "Payment/CardPaymentStatus", cardState)).get<int>());
            if (answers.last() != 2 && answers.last() != 4)
                break;
        }
        return answers;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(peer.start(), qPrintable(backend.startError()));
    }

    void init()
    {
        QVERIFY(peer.resetAndLogIn());
    }

    void payingInFullClosesTheOrder()
    {
        const Json order = tableOrder("t-4");
        const double total = number(order, "TotalPrice");  // 2 double coffees and a small water: 6.50
        QCOMPARE(total, 6.5);
        const int receiptsBefore = int(receiptsOf(today()).size());

        // Cash takes change: 10.00 handed over pays the 6.50 due.
        const auto result = call("POST", "Payment/OrderPayment", dineInPayment(id(order), "pt-cash", 10.0, 1.0));
        QVERIFY(result.succeeded());
        const Json paid = result.body()["Order"];
        QCOMPARE(paid["OrderStatus"].get<int>(), 2);
        // The 3.50 of change and the tip of 1.00 are no part of the paid amount, which stops at
        // the 6.50 due.
        QCOMPARE(number(paid, "PaidAmount"), 6.5);
        QCOMPARE(number(paid, "RemainingPrice"), 0.0);
        for (const auto &line : paid["OrderProducts"])
            QCOMPARE(line["OrderProductStatus"].get<int>(), 5);
        QVERIFY(result.body()["Receipt"]["ReceiptNumber"].is_number_integer());

        const Json t4 = table("t-4");
        QCOMPARE(t4["TableStatus"].get<int>(), 1);
        QVERIFY(!t4.contains("DineInOrder"));
        const Json receipts = receiptsOf(today());
        QCOMPARE(int(receipts.size()), receiptsBefore + 1);
        QCOMPARE(number(receipts[0], "TotalPrice"), 6.5);
        const Json details = body(call("GET", "Payment/GetReceiptById/" + id(receipts[0], "ReceiptId")));
        QCOMPARE(number(details["PaymentTypeHistories"][0], "TipAmount"), 1.0);
        QCOMPARE(number(details, "TotalNetPrice") + number(details, "TotalVatPrice"), 6.5);
    }

    // Pays 20.00 in cash and the rest on account, so the order goes from open through partly paid
    // to closed, and its table stays taken in between. The copy read at the start serves only for
    // its Id and total.
    void payingByAmountLeavesTheRestDue()
    {
        const Json order = tableOrder("t-3");
        const double total = number(order, "TotalPrice");
        auto first = call("POST", "Payment/OrderPayment", dineInPayment(id(order), "pt-cash", 20.0));
        QVERIFY(first.succeeded());
        QCOMPARE(first.body()["Order"]["OrderStatus"].get<int>(), 1);
        QCOMPARE(number(first.body()["Order"], "RemainingPrice"), total - 20.0);
        QCOMPARE(table("t-3")["TableStatus"].get<int>(), 2);

        // On account needs the order's customer (t-3 has one); it gives no change.
        const auto tooMuch = call("POST", "Payment/OrderPayment", dineInPayment(id(order), "pt-credit", total));
        // At this moment total - 20.00 is due, so asking for the whole total is 20.00 too much.
        // Cash would give change; this payment type refuses, and nothing is booked, as the exact
        // rest still goes through next.
        QCOMPARE(tooMuch.errorMessage.value_or(QString()), QStringLiteral("AmountExceedsRemaining"));
        auto rest = call("POST", "Payment/OrderPayment", dineInPayment(id(order), "pt-credit", total - 20.0));
        QVERIFY(rest.succeeded());
        QCOMPARE(rest.body()["Order"]["OrderStatus"].get<int>(), 2);
        QCOMPARE(number(rest.body()["Order"], "PaidAmount"), total);

        const auto again = call("POST", "Payment/OrderPayment", dineInPayment(id(order), "pt-cash", 1.0));
        QCOMPARE(again.errorMessage.value_or(QString()), QStringLiteral("OrderNotOpen"));
        // The order of t-1 has no customer, so it cannot go on account, although 5.00 would fit
        // the amount due.
        const auto withoutCustomer = call("POST", "Payment/OrderPayment", dineInPayment(id(tableOrder("t-1")), "pt-credit", 5.0));
        QCOMPARE(withoutCustomer.errorMessage.value_or(QString()), QStringLiteral("CustomerRequired"));
    }

    void payingUnitsSplitsTheLines()
    {
        const Json order = tableOrder("t-1");
        const Json souvlaki = lineOf(order, "p-souvlaki");  // 4 units
        const double unitPrice = number(souvlaki, "TotalProductsPrice") / 4;
        // The same line is named twice with one unit each, so the quantities must be added up: 2
        // units of 4, and an amount of twice the unit price.
        Json request{{"tableId", "t-1"}, {"orderId", id(order)}, {"orderOrigin", 2}, {"paymentTypeId", "pt-cash"},
                     {"TerminalId", nullptr}, {"Amount", 2 * unitPrice},
                     {"partialOrderProducts", {{{"OrderProductId", id(souvlaki)}, {"Quantity", 1}},
                                               {{"OrderProductId", id(souvlaki)}, {"Quantity", 1}}}}};
        const auto result = call("POST", "DineIn/OrderPartialPayment", request);
        QVERIFY(result.succeeded());
        const Json lines = result.body()["Order"]["OrderProducts"];
        QCOMPARE(countOf(lines, "p-souvlaki", 3), 2);
        QCOMPARE(countOf(lines, "p-souvlaki", 5), 2);
        QVERIFY(lineOf(result.body()["Order"], "p-souvlaki")["Id"] == souvlaki["Id"]);  // the sent part keeps its id
        const Json history = result.body()["Order"]["PaymentTypeHistories"];
        QCOMPARE(history.size(), size_t(1));
        QVERIFY(history[0]["IsPartialPayment"].get<bool>());
        QCOMPARE(number(history[0], "Amount"), 2 * unitPrice);

        // The amount must be what the units cost, and paid units cannot be paid again.
        request["Amount"] = 1.0;
        request["partialOrderProducts"] = Json::array({{{"OrderProductId", id(souvlaki)}, {"Quantity", 1}}});
        QCOMPARE(call("POST", "DineIn/OrderPartialPayment", request).errorMessage.value_or(QString()),
                 QStringLiteral("AmountDoesNotMatchUnits"));
        // Three units with the right amount for three, so the amount check cannot be the one that
        // refuses: only 2 of the 4 are left unpaid.
        request["Amount"] = 3 * unitPrice;
        request["partialOrderProducts"][0]["Quantity"] = 3;
        QCOMPARE(call("POST", "DineIn/OrderPartialPayment", request).errorMessage.value_or(QString()),
                 QStringLiteral("NotEnoughUnits"));
    }

    // Naming each line with its full quantity amounts to paying in full: the order closes and the
    // table is freed, though the call is the one for partial payments.
    void payingEveryUnitClosesTheOrder()
    {
        const Json order = tableOrder("v-2");
        Json units = Json::array();
        for (const auto &line : order["OrderProducts"])
            units.push_back({{"OrderProductId", line["Id"]}, {"Quantity", line["Quantity"]}});
        const auto result = call("POST", "DineIn/OrderPartialPayment",
                                 Json{{"tableId", "v-2"}, {"orderId", id(order)}, {"orderOrigin", 2}, {"paymentTypeId", "pt-cash"},
                                      {"TerminalId", nullptr}, {"Amount", number(order, "TotalPrice")},
                                      {"partialOrderProducts", units}});
        QVERIFY(result.succeeded());
        QCOMPARE(result.body()["Order"]["OrderStatus"].get<int>(), 2);
        QCOMPARE(table("v-2")["TableStatus"].get<int>(), 1);
    }

    // A script is the row of statuses a terminal gives, one for each poll. 1 at the end is an
    // approval and books a payment; 3 is a refusal and books none.
    void cardTerminalsFollowTheirScripts_data()
    {
        QTest::addColumn<QString>("terminalId");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<int>("paymentsAfter");
        QTest::newRow("approves after two polls") << "T-1001" << QList<int>{2, 4, 1} << 1;
        QTest::newRow("refuses") << "T-1002" << QList<int>{2, 3} << 0;
    }

    void cardTerminalsFollowTheirScripts()
    {
        QFETCH(QString, terminalId);
        QFETCH(QList<int>, answers);
        QFETCH(int, paymentsAfter);
        const int receiptsBefore = int(receiptsOf(today()).size());
        const Json state = startCardPayment(terminalId);
        QVERIFY(state.is_object());
        QCOMPARE(state["CardPaymentStatus"].get<int>(), 2);
        QCOMPARE(id(state, "TerminalId"), terminalId);
        // While the terminal works, nothing else may pay the order.
        QCOMPARE(call("POST", "Payment/OrderPayment", dineInPayment(id(tableOrder("t-1")), "pt-cash", 1.0)).statusCode.value_or(0), 409);

        QCOMPARE(pollUntilFinal(state), answers);
        // A later poll repeats the final answer and must not book the payment again, which the
        // counts below would show.
        QCOMPARE(body(call("POST", "Payment/CardPaymentStatus", state)).get<int>(), answers.last());  // it stays final
        const Json order = tableOrder("t-1");
        // t-1 has no payments to begin with, so the count is that of this card payment alone.
        QCOMPARE(int(order["PaymentTypeHistories"].size()), paymentsAfter);
        QCOMPARE(int(receiptsOf(today()).size()), receiptsBefore + paymentsAfter);
        if (paymentsAfter)
            QVERIFY(order["PaymentTypeHistories"][0]["PaymentTypeId"] == "pt-card");
    }

    // T-1003 stays at status 2, so a person has to settle its payments. Both ways out are tried on
    // the same order, one after the other; each leaves the card payment final, so a second confirm
    // or cancel gets 409.
    void aSilentTerminalIsConfirmedByHandOrCancelled()
    {
        Json state = startCardPayment("T-1003");
        QCOMPARE(pollUntilFinal(state).mid(0, 3), (QList<int>{2, 2, 2}));
        const auto confirmed = call("POST", "payment/ConfirmCardPaymentManually", state);
        QVERIFY(confirmed.succeeded());
        // Here the reply is the order itself, not an object with Order and Receipt in it.
        QCOMPARE(number(confirmed.body(), "PaidAmount"), 5.0);
        QCOMPARE(body(call("POST", "Payment/CardPaymentStatus", state)).get<int>(), 1);
        QCOMPARE(call("POST", "payment/ConfirmCardPaymentManually", state).statusCode.value_or(0), 409);

        // A new payment can start because the confirmed one no longer holds the order.
        state = startCardPayment("T-1003");
        const auto cancelled = call("POST", "Payment/CancelCardPayments", state);
        QVERIFY(cancelled.succeeded());
        QVERIFY(cancelled.body() == Json(true));
        QCOMPARE(body(call("POST", "Payment/CardPaymentStatus", state)).get<int>(), 5);
        QCOMPARE(call("POST", "Payment/CancelCardPayments", state).statusCode.value_or(0), 409);
        QCOMPARE(tableOrder("t-1")["PaymentTypeHistories"].size(), size_t(1));  // only the confirmed one

        // A card state that names another order is refused.
        state["OrderId"] = "o-1";
        QCOMPARE(call("POST", "Payment/CardPaymentStatus", state).errorMessage.value_or(QString()), QStringLiteral("CardStateMismatch"));
    }

    void unavailableAndScriptedTerminals()
    {
        const auto unavailable = call("POST", "Payment/OrderPayment", dineInPayment(id(tableOrder("t-1")), "pt-card", 5.0, 0, "T-1004"));
        QCOMPARE(unavailable.errorMessage.value_or(QString()), QStringLiteral("TerminalUnavailable"));
        const auto noTerminal = call("POST", "Payment/OrderPayment", dineInPayment(id(tableOrder("t-1")), "pt-card", 5.0));
        QCOMPARE(noTerminal.errorMessage.value_or(QString()), QStringLiteral("TerminalRequired"));

        // Makes the terminal available and gives it a single status, 1, so the very first poll is
        // final.
        QVERIFY(backend.scriptTerminal(Json{{"TerminalId", "T-1004"}, {"Available", true}, {"Statuses", {1}}}));
        const Json state = startCardPayment("T-1004");
        QCOMPARE(pollUntilFinal(state), (QList<int>{1}));
    }

    void takeawayPaymentCreatesAndClosesTheOrder()
    {
        Json cart = dineInOrder("", Json::array({newLine("p-freddo", 2)}));
        cart.erase("DineInData");
        cart["OrderOrigin"] = 1;
        cart["OrderProducts"][0]["OrderTypeId"] = "ot-takeaway";
        cart["TakeAwayData"] = Json{{"OnHold", true}, {"CallName", "PENDING"}};
        Json payment{{"OrderOrigin", 1}, {"ReceiptType", 1}, {"PaymentTypeId", "pt-cash"}, {"Amount", 2.0},
                     {"TipAmount", 0.0}, {"Language", 1}, {"TerminalId", nullptr}};
        // Order and payment travel together, so the payment has no OrderId: the cart without an Id
        // is stored and paid at once.
        const auto part = call("POST", "Takeaway/Order", Json{{"order", cart}, {"Payment", payment}});
        QVERIFY(part.succeeded());
        const Json open = part.body()["Order"];
        QCOMPARE(open["OrderStatus"].get<int>(), 1);
        QCOMPARE(number(open, "RemainingPrice"), 2.4);  // 2 x 2.20 less 2.00
        // Three seeded orders and this one: a partly paid order stays on hold until the rest is
        // paid.
        QCOMPARE(body(call("GET", "Takeaway/GetAllOnHoldTakeAwayOrders")).size(), size_t(4));  // pending, still held

        payment["Amount"] = 2.4;
        // Sends the order as it came back, with its Id, so the rest is paid on the stored order
        // and no second one is created.
        const auto rest = call("POST", "Takeaway/Order", Json{{"order", open}, {"Payment", payment}});
        QVERIFY(rest.succeeded());
        QCOMPARE(rest.body()["Order"]["OrderStatus"].get<int>(), 2);
        QCOMPARE(body(call("GET", "Takeaway/GetAllOnHoldTakeAwayOrders")).size(), size_t(3));  // it left the list
    }

    void receiptsOfTheDayAndTheirActions()
    {
        const QString yesterday = QDate::currentDate().addDays(-1).toString(QStringLiteral("yyyy-MM-dd"));
        QCOMPARE(receiptsOf(yesterday).size(), size_t(3));
        const Json seeded = receiptsOf(today());
        QCOMPARE(seeded.size(), size_t(5));  // four payments and the cancelling document of one
        // Each filter is tried alone, with the other arrays left empty; each leaves one of the
        // five.
        QCOMPARE(receiptsOf(today(), Json::array({1})).size(), size_t(1));
        QCOMPARE(receiptsOf(today(), Json::array(), Json::array({3})).size(), size_t(1));
        QCOMPARE(receiptsOf(today(), Json::array(), Json::array(), Json::array({"pt-card"})).size(), size_t(1));
        for (qsizetype i = 1; i < qsizetype(seeded.size()); ++i)
            QVERIFY(id(seeded[size_t(i - 1)], "DTStamp") >= id(seeded[size_t(i)], "DTStamp"));  // newest first

        // Makes a receipt of a closed order, which can be cancelled, unlike that of table 2 at the
        // end.
        QVERIFY(call("POST", "Payment/OrderPayment", dineInPayment(id(tableOrder("t-4")), "pt-cash", 6.5)).succeeded());
        const QString receiptId = id(receiptsOf(today())[0], "ReceiptId");

        // An invoice needs a customer with invoicing data.
        const auto noInvoiceData = call("POST", "Payment/ChangeReceiptType", Json{{"ReceiptId", receiptId}, {"CustomerId", "c-1"}});
        QCOMPARE(noInvoiceData.errorMessage.value_or(QString()), QStringLiteral("CustomerHasNoInvoiceData"));
        QVERIFY(call("POST", "Payment/ChangeReceiptType", Json{{"ReceiptId", receiptId}, {"CustomerId", "c-4"}}).succeeded());
        Json details = body(call("GET", "Payment/GetReceiptById/" + receiptId));
        // Type 1 has become 3, the invoice, on the same receipt; no new document is made for it.
        QCOMPARE(details["ReceiptType"].get<int>(), 3);
        QCOMPARE(id(details, "CustomerId"), QStringLiteral("c-4"));

        const auto cancelled = call("GET", "Payment/CancelReceipt/" + receiptId);
        QVERIFY(cancelled.succeeded());
        QCOMPARE(cancelled.body()["ReceiptType"].get<int>(), 4);  // the cancelling document of an invoice
        QVERIFY(body(call("GET", "Payment/GetReceiptById/" + receiptId))["Canceled"].get<bool>());
        QCOMPARE(call("GET", "Payment/CancelReceipt/" + receiptId).errorMessage.value_or(QString()),
                 QStringLiteral("ReceiptAlreadyCancelled"));
        // Two more than at the start: the payment's receipt and its cancelling document. The
        // cancelled receipt stays in the list, marked Canceled, and the second try adds nothing.
        QCOMPARE(receiptsOf(today()).size(), seeded.size() + 2);

        // The receipt of a partial payment of a table still open cannot be cancelled yet.
        for (const auto &row : seeded)
            if (id(row, "TableText") == QStringLiteral("Τ2"))
                QCOMPARE(call("GET", "Payment/CancelReceipt/" + id(row, "ReceiptId")).errorMessage.value_or(QString()),
                         QStringLiteral("OrderStillOpen"));
    }

    void revenueByUserAddsUpTheSamePayments()
    {
        // The tip of 0.50 must show only as a tip, and the deposit of 12.50 only as a deposit;
        // neither may raise TotalAmount, or the two sums below would differ.
        QVERIFY(call("POST", "Payment/OrderPayment", dineInPayment(id(tableOrder("t-4")), "pt-cash", 6.5, 0.5)).succeeded());
        QVERIFY(call("POST", "User/CashierDeposit", Json{{"CashAmount", 12.5}}).succeeded());
        const Json rows = body(call("POST", "FiscalReport/RevenueByUser", Json{{"Date", today() + "T09:05:00"}}));
        QVERIFY(rows.is_array() && !rows.empty());

        double revenue = 0;
        for (const auto &row : rows)
            revenue += number(row, "TotalAmount");
        double received = 0;
        // Cancelled receipts are left out, and so are even types, such as 4, the cancelling
        // document of an invoice; 1 and 3 are odd and count.
        for (const auto &receipt : receiptsOf(today()))
            if (!receipt["Canceled"].get<bool>() && receipt["ReceiptType"].get<int>() % 2 == 1)
                received += number(receipt, "TotalPrice");
        QCOMPARE(revenue, received);

        const auto maria = std::find_if(rows.begin(), rows.end(), [](const Json &r) { return id(r, "UserId") == "u-maria"; });
        QVERIFY(maria != rows.end());
        QCOMPARE(number(*maria, "DepositAmount"), 12.5);
        QCOMPARE(number(*maria, "TipAmount"), 0.5);
        QCOMPARE(id(*maria, "Firstname"), QStringLiteral("Μαρία"));

        // Both the report and the deposit need a right, and user 2222 has neither.
        QVERIFY(!login(env, "2222").isEmpty());
        QCOMPARE(call("POST", "FiscalReport/RevenueByUser", Json{{"Date", today() + "T09:05:00"}}).statusCode.value_or(0), 403);
        QCOMPARE(call("POST", "User/CashierDeposit", Json{{"CashAmount", 5.0}}).statusCode.value_or(0), 403);
    }
};

QTEST_GUILESS_MAIN(TestSampleBackendPayments)
#include "tst_sample_backend_payments.moc"
