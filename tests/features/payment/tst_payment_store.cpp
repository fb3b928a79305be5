// The payment store against the sample back end: paying a table, the takeaway cart and chosen
// units, reading the answer, following a card payment with the test clock, and refusing a second
// payment while one runs.
#include "app/store_registry.h"
#include "core/helpers/json.h"
#include "core/helpers/money.h"
#include "core/init/di/locator.h"
#include "core/init/routes/app_router.h"
#include "core/localization/lang.h"
#include "core/network/network_access.h"
#include "features/app/viewmodel/app_store.h"
#include "features/order/viewmodel/order_store.h"
#include "features/payment/viewmodel/payment_store.h"
#include "features/table_categories/viewmodel/table_category_store.h"
#include "support/sample_backend.h"
#include "support/store_driving.h"
#include "support/test_clock.h"
#include "support/test_environment.h"

#include <QTest>

#include <chrono>

using namespace std::chrono_literals;

namespace {

// The payment tests pass these ids as the payment type, and the id goes out unchanged: the
// takeaway body test expects exactly pt-cash under PaymentTypeId.
const QString cash = QStringLiteral("pt-cash");
const QString card = QStringLiteral("pt-card");
// Matched against the request log by requestsTo(), and also used to force an answer for the status
// path.
const QString statusPath = QStringLiteral("Payment/CardPaymentStatus");
const QString cancelPath = QStringLiteral("Payment/CancelCardPayments");

// The stores are looked up at each use instead of being kept, since init() resets the store
// registry before each test and a kept reference could name a store from the test before.
AppViewModel &app() { return Locator::get<AppViewModel>(); }
PaymentViewModel &payments() { return Locator::get<PaymentViewModel>(); }
OrderViewModel &orders() { return Locator::get<OrderViewModel>(); }
TableCategoryViewModel &tables() { return Locator::get<TableCategoryViewModel>(); }

PaymentHistoryModel history(double amount, bool cancelled = false)
{
    PaymentHistoryModel entry;
    entry.paymentTypeId = QStringLiteral("pt-cash");
    entry.amount = amount;
    entry.isCancelled = cancelled;
    return entry;
}

} // namespace

// Most tests share one pattern: prepare the table or the cart, script or force an answer, start a
// store task and finish it with drive(). A QCoro task runs at once up to its first wait, so
// whatever the payment reads has to be in place before the call. Two things hold a task up: the
// network, which moves on while QTRY_* runs the event loop, and pauses on the test clock, which
// end only when that clock is moved.
class TestPaymentStore : public QObject {
    Q_OBJECT

    TestEnvironment env;
    // Started once for the whole run and reset before each test. Its request log is what shows
    // whether a payment really sent something.
    SampleBackend backend;
    // Empty until init() fills it. Being optional lets each test have a clock of its own, as
    // emplace() destroys the previous one first. The helpers dereference it unchecked, so they may
    // run only after init().
    std::optional<TestClock> clock;

    // QVERIFY expands to a plain return and so fits only in a function returning void. That is why
    // these checks sit in helpers: startCardPayment() returns a task and can check the table
    // selection only through selectTable().
    void logIn() { QVERIFY(store_driving::logIn(backend.baseUrl())); }
    void selectTable(const QString &tableId) { QVERIFY(store_driving::selectTable(tableId)); }

    // Takes the task by reference, so the caller still owns it and can look at the store once it
    // has ended. The clock goes along because a followed card payment waits on it between two
    // status requests.
    template <class T>
    void drive(QCoro::Task<T> &task)
    {
        QVERIFY(store_driving::driveToEnd(task, *clock));
    }

    // Gives the matching requests in log order, counted since the last clearRequests(). Case is
    // ignored because the paths are not spelled alike, as in "payment/ConfirmCardPaymentManually"
    // beside "Payment/OrderPayment". An entry without a path reads as empty text and matches none
    // of them.
    QList<Json> requestsTo(const QString &path)
    {
        QList<Json> found;
        for (const auto &request : backend.requests())
            if (json::textAt(request, "Path").value_or(QString()).compare(path, Qt::CaseInsensitive) == 0)
                found.append(request);
        return found;
    }

    // A dine-in card payment of 5.00 on table 1 through `terminalId`, followed to its first
    // status answer.
    // 5.00 of table T1's order by card, or with `whole` all that it owes.
    QCoro::Task<> startCardPayment(const QString &terminalId, bool whole = false)
    {
        // The selection has to come first, because the amount below is read from the selected
        // table's order. This function is no coroutine itself: it has finished selecting before
        // the payment starts, and hands on the payment's own task.
        selectTable(QStringLiteral("t-1"));
        // A missing remaining price counts as 0. Without `whole` the amount is 5.00, whatever the
        // order owes.
        const double amount = whole ? tables().selectedTableData()->dineInOrder->remainingPrice.value_or(0) : 5.0;
        return payments().dineInOrderPayment(card, terminalId, Money::fromDouble(amount), Money());
    }

