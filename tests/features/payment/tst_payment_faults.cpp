// Payments through faults on the wire, counted on the back end. Every payment kind meets a lost
// answer (time-out, closed connection) before and after the back end handled the request, a 500,
// a body that cannot be read, a double tap, a card terminal that stops answering, and a payment
// that never left: no connection, or a back end restarted since the login (401, the cashier types
// the PIN again); the cashier
// taps PAY again whenever the screen says the payment did not go through. Whatever happens, the
// back end must hold exactly one payment per intended payment, and no order may be shown as paid
// that the back end holds unpaid.
#include "app/store_registry.h"
#include "core/helpers/json.h"
#include "core/helpers/money.h"
#include "core/init/di/locator.h"
#include "core/init/routes/app_router.h"
#include "core/localization/lang.h"
#include "core/network/network_access.h"
#include "features/app/viewmodel/app_store.h"
#include "features/order/viewmodel/order_store.h"
#include "features/payment/service/payment_service.h"
#include "features/payment/viewmodel/payment_store.h"
#include "features/table_categories/viewmodel/table_category_store.h"
#include "support/fault_proxy.h"
#include "support/order_drafts.h"
#include "support/sample_backend.h"
#include "support/service_lookups.h"
#include "support/store_driving.h"
#include "support/test_clock.h"
#include "support/test_environment.h"

#include <QTcpServer>
#include <QTest>

namespace {

AppViewModel &app() { return Locator::get<AppViewModel>(); }
PaymentViewModel &payments() { return Locator::get<PaymentViewModel>(); }
OrderViewModel &orders() { return Locator::get<OrderViewModel>(); }
TableCategoryViewModel &tables() { return Locator::get<TableCategoryViewModel>(); }

// How a fault is made: by the back end's test control, so that the request is never handled, or
// by the proxy, after the back end has handled it.
enum class Where { before, after };

struct Fault {
    QString name;
    Where where = Where::after;
    std::optional<FaultProxy::Fault> spoiled;  // after
    std::optional<Json> forced;                // before: the test-control rule, "Path" added
    bool doubleTap = false;
    bool checkUnreachable = false;  // the look-up after a lost answer fails too, once
    bool noConnection = false;      // the first payment finds no back end to connect to
    bool sessionDropped = false;    // the back end has forgotten the login before the first payment

    bool neverSent() const { return noConnection || sessionDropped; }
};

struct Kind {
    const char *name;
    const char *path;  // the payment request
    bool byCard;
    bool takeaway;
    bool partial;
};

const Kind kinds[] = {
    {"cash", "Payment/OrderPayment", false, false, false},
    {"card", "Payment/OrderPayment", true, false, false},
    {"takeaway cash", "Takeaway/Order", false, true, false},
    {"takeaway card", "Takeaway/Order", true, true, false},
    {"partial", "DineIn/OrderPartialPayment", false, false, true},
};

std::vector<Fault> faults()
{
    using F = FaultProxy::Fault;
    return {
        {"time-out, not handled", Where::before, {}, Json{{"Silence", true}}},
        {"500, not handled", Where::before, {}, Json{{"Status", 500}, {"Body", {{"ErrorCode", "Down"}}}}},
        {"unreadable answer, not handled", Where::before, {}, Json{{"Body", "oops"}}},
        {"time-out after handling", Where::after, F::silence, {}},
        {"closed connection after handling", Where::after, F::closeConnection, {}},
        {"500 after handling", Where::after, F::serverError, {}},
        {"malformed body after handling", Where::after, F::malformedBody, {}},
        {"time-out after handling, look-up fails", Where::after, F::silence, {}, false, true},
        {"double tap", Where::after, {}, {}, true},
        {"no connection, never sent", Where::before, {}, {}, false, false, true},
        {"restarted back end (401), never sent", Where::before, {}, {}, false, false, false, true},
    };
}

// What one row came to.
struct Tally {
    int rows = 0;
    int recorded = 0;
    int maxPerPayment = 0;
    int minPerPayment = 1 << 30;
    int shownPaidHeldUnpaid = 0;
    int taps = 0;
};

} // namespace