    // Waits until the follow-up sits in its one-second pause after `answers` status answers.
    void awaitPause(int answers)
    {
        // Both conditions are needed. The request count alone would already hold while the answer
        // is still on its way, and a pending wait alone could be the pause before the request.
        // Together they mean that the answer has been dealt with and the next pause has begun. The
        // 15 seconds are real time, allowed for the network, and not time on the test clock.
        QTRY_VERIFY_WITH_TIMEOUT(clock->pendingWaits() == 1 && requestsTo(statusPath).size() == answers, 15000);
    }

private slots:
    // When this fails, Qt Test runs none of the tests, and the message gives the back end's own
    // reason.
    void initTestCase() { QVERIFY2(backend.start(), qPrintable(backend.startError())); }

    void init()
    {
        // The order matters: back end data first, then a new clock, then the stores and the
        // router, then the settings, and only then the login, which needs all of them in their
        // first state. A login before the store reset would be lost with the old stores.
        QVERIFY(backend.reset());
        clock.emplace();
        StoreRegistry::resetForTesting();
        AppRouter::resetForTesting();
        env.clearSettings();
        logIn();
        // Comes last so that the login's own requests are gone from the log. The tests compare
        // exact request counts.
        QVERIFY(backend.clearRequests());
    }

    void cleanup()
    {
        // Qt Test calls this after a failed test too, so a request left open by an early return is
        // dealt with before the next test resets the stores.
        QVERIFY(store_driving::quiesceNetwork());
        // Puts the transfer timeout at 60 seconds after each test, whatever value was in force
        // while it ran.
        network_access::setTransferTimeoutMs(60'000);
    }

    void startsWithNothingUnderWay()
    {
        // Field order and first values, as the payment screens and diagnostics read them.
        QCOMPARE(payments().toString(),
                 QStringLiteral("isLoading: false,\npaymentIsLoading: false,\npendingPayment: false,\npaymentMethods: [],\n"
                                "selectedPaymentMethod: null,\ncashAmount: null,\npaymentFinished: true,\nshouldRefresh: false,\n"
                                "paymentHasError: false,\nisCardPaymentPending: false,\nisCardPaymentCompleted: false,\n"
                                "posDevices: null,\ncardPaymentStatus: null,\ncancelPayment: false,\ncardPaymentData: null,\n"
                                "refreshDineinTables: false,\ncancelOrder: false,\nshowCardPaymentButton: false,\n"
                                "cardPaymentStartTime: null,\npaymentUnconfirmed: false\n    "));
        // A new store reports paymentFinished as true, and loading the methods lowers it. Tests
        // that later expect true therefore call getPaymentMethods() first; otherwise the check
        // would pass without any payment.
        payments().getPaymentMethods();
        QVERIFY(!payments().paymentFinished());
        // Read straight after the call, with no event loop in between: the list is filled
        // synchronously.
        QCOMPARE(payments().paymentMethods().size(), size_t(3));
        QCOMPARE(payments().paymentMethods()[2].id, std::optional(4));
    }

    void paidInFull_data()
    {
        QTest::addColumn<std::optional<double>>("total");
        QTest::addColumn<std::vector<PaymentHistoryModel>>("histories");
        QTest::addColumn<bool>("finished");

        // The cancelled 10.00 is left out, so 5.00 stands against a total of 10.00 and the order
        // stays open.
        QTest::newRow("a cancelled payment does not count") << std::optional(10.0) << std::vector{history(10, true), history(5)} << false;
        QTest::newRow("two payments make the total") << std::optional(10.0) << std::vector{history(6), history(4)} << true;
        // With nothing to add up, or in the next row no total to compare with, the order counts as
        // finished.
        QTest::newRow("no payments") << std::optional(10.0) << std::vector<PaymentHistoryModel>{} << true;
        QTest::newRow("no total") << std::optional<double>() << std::vector{history(1)} << true;
        // Added as doubles, ten times 0.1 gives 0.9999999999999999, which is below 1.0 and would
        // leave the order open. Counted in cents it is 10 times 10, exactly 100.
        QTest::newRow("ten payments of 0.10 pay 1.00") << std::optional(1.0) << std::vector<PaymentHistoryModel>(10, history(0.1)) << true;
        // Nine times 0.11 is 0.99. This keeps the comparison strict: a tolerance wide enough to
        // forgive one cent would fail here.
        QTest::newRow("a cent short") << std::optional(1.0) << std::vector<PaymentHistoryModel>(9, history(0.11)) << false;
    }

    void paidInFull()
    {
        QFETCH(std::optional<double>, total);
        QFETCH(std::vector<PaymentHistoryModel>, histories);
        QFETCH(bool, finished);

        // Lowers paymentFinished, so a true at the end comes from paymentResponse().
        payments().getPaymentMethods();
        OrderModel order;
        order.totalPrice = total;
        // For an empty row the list stays unset instead of being set to an empty one, so "no
        // payments" covers an order without any history.
        if (!histories.empty())
            order.paymentTypeHistories = histories;
        payments().paymentResponse(order);
        QCOMPARE(payments().paymentFinished(), finished);
        // Success is expected in each row, also where the order is not finished: the status speaks
        // of this one payment, paymentFinished of the whole order.
        QCOMPARE(payments().cardPaymentStatus(), std::optional(CardPaymentEnum::success));
        QVERIFY(!payments().isLoading());
    }

    void aCashPaymentPaysTheTable()
    {
        selectTable(QStringLiteral("t-4"));
        // A copy, not a reference: after the payment the table is reloaded without its order, and
        // the id is still needed for the last check.
        const OrderModel order = *tables().selectedTableData()->dineInOrder;
        payments().getPaymentMethods();
        auto task = payments().dineInOrderPayment(cash, std::nullopt, Money::fromDouble(*order.remainingPrice), Money());
        drive(task);

        QCOMPARE(payments().cardPaymentStatus(), std::optional(CardPaymentEnum::success));
        QVERIFY(payments().paymentFinished());
        QVERIFY(!payments().paymentIsLoading() && !payments().paymentHasError());
        // Tells the screens to reload; setShouldRefresh() lowers it again, as the last test shows.
        QVERIFY(payments().shouldRefresh());
        // The order store reloads the table, which the back end has freed.
        QTRY_VERIFY(tables().selectedTableData() && !tables().selectedTableData()->dineInOrder);
        const QList<Json> posted = requestsTo(QStringLiteral("Payment/OrderPayment"));
        // Exactly one request: the reload that follows must not post the payment again.
        QCOMPARE(posted.size(), 1);
        QCOMPARE(json::textAt(posted[0]["Body"], "OrderId"), order.id);
    }

    void aClosedOrderIsFinishedWhateverItsPayments()
    {
        selectTable(QStringLiteral("t-1"));
        const OrderModel order = *tables().selectedTableData()->dineInOrder;
        // The answer's history holds a single payment of 1.00, the same as the 100 cents sent
        // below, and the order comes back with status 2.
        Json answer{{"Order", {{"Id", *order.id}, {"OrderStatus", 2}, {"PaymentTypeHistories", Json::array({{{"PaymentTypeId", "pt-cash"}, {"Amount", 1.0}}})}}},
                    {"Receipt", {{"IsCardPayment", false}}}};
        // Replaces the back end's own answer for this path, so it has to be in place before the
        // payment is started.
        QVERIFY(backend.force(Json{{"Path", "Payment/OrderPayment"}, {"Body", answer}}));
        payments().getPaymentMethods();
        auto task = payments().dineInOrderPayment(cash, std::nullopt, Money::fromCents(100), Money());
        drive(task);
        QVERIFY(payments().paymentFinished());
        QCOMPARE(payments().cardPaymentStatus(), std::optional(CardPaymentEnum::success));
    }

    void failuresAreReported_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<int>("duration");

        // Makes eight rows, two modes by four failures. The mode text is written to the app store
        // as it stands, so its uneven capitals matter. The expected time on screen depends on the
        // mode alone: 4000 for dineIn, 40000 for Takeaway.
        for (const char *mode : {"dineIn", "Takeaway"}) {
            const int duration = QByteArray(mode) == "dineIn" ? 4000 : 40000;
            for (const char *failure : {"refused", "empty answer", "no receipt", "nothing to pay"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(mode, failure))) << mode << failure << duration;
        }
    }

    void failuresAreReported()
    {
        QFETCH(QString, mode);
        QFETCH(QString, failure);
        QFETCH(int, duration);

        const bool dineIn = mode == u"dineIn";
        const QString path = dineIn ? QStringLiteral("Payment/OrderPayment") : QStringLiteral("Takeaway/Order");
        app().write_mode(mode);
        // For "nothing to pay" no table is selected and no cart is written. The payment then has
        // to fail by itself, before anything is sent.
        if (failure != u"nothing to pay") {
            if (dineIn) {
                selectTable(QStringLiteral("t-1"));
            } else {
                OrderModel cart;
                cart.orderOrigin = 1;
                cart.orderStatus = 1;
                // The product list is set but empty. That is enough for the order to be sent, as
                // the request count at the end expects one request for this cart.
                cart.orderProducts = std::vector<OrderProductModel>{};
                orders().write_currentTakeawayOrders({cart});
            }
        }
        // Three ways an answer can be unusable: an error status, a success without a body, and a
        // body with an order but no receipt. A row for "nothing to pay" forces no answer, since
        // none will be asked for.
        if (failure == u"refused")
            QVERIFY(backend.force(Json{{"Path", path}, {"Status", 400}, {"Body", {{"ErrorCode", "Refused"}}}}));
        else if (failure == u"empty answer")
            QVERIFY(backend.force(Json{{"Path", path}, {"EmptyBody", true}}));
        else if (failure == u"no receipt")
            QVERIFY(backend.force(Json{{"Path", path}, {"Body", {{"Order", {{"Id", "o-x"}, {"OrderStatus", 1}}}}}}));

        payments().getPaymentMethods();
        auto task = dineIn ? payments().dineInOrderPayment(cash, std::nullopt, Money::fromCents(500), Money())
                           : payments().takeawayOrderPayment(cash, std::nullopt, Money::fromCents(500), Money());
        drive(task);

        // From here on the checks are the same for all four failures: whatever went wrong, the
        // cashier sees one message and the store stops loading.
        QCOMPARE(payments().cardPaymentStatus(), std::optional(CardPaymentEnum::failed));
        QVERIFY(payments().paymentHasError());
        QVERIFY(!payments().paymentFinished());
        QVERIFY(!payments().paymentIsLoading());
        const auto notice = app().snackMessage();
        QVERIFY(notice);
        QCOMPARE(notice->message, Lang::current().payment_error());
        QCOMPARE(notice->type, QStringLiteral("error"));
        QCOMPARE(notice->duration, duration);
        // Also shows that a failed payment is not sent a second time by itself.
        QCOMPARE(requestsTo(path).size(), failure == u"nothing to pay" ? 0 : 1);
    }