class TestPaymentFaults : public QObject {
    Q_OBJECT

    TestEnvironment env;
    SampleBackend backend;
    FaultProxy proxy;
    std::optional<TestClock> clock;
    Tally tally;

    void logIn() { QVERIFY(store_driving::logIn(proxy.baseUrl())); }

    // An address where nothing listens: the connection is refused before anything is sent.
    static QString closedPortUrl()
    {
        QTcpServer closed;
        if (!closed.listen(QHostAddress::LocalHost, 0))
            return {};
        const quint16 port = closed.serverPort();
        closed.close();
        return QStringLiteral("http://127.0.0.1:%1").arg(port);
    }
    void selectTable(const QString &tableId) { QVERIFY(store_driving::selectTable(tableId)); }

    // The takeaway cart as a cashier fills it: one freddo espresso.
    void fillCart()
    {
        const auto initialData = service_lookups::initialData();
        QVERIFY(initialData);
        const auto freddo = service_lookups::product(service_lookups::catalogue(), QStringLiteral("p-freddo"));
        QVERIFY(freddo);
        orders().write_currentTakeawayOrders(
            {order_drafts::newTakeawayCart({order_drafts::takeawayLine(*freddo, order_drafts::takeawayOrderType(*initialData))})});
    }

    QCoro::Task<> tap(const Kind &kind, double amount, const QString &terminalId)
    {
        const QString type = kind.byCard ? QStringLiteral("pt-card") : QStringLiteral("pt-cash");
        const std::optional<QString> terminal = kind.byCard ? std::optional<QString>(terminalId) : std::nullopt;
        if (kind.takeaway)
            return payments().takeawayOrderPayment(type, terminal, Money::fromDouble(amount), Money());
        if (kind.partial)
            return payments().partialPayment(type, terminal, Money::fromDouble(amount));
        return payments().dineInOrderPayment(type, terminal, Money::fromDouble(amount), Money());
    }

    // Payments the back end accepted for the order paid in this row.
    int recordedFor(const Kind &kind, const std::optional<QString> &orderId)
    {
        int count = 0;
        for (const auto &payment : backend.payments()) {
            const bool takeaway = json::textAt(payment, "Kind").value_or(QString()) == u"takeaway";
            if (kind.takeaway ? takeaway : json::textAt(payment, "OrderId") == orderId)
                ++count;
        }
        return count;
    }

    // The terminal side of a card payment the client lost sight of: the customer pays (asked
    // until it approves) or walks away (cancelled).
    bool endOnTerminal(const QByteArray &lostAnswer, bool customerPays)
    {
        const auto answer = json::parse(lostAnswer);
        const auto paid = answer ? PaymentResponseModel::fromJson(*answer) : std::nullopt;
        if (!paid || !paid->receipt || !paid->receipt->cardPaymentResponse)
            return false;
        if (!customerPays)
            return QCoro::waitFor(PaymentService().cancelCardPayment(*paid->receipt->cardPaymentResponse));
        for (int poll = 0; poll < 5; ++poll)
            if (QCoro::waitFor(PaymentService().getCardPaymentStatus(*paid->receipt->cardPaymentResponse)) == 1)
                return true;
        return false;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(backend.start(), qPrintable(backend.startError()));
        QVERIFY(proxy.listen(backend.baseUrl()));
    }

    void init()
    {
        QVERIFY(backend.reset());
        proxy.clear();
        // Today as the back end sees it: a lost takeaway payment is looked for among today's receipts.
        clock.emplace(QDateTime::currentDateTime());
        StoreRegistry::resetForTesting();
        AppRouter::resetForTesting();
        env.clearSettings();
        logIn();
        // A lost answer is given up on after two seconds rather than 15 (a terminal's follow-up 60).
        network_access::setTransferTimeoutMs(2000);
        network_access::setTerminalTimeoutMs(2000);
    }

    void cleanup()
    {
        QVERIFY(store_driving::quiesceNetwork());
        network_access::resetTransferTimeouts();
    }

    void everyPaymentIsMadeOnce_data()
    {
        QTest::addColumn<int>("kindIndex");
        QTest::addColumn<int>("faultIndex");
        const auto all = faults();
        for (int k = 0; k < int(std::size(kinds)); ++k)
            for (int f = 0; f < int(all.size()); ++f)
                QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(kinds[k].name, all[f].name))) << k << f;
        // A terminal that stops answering: its status answers are lost, or it never reports.
        QTest::newRow("card: status answers lost") << 1 << -1;
        QTest::newRow("card: terminal never reports") << 1 << -2;
        QTest::newRow("takeaway card: status answers lost") << 3 << -1;
        // A lost card answer whose customer walks away: the cashier takes the card again.
        QTest::newRow("card: answer lost, customer walks away") << 1 << -3;
        QTest::newRow("takeaway card: answer lost, customer walks away") << 3 << -3;
    }

    void everyPaymentIsMadeOnce()
    {
        QFETCH(int, kindIndex);
        QFETCH(int, faultIndex);
        const Kind &kind = kinds[kindIndex];
        const auto all = faults();
        const std::optional<Fault> fault = faultIndex >= 0 ? std::optional(all[size_t(faultIndex)]) : std::nullopt;

        // The order of the row and what the cashier pays.
        std::optional<QString> orderId;
        double amount = 0;
        if (kind.takeaway) {
            app().write_mode(QStringLiteral("Takeaway"));
            fillCart();
            amount = 2.2;
        } else {
            const QString table = kind.partial || kind.byCard ? QStringLiteral("t-1") : QStringLiteral("t-4");
            selectTable(table);
            const OrderModel order = *tables().selectedTableData()->dineInOrder;
            orderId = order.id;
            amount = kind.byCard ? 5.0 : order.remainingPrice.value_or(0);
            if (kind.partial) {
                const OrderProductModel &line = order.orderProducts->front();
                orders().write_partialPaymentProducts({PartialOrderProductModel{line.id, 1}});
                amount = Money::fromDouble(*line.totalProductsPrice).sharesOf(1, *line.quantity).toDouble();
            }
        }
        const QString terminal = faultIndex == -2 ? QStringLiteral("T-1003") : QStringLiteral("T-1001");
        QVERIFY(backend.scriptTerminal(Json{{"TerminalId", "T-1001"}, {"Statuses", {2, 1}}}));
        if (faultIndex == -2)
            app().write_cardPaymentTimeLimit(0);

        if (fault && fault->forced) {
            Json rule = *fault->forced;
            rule["Path"] = kind.path;
            QVERIFY(backend.force(rule));
        }
        if (fault && fault->spoiled)
            proxy.spoil(QString::fromLatin1(kind.path), *fault->spoiled);
        if (fault && fault->checkUnreachable)
            proxy.spoil(kind.takeaway ? QStringLiteral("Payment/GetPastReceipts") : QStringLiteral("Table/GetById"),
                        FaultProxy::Fault::serverError);
        if (faultIndex == -1)
            proxy.spoil(QStringLiteral("Payment/CardPaymentStatus"), FaultProxy::Fault::silence);
        if (faultIndex == -3)
            proxy.spoil(QString::fromLatin1(kind.path), FaultProxy::Fault::silence);

        if (fault && fault->sessionDropped)
            QVERIFY(backend.dropSessions());
        if (fault && fault->noConnection)
            app().write_apiUrl(closedPortUrl());

        payments().getPaymentMethods();
        bool firstUnconfirmed = false;
        int taps = 0;
        for (; taps < 3 && payments().cardPaymentStatus() != CardPaymentEnum::success; ++taps) {
            if (taps > 0) {
                // A card payment whose answer was lost still runs on its terminal, out of the
                // client's sight, and ends there before the cashier looks again.
                if (kind.byCard && !proxy.spoiledAnswers().isEmpty() && faultIndex != -1)
                    QVERIFY(endOnTerminal(proxy.spoiledAnswers().first(), faultIndex != -3));
                auto again = payments().resetPaymentStatus();
                QVERIFY(store_driving::driveToEnd(again, *clock));
            }
            auto task = tap(kind, amount, terminal);
            if (fault && fault->doubleTap) {
                auto second = tap(kind, amount, terminal);
                QVERIFY(second.isReady());
            }
            if (faultIndex == -2) {
                // The cashier confirms by hand once the screen offers it.
                QTRY_VERIFY_WITH_TIMEOUT(payments().cardPaymentStatus() == CardPaymentEnum::payManually, 15000);
                auto confirm = payments().payManually();
                QTRY_VERIFY_WITH_TIMEOUT(confirm.isReady(), 15000);
            }
            QVERIFY(store_driving::driveToEnd(task, *clock));
            if (taps == 0) {
                firstUnconfirmed = payments().paymentUnconfirmed();
                if (firstUnconfirmed)
                    QCOMPARE(app().snackMessage()->message, Lang::current().payment_unconfirmed());
                // A payment that never left says why, and never that it may have gone through.
                if (fault && fault->noConnection)
                    QCOMPARE(app().snackMessage()->message, Lang::current().error_no_connection());
                if (fault && fault->sessionDropped) {
                    QCOMPARE(app().snackMessage()->message, Lang::current().session_ended());
                    QVERIFY(app().sessionEnded());
                    // The cashier types the PIN on the panel that asks for it.
                    auto pin = app().login(QStringLiteral("login"), QStringLiteral("1111"));
                    QVERIFY(store_driving::driveToEnd(pin, *clock));
                    QVERIFY(!app().sessionEnded());
                }
                if (fault && fault->noConnection)
                    app().write_apiUrl(proxy.baseUrl());
            }
        }

        const bool shownPaid = payments().cardPaymentStatus() == CardPaymentEnum::success;
        QVERIFY2(shownPaid, qPrintable(payments().toString() + app().snackMessage().value_or(SnackMessageModel{}).message));
        const int recorded = recordedFor(kind, orderId);
        ++tally.rows;
        tally.taps += taps;
        tally.recorded += recorded;
        tally.maxPerPayment = std::max(tally.maxPerPayment, recorded);
        tally.minPerPayment = std::min(tally.minPerPayment, recorded);
        if (shownPaid && recorded == 0)
            ++tally.shownPaidHeldUnpaid;
        int posted = 0;
        for (const auto &request : backend.requests())
            posted += json::textAt(request, "Path").value_or(QString()).compare(QString::fromLatin1(kind.path), Qt::CaseInsensitive) == 0;
        QVERIFY2(recorded == 1, qPrintable(QStringLiteral("%1 payments recorded, %2 requests, %3 taps").arg(recorded).arg(posted).arg(taps)));
        // What the cashier went through: a lost answer that the back end had recorded shows paid
        // at once; one it had not, or one it could not be asked about, or a card payment that may
        // still run on its terminal, is shown failed and the cashier pays again.
        int expectedTaps = 2;
        if (faultIndex == -2 || (fault && fault->doubleTap))
            expectedTaps = 1;
        else if (fault && fault->where == Where::after && !fault->checkUnreachable && !kind.byCard)
            expectedTaps = 1;
        QCOMPARE(taps, expectedTaps);
        // Told that the payment may have gone through exactly when that could not be ruled out.
        const bool lostCardAnswer = kind.byCard && ((fault && !fault->doubleTap && !fault->neverSent()) || faultIndex == -3);
        QCOMPARE(firstUnconfirmed, (fault && fault->checkUnreachable) || lostCardAnswer);
        if (kind.takeaway)
            QTRY_VERIFY(orders().currentTakeawayOrders().empty());
    }

    void cleanupTestCase()
    {
        qInfo().noquote() << QStringLiteral("payment faults: %1 intended payments, %2 recorded (per payment: min %3, max %4), "
                                            "%5 taps, %6 shown paid but held unpaid")
                                 .arg(tally.rows)
                                 .arg(tally.recorded)
                                 .arg(tally.minPerPayment)
                                 .arg(tally.maxPerPayment)
                                 .arg(tally.taps)
                                 .arg(tally.shownPaidHeldUnpaid);
    }
};

QTEST_GUILESS_MAIN(TestPaymentFaults)
#include "tst_payment_faults.moc"