    void theTakeawayBodyCarriesTheCartAsSent_data()
    {
        QTest::addColumn<std::optional<QString>>("discount");
        QTest::addColumn<Json>("sentDiscount");
        QTest::addColumn<bool>("hasTakeawayData");

        // The discount travels as text, so the expected values are JSON strings: "10%" becomes
        // "0.1", and "15" becomes "15.0" without being divided by 100.
        QTest::newRow("a percentage becomes a fraction") << std::optional<QString>("10%") << Json("0.1") << false;
        QTest::newRow("a plain number gains a decimal") << std::optional<QString>("15") << Json("15.0") << false;
        // An empty text and a missing one are kept apart: the first is sent as "", the second as
        // null or not at all.
        QTest::newRow("empty stays empty") << std::optional<QString>("") << Json("") << true;
        QTest::newRow("none stays none") << std::optional<QString>() << Json(nullptr) << true;
    }

    void theTakeawayBodyCarriesTheCartAsSent()
    {
        QFETCH(std::optional<QString>, discount);
        QFETCH(Json, sentDiscount);
        QFETCH(bool, hasTakeawayData);

        app().write_mode(QStringLiteral("Takeaway"));
        OrderModel cart;
        cart.orderOrigin = 1;
        cart.orderStatus = 1;
        cart.totalDiscountPercentage = discount;
        if (hasTakeawayData) {
            TakeAwayDataModel data;
            data.onHold = false;
            data.callName = QStringLiteral("Anna");
            cart.takeAwayData = data;
        }
        orders().write_currentTakeawayOrders({cart});
        // Only the body matters here: the back end turns it down unread.
        QVERIFY(backend.force(Json{{"Path", "Takeaway/Order"}, {"Status", 400}, {"Body", {{"ErrorCode", "No"}}}}));
        // 12.345 is rounded to the cent before it is sent and appears as 12.35 in the body; the
        // tip of 100 cents appears as 1.0.
        auto task = payments().takeawayOrderPayment(cash, QStringLiteral("T-1001"), Money::fromDouble(12.345), Money::fromCents(100));
        drive(task);

        const QList<Json> posted = requestsTo(QStringLiteral("Takeaway/Order"));
        QCOMPARE(posted.size(), 1);
        // The two halves of the body differ in their capitals, "order" and "Payment", and JSON
        // keys are compared exactly.
        const Json &order = posted[0]["Body"]["order"];
        // A key left out and a key sent as null count as the same here. The order is const, and a
        // const JSON object must not be indexed with a key it lacks, so contains() comes first.
        const Json sent = order.contains("TotalDiscountPercentage") ? order["TotalDiscountPercentage"] : Json(nullptr);
        QVERIFY2(sent == sentDiscount, sent.dump().c_str());
        const Json expectedData = hasTakeawayData ? Json{{"OnHold", false}, {"CallName", "Anna"}} : Json{{"OnHold", true}, {"CallName", "PENDING"}};
        QVERIFY2(order["TakeAwayData"] == expectedData, order["TakeAwayData"].dump().c_str());
        const Json &payment = posted[0]["Body"]["Payment"];
        // The whole object is compared, so an extra field in the payment fails the test just as a
        // missing one does.
        QVERIFY(payment == Json({{"OrderOrigin", 1}, {"ReceiptType", 1}, {"PaymentTypeId", "pt-cash"}, {"Amount", 12.35},
                                 {"TipAmount", 1.0}, {"Language", 1}, {"TerminalId", "T-1001"}}));
    }

    // QML hands the payment entries plain numbers: they reach the body to the cent.
    void theQmlEntriesTakeNumbersToTheCent_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("dine-in") << QStringLiteral("Payment/OrderPayment");
        QTest::newRow("takeaway") << QStringLiteral("Takeaway/Order");
        QTest::newRow("chosen units") << QStringLiteral("DineIn/OrderPartialPayment");
    }

    void theQmlEntriesTakeNumbersToTheCent()
    {
        QFETCH(QString, path);
        const bool takeaway = path == u"Takeaway/Order";
        const bool units = path == u"DineIn/OrderPartialPayment";
        app().write_mode(takeaway ? QStringLiteral("Takeaway") : QStringLiteral("dineIn"));
        if (takeaway) {
            OrderModel cart;
            cart.orderOrigin = 1;
            cart.orderStatus = 1;
            orders().write_currentTakeawayOrders({cart});
        } else {
            selectTable(QStringLiteral("t-1"));
            // The unit is written for the plain dine-in row as well, though only the partial
            // payment takes its products from there.
            const OrderModel order = *tables().selectedTableData()->dineInOrder;
            orders().write_partialPaymentProducts({PartialOrderProductModel{order.orderProducts->front().id, 1}});
        }
        // Only the body matters here: the back end turns it down unread.
        QVERIFY(backend.force(Json{{"Path", path}, {"Status", 400}, {"Body", {{"ErrorCode", "No"}}}}));
        payments().getPaymentMethods();
        // An invalid QVariant, which is how an undefined value arrives from QML, stands for no
        // terminal.
        const QVariant noTerminal;
        // 10.0 / 3 is 3.333… and has to be sent as 3.33, not as the full double. The tip of 12.345
        // becomes 12.35, and the partial payment takes no tip.
        if (takeaway)
            payments().takeawayOrderPaymentAsync(cash, noTerminal, 10.0 / 3, 12.345);
        else if (units)
            payments().partialPaymentAsync(cash, noTerminal, 10.0 / 3);
        else
            payments().dineInOrderPaymentAsync(cash, noTerminal, 10.0 / 3, 12.345);
        // No task is held here that could be driven, so the end is read from the store's own
        // running flag.
        QTRY_VERIFY(!payments().isPaymentRunning());

        const QList<Json> posted = requestsTo(path);
        QCOMPARE(posted.size(), 1);
        // In the takeaway body the payment sits under its own key; the other two bodies carry the
        // amount at the top level.
        const Json &body = takeaway ? posted[0]["Body"]["Payment"] : posted[0]["Body"];
        QVERIFY2(body["Amount"] == Json(3.33), body.dump().c_str());
        if (!units)
            QVERIFY2(body["TipAmount"] == Json(12.35), body.dump().c_str());
    }

    void aCardPaymentIsFollowedToItsEnd_data()
    {
        // The script lists the terminal's answers, one for each status request. In these rows 2
        // and 4 keep the follow-up going, while 1 ends it as a success and 3 or an unknown number
        // as a failure. The number of requests therefore equals the length of the script.
        QTest::addColumn<QList<int>>("script");
        QTest::addColumn<bool>("whole");  // the card pays all the order owes
        QTest::addColumn<int>("statusRequests");
        QTest::addColumn<std::optional<CardPaymentEnum>>("outcome");
        QTest::addColumn<bool>("finished");

        // Part of the order approved leaves the rest to pay, although the payment's answer holds
        // the order as it was before the terminal approved, without this payment.
        QTest::newRow("2, 4, 2, 1: part approved") << QList<int>{2, 4, 2, 1} << false << 4 << std::optional(CardPaymentEnum::success) << false;
        QTest::newRow("1: all approved") << QList<int>{1} << true << 1 << std::optional(CardPaymentEnum::success) << true;
        QTest::newRow("3: refused") << QList<int>{3} << false << 1 << std::optional(CardPaymentEnum::failed) << false;
        // A number the store does not know must end the follow-up. If it were taken for pending,
        // polling would go on.
        QTest::newRow("an unknown number") << QList<int>{7} << false << 1 << std::optional(CardPaymentEnum::failed) << false;
    }

    void aCardPaymentIsFollowedToItsEnd()
    {
        QFETCH(QList<int>, script);
        QFETCH(bool, whole);
        QFETCH(int, statusRequests);
        QFETCH(std::optional<CardPaymentEnum>, outcome);
        QFETCH(bool, finished);

        Json statuses = Json::array();
        for (int status : script)
            statuses.push_back(status);
        // Has to come before the payment, because a dine-in payment asks for the first status
        // without a pause.
        QVERIFY(backend.scriptTerminal(Json{{"TerminalId", "T-1001"}, {"Statuses", statuses}}));
        payments().getPaymentMethods();
        auto task = startCardPayment(QStringLiteral("T-1001"), whole);
        // Polling starts at once, with no pause, and the card record is held meanwhile.
        QTRY_VERIFY(requestsTo(statusPath).size() >= 1);
        // With a single answer the follow-up may already be over and its record cleared, so there
        // is nothing sure to look at. With more than one it is held in its pause until drive()
        // moves the clock.
        if (script.size() > 1) {
            QVERIFY(payments().cardPaymentData().has_value());
            QCOMPARE(payments().cardPaymentStatus(), std::optional(CardPaymentEnum::pending));
        }
        drive(task);

        QCOMPARE(requestsTo(statusPath).size(), statusRequests);
        QCOMPARE(payments().cardPaymentStatus(), outcome);
        // The record, the start time and the manual button belong to a running follow-up, so all
        // of them must be gone after each outcome, failure included.
        QVERIFY(!payments().cardPaymentData());
        QVERIFY(!payments().cardPaymentStartTime() && !payments().showCardPaymentButton());
        QVERIFY(!payments().paymentIsLoading());
        QCOMPARE(payments().paymentFinished(), finished);
    }

    void aLostStatusAnswerStopsTheTerminal()
    {
        QVERIFY(backend.scriptTerminal(Json{{"TerminalId", "T-1003"}, {"Statuses", {2}}}));
        // The payment itself is accepted; only the status request fails. The terminal could still
        // take the money at this point, and that is why a cancel has to follow.
        QVERIFY(backend.force(Json{{"Path", statusPath}, {"Status", 503}, {"Body", {{"ErrorCode", "Down"}}}}));
        auto task = startCardPayment(QStringLiteral("T-1003"));
        drive(task);

        QCOMPARE(payments().cardPaymentStatus(), std::optional(CardPaymentEnum::failed));
        QVERIFY(!payments().cardPaymentData());
        // The terminal was stopped, so the payment cannot go through once the cashier has been
        // told it failed; nothing is left unconfirmed.
        QCOMPARE(requestsTo(cancelPath).size(), 1);
        QVERIFY(!payments().paymentUnconfirmed());
    }

    void theTimeLimitOffersManualConfirmation_data()
    {
        QTest::addColumn<std::optional<int>>("limit");
        QTest::addColumn<int>("waitMs");  // from the first answer to the next one
        QTest::addColumn<std::optional<CardPaymentEnum>>("status");

        // The limit is counted in seconds and includes its end: 29.9 s is still pending, 30.0 s
        // already offers manual confirmation.
        QTest::newRow("limit 30, 29.9 s") << std::optional(30) << 29'900 << std::optional(CardPaymentEnum::pending);
        QTest::newRow("limit 30, 30 s") << std::optional(30) << 30'000 << std::optional(CardPaymentEnum::payManually);
        QTest::newRow("no limit, ten minutes") << std::optional<int>() << 600'000 << std::optional(CardPaymentEnum::pending);
        // With a limit of 0 the first answer is already too late, so no time has to pass.
        QTest::newRow("limit 0, at once") << std::optional(0) << 0 << std::optional(CardPaymentEnum::payManually);
    }

    void theTimeLimitOffersManualConfirmation()
    {
        QFETCH(std::optional<int>, limit);
        QFETCH(int, waitMs);
        QFETCH(std::optional<CardPaymentEnum>, status);

        app().write_cardPaymentTimeLimit(limit);
        auto task = startCardPayment(QStringLiteral("T-1003"));
        // At the first answer no time has passed on the test clock, so the wait below is measured
        // from the start of the payment.
        awaitPause(1);
        if (waitMs > 0) {
            // The pause ends after 1 s; the clock stands at `waitMs` when the answer comes in.
            clock->advance(std::chrono::milliseconds(waitMs));
            // The clock jumps in one step, so even ten minutes end only the one pause and bring
            // one more request, not hundreds.
            awaitPause(2);
        }
        QCOMPARE(payments().cardPaymentStatus(), status);
        // The button must show exactly when the status is payManually, which the pending rows
        // check from the other side.
        QCOMPARE(payments().showCardPaymentButton(), status == CardPaymentEnum::payManually);

        // Ended by a cancel so that nothing is left running.
        auto cancel = payments().cancelPaymentAction();
        // The cancel goes first: the follow-up ends because of it, and could otherwise go on
        // polling a payment that stays pending.
        drive(cancel);
        drive(task);
    }

    void aManualConfirmationEndsTheFollowUp()
    {
        // A limit of 0 reaches payManually with the first answer, so the clock need not be moved
        // and the follow-up is still in its first pause.
        app().write_cardPaymentTimeLimit(0);
        payments().getPaymentMethods();
        auto task = startCardPayment(QStringLiteral("T-1003"));
        awaitPause(1);
        QCOMPARE(payments().cardPaymentStatus(), std::optional(CardPaymentEnum::payManually));

        // The clock stands still meanwhile: the follow-up stays in its pause.
        auto confirm = payments().payManually();
        // QTRY_VERIFY runs only the event loop. A confirmation that waited for the follow-up to
        // leave its pause would never be ready here.
        QTRY_VERIFY(confirm.isReady());
        QCOMPARE(payments().cardPaymentStatus(), std::optional(CardPaymentEnum::success));
        QVERIFY(payments().paymentFinished());
        QVERIFY(!payments().cardPaymentData());
        // Time passes: the follow-up asks nothing more and nothing turns the face back.
        clock->advance(5s);
        drive(task);
        // Five seconds would have been enough for several polls, so a count of one shows that the
        // follow-up stopped when its pause ended.
        QCOMPARE(requestsTo(statusPath).size(), 1);
        QCOMPARE(payments().cardPaymentStatus(), std::optional(CardPaymentEnum::success));
        QCOMPARE(requestsTo(QStringLiteral("payment/ConfirmCardPaymentManually")).size(), 1);
    }

    void anAcceptedCancelEndsThePendingPayment()
    {
        auto task = startCardPayment(QStringLiteral("T-1003"));
        awaitPause(1);
        auto cancel = payments().cancelPaymentAction();
        QTRY_VERIFY(cancel.isReady());
        // A cancelled payment leaves no status at all: neither failed, which would show an error,
        // nor pending.
        QCOMPARE(payments().cardPaymentStatus(), std::optional<CardPaymentEnum>());
        QVERIFY(!payments().cardPaymentData());
        QVERIFY(!payments().paymentIsLoading());
        QVERIFY(payments().shouldRefresh());

        // The follow-up is still waiting in its pause and has to be woken to notice the cancel.
        // The checks after it show that waking does not bring the old state back.
        drive(task);
        // Cancelled during the pause: no further status request, and no processing face left.
        QCOMPARE(requestsTo(statusPath).size(), 1);
        QCOMPARE(requestsTo(cancelPath).size(), 1);
        QCOMPARE(payments().cardPaymentStatus(), std::optional<CardPaymentEnum>());
        QVERIFY(!payments().cancelOrder());
    }

    void noCancelOnceTheFollowUpHasEnded()
    {
        QVERIFY(backend.scriptTerminal(Json{{"TerminalId", "T-1001"}, {"Statuses", {1}}}));
        auto task = startCardPayment(QStringLiteral("T-1001"));
        drive(task);
        QCOMPARE(payments().cardPaymentStatus(), std::optional(CardPaymentEnum::success));

        // The payment has been approved, so a late cancel must send nothing and must leave the
        // success standing.
        auto cancel = payments().cancelPaymentAction();
        drive(cancel);
        QCOMPARE(requestsTo(cancelPath).size(), 0);
        QCOMPARE(payments().cardPaymentStatus(), std::optional(CardPaymentEnum::success));
    }

    void aTakeawayCardPaymentIsPolledAfterAPause()
    {
        app().write_mode(QStringLiteral("Takeaway"));
        OrderModel cart;
        cart.orderOrigin = 1;
        cart.orderStatus = 1;
        cart.language = 2;
        OrderProductModel line;
        line.productId = QStringLiteral("p-freddo");
        line.quantity = 1;
        line.orderProductStatus = 0;
        line.cartId = QStringLiteral("3c0e8b1e-6a7f-4c49-9d51-0b7d2f1f4a01");
        cart.orderProducts = std::vector{line};
        orders().write_currentTakeawayOrders({cart});
        QVERIFY(backend.scriptTerminal(Json{{"TerminalId", "T-1001"}, {"Statuses", {1}}}));

        auto task = payments().takeawayOrderPayment(card, QStringLiteral("T-1001"), Money::fromCents(220), Money());
        // Waits until the order has been sent and the pause has begun. Only then does a count of
        // zero status requests mean something.
        QTRY_VERIFY(clock->pendingWaits() == 1 && requestsTo(QStringLiteral("Takeaway/Order")).size() == 1);
        QCOMPARE(requestsTo(statusPath).size(), 0);
        // The takeaway order waits a full second before its first status request, where a dine-in
        // payment asks at once.
        QCOMPARE(clock->nextWaitIn(), qint64(1000));
        drive(task);
        QCOMPARE(requestsTo(statusPath).size(), 1);
        QCOMPARE(payments().cardPaymentStatus(), std::optional(CardPaymentEnum::success));
    }

    void terminalsOffered_data()
    {
        // The JSON type tells the rows apart: an array is sent as the list of terminals, an object
        // only carries the status of a failing request.
        QTest::addColumn<std::optional<Json>>("answer");  // none: the seed's terminals
        QTest::addColumn<QStringList>("names");           // "-" for a terminal without a name; empty: none offered

        const QString select = Lang::current().payment_select_terminal();
        QTest::newRow("the seed's four") << std::optional<Json>() << QStringList{select, "Ταμείο 1", "Ταμείο 2", "Ταμείο 3", "Μπαρ"};
        // An empty list and a failed request look the same afterwards: posDevices stays unset,
        // with no lone placeholder.
        QTest::newRow("none") << std::optional<Json>(Json::array()) << QStringList{};
        QTest::newRow("the request fails") << std::optional<Json>(Json{{"Status", 500}}) << QStringList{};
        // A terminal with no name is kept, while one whose name is an empty text is dropped. In
        // that last row the placeholder remains alone, so the list is set although no terminal is
        // in it.
        QTest::newRow("one without a name") << std::optional<Json>(Json::array({{{"Id", "x"}, {"TerminalId", "T-9"}}})) << QStringList{select, "-"};
        QTest::newRow("one named \"\"") << std::optional<Json>(Json::array({{{"Id", "x"}, {"FriendlyText", ""}}})) << QStringList{select};
    }

    void terminalsOffered()
    {
        QFETCH(std::optional<Json>, answer);
        QFETCH(QStringList, names);

        if (answer && answer->is_object())
            QVERIFY(backend.force(Json{{"Path", "Pos/GetAllPos"}, {"Status", (*answer)["Status"]}}));
        else if (answer)
            QVERIFY(backend.force(Json{{"Path", "Pos/GetAllPos"}, {"Body", *answer}}));
        auto task = payments().getPosDevices();
        drive(task);

        const auto devices = payments().posDevices();
        if (names.isEmpty()) {
            QVERIFY(!devices);
            return;
        }
        QVERIFY(devices);
        QStringList shown;
        // The dash marks a missing name, so that it cannot be confused with an empty one.
        for (const auto &device : *devices)
            shown.append(device.friendlyText.value_or(QStringLiteral("-")));
        if (!answer) {
            // The seed's names are its own; what counts is the placeholder first, then each one.
            QCOMPARE(shown.size(), names.size());
            QCOMPARE(shown.first(), names.first());
        } else {
            QCOMPARE(shown, names);
        }
        // The placeholder's id is set but empty, it is not available and has no terminal id, so it
        // cannot pass for a terminal that takes a payment.
        QCOMPARE(devices->front().id, std::optional<QString>(QString()));
        QCOMPARE(devices->front().isAvailable, std::optional(false));
        QVERIFY(!devices->front().terminalId);
    }

    void aPartialPaymentSendsOneEntryPerUnit()
    {
        selectTable(QStringLiteral("t-1"));
        const OrderModel order = *tables().selectedTableData()->dineInOrder;
        // Two units each of two lines, as the unit chooser hands them over.
        std::vector<PartialOrderProductModel> units;
        Money share;
        for (const auto &line : *order.orderProducts) {
            if (line.productId != u"p-souvlaki" && line.productId != u"p-beer")
                continue;
            // Two entries of quantity 1, not one entry of quantity 2: the request must keep them
            // apart, as checked below.
            for (int unit = 0; unit < 2; ++unit)
                units.push_back(PartialOrderProductModel{line.id, 1});
            share += Money::fromDouble(line.totalProductsPrice.value_or(0)).sharesOf(2, line.quantity.value_or(1));
        }
        // Guards the test's own data: both products must be on the table's order, or fewer than
        // four units would be paid.
        QCOMPARE(units.size(), size_t(4));
        // partialPayment() is given only the payment type, the terminal and the amount; the units
        // come from the order store, so they have to be written first.
        orders().write_partialPaymentProducts(units);
        payments().getPaymentMethods();
        auto task = payments().partialPayment(cash, std::nullopt, share);
        drive(task);

        const QList<Json> posted = requestsTo(QStringLiteral("DineIn/OrderPartialPayment"));
        QCOMPARE(posted.size(), 1);
        const Json &sent = posted[0]["Body"]["partialOrderProducts"];
        QCOMPARE(int(sent.size()), 4);
        for (const auto &entry : sent)
            QCOMPARE(entry["Quantity"].get<int>(), 1);
        QCOMPARE(json::textAt(posted[0]["Body"], "orderId"), order.id);
        QVERIFY2(payments().cardPaymentStatus() == CardPaymentEnum::success, qPrintable(payments().toString()));
        QVERIFY(payments().paymentFinished());
        // The chosen units are cleared after a success, so they cannot be paid a second time.
        QVERIFY(orders().partialPaymentProducts().empty());
    }

    void aFailedPartialPaymentIsReported()
    {
        selectTable(QStringLiteral("t-1"));
        const OrderModel order = *tables().selectedTableData()->dineInOrder;
        orders().write_partialPaymentProducts({PartialOrderProductModel{order.orderProducts->front().id, 1}});
        // The answer is forced, so the amount below need not match the chosen unit.
        QVERIFY(backend.force(Json{{"Path", "DineIn/OrderPartialPayment"}, {"Status", 400}, {"Body", {{"ErrorCode", "AmountMismatch"}}}}));
        payments().getPaymentMethods();
        auto task = payments().partialPayment(cash, std::nullopt, Money::fromCents(100));
        drive(task);

        QCOMPARE(payments().cardPaymentStatus(), std::optional(CardPaymentEnum::failed));
        QVERIFY(payments().paymentHasError());
        QVERIFY(!payments().paymentFinished());
        // Both loading flags have to be down, or the screen would stay busy after the failure.
        QVERIFY(!payments().paymentIsLoading() && !payments().isLoading());
        QCOMPARE(app().snackMessage()->message, Lang::current().payment_error());
    }

    void oneThingAtATime()
    {
        // A double tap: the second payment sends nothing while the first is on the wire.
        selectTable(QStringLiteral("t-4"));
        const OrderModel order = *tables().selectedTableData()->dineInOrder;
        // Runs up to its request before it returns, so the second call finds a payment already
        // under way.
        auto first = payments().dineInOrderPayment(cash, std::nullopt, Money::fromDouble(*order.remainingPrice), Money());
        auto second = payments().dineInOrderPayment(cash, std::nullopt, Money::fromDouble(*order.remainingPrice), Money());
        // Ready without the event loop having run: the second call was turned away at once and did
        // not queue behind the first.
        QVERIFY(second.isReady());
        drive(first);
        QCOMPARE(requestsTo(QStringLiteral("Payment/OrderPayment")).size(), 1);

        // Nor while a card payment is followed, although the panel may show its form again.
        QVERIFY(backend.clearRequests());
        auto followed = startCardPayment(QStringLiteral("T-1003"));
        awaitPause(1);
        // The reset waits on the clock as well, so it has to be driven. It changes what the panel
        // shows but does not end the follow-up, which still blocks the next payment.
        auto reset = payments().resetPaymentStatus();
        drive(reset);
        auto during = payments().dineInOrderPayment(cash, std::nullopt, Money::fromCents(100), Money());
        QVERIFY(during.isReady());
        // The one request counted is the card payment's own, as the log was cleared just before it
        // started.
        QCOMPARE(requestsTo(QStringLiteral("Payment/OrderPayment")).size(), 1);
        auto cancel = payments().cancelPaymentAction();
        // The cancel comes before the followed task, which can end only once it is cancelled.
        drive(cancel);
        drive(followed);
    }

    void resetPaymentStatusWaitsFiftyMilliseconds()
    {
        auto task = payments().resetPaymentStatus();
        QVERIFY(payments().paymentIsLoading());
        QCOMPARE(clock->nextWaitIn(), qint64(50));
        // 49 ms and then 1 ms meet the limit from both sides: a shorter pause fails the first
        // check, a longer one the second.
        clock->advance(49ms);
        QVERIFY(payments().paymentIsLoading() && !payments().shouldRefresh());
        clock->advance(1ms);
        QVERIFY(task.isReady());
        QVERIFY(!payments().paymentIsLoading() && payments().shouldRefresh());
        // Despite its name this call, made without an argument, lowers the flag.
        payments().setShouldRefresh();
        QVERIFY(!payments().shouldRefresh());
    }
};

// Runs the tests under a QCoreApplication, with no GUI, which still gives the event loop that the
// network and QTRY_* need. The .moc include below is required because the Q_OBJECT class is
// defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestPaymentStore)
#include "tst_payment_store.moc"
