// The payment panel's and the payment screen's rules against the sample back end: when the pay
// controls pay and with what, a partial payment's terminal and sum, a panel opened over a running
// card payment, the header, and the table plan after the dine-in CLOSE.
#include "app/store_registry.h"
#include "core/constants/app/main_pages.h"
#include "core/helpers/json.h"
#include "core/init/di/locator.h"
#include "core/init/routes/app_router.h"
#include "core/localization/lang.h"
#include "core/network/network_access.h"
#include "features/app/service/app_service.h"
#include "features/app/viewmodel/app_store.h"
#include "features/order/viewmodel/order_store.h"
#include "features/payment/viewmodel/payment_panel_state.h"
#include "features/payment/viewmodel/payment_screen_opener.h"
#include "features/payment/viewmodel/payment_view_state.h"
#include "features/payment/viewmodel/payment_store.h"
#include "features/table_categories/service/table_categories_service.h"
#include "features/table_categories/viewmodel/table_category_store.h"
#include "support/sample_backend.h"
#include "support/test_clock.h"
#include "support/test_environment.h"

#include <QNetworkReply>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// These ids are compared with the PaymentTypeId that was posted, so they must match the payment
// types the sample back end hands out at login.
const QString cash = QStringLiteral("pt-cash");
const QString card = QStringLiteral("pt-card");
const QString credit = QStringLiteral("pt-credit");  // on account: no change, needs a customer
// Both paths have no leading slash, the form in which requestsTo() finds them. It compares the
// whole path and ignores case, so a shortened path would match nothing and look like "no request
// sent".
const QString orderPayment = QStringLiteral("Payment/OrderPayment");
const QString partialPath = QStringLiteral("DineIn/OrderPartialPayment");

// The stores are fetched from the locator on each call and not kept in a variable, because init()
// resets the store registry between tests and a kept reference could go stale.
AppViewModel &app() { return Locator::get<AppViewModel>(); }
PaymentViewModel &payments() { return Locator::get<PaymentViewModel>(); }
OrderViewModel &orders() { return Locator::get<OrderViewModel>(); }
TableCategoryViewModel &tables() { return Locator::get<TableCategoryViewModel>(); }

} // namespace

// Tests write into the real stores, act through a PaymentPanelState or PaymentViewState, and then
// read the requests the back end recorded. Time is simulated: waits in the stores pass only when a
// test or runUntil() advances the clock, while network answers still arrive in real time through
// the event loop.
class TestPaymentPanel : public QObject {
    Q_OBJECT

    TestEnvironment env;
    SampleBackend backend;
    // Held in an optional so that each test gets a fresh clock from init() and cleanup() can end
    // it. runUntil() and settle() dereference it unchecked, so they may run only between those
    // two.
    std::optional<TestClock> clock;

    // Goes through the real login call, then stores the token and the auth flag before asking for
    // the initial data. The last check makes sure payment types have arrived, since the tests
    // choose among them by id. QVERIFY leaves the function with a plain return, so helpers that
    // use it return void.
    void logIn()
    {
        app().write_apiUrl(backend.baseUrl());
        const auto auth = QCoro::waitFor(AppService().login(QStringLiteral("device-1"), QStringLiteral("till"), QStringLiteral("1111")));
        QVERIFY(auth);
        app().write_token(auth->accessToken);
        app().write_isAuth(true);
        QCoro::waitFor(app().getInitialData());
        QVERIFY(app().initialData() && app().initialData()->paymentType);
    }

    // Loads the table from the back end and puts it in the store as the selected one. The table
    // must carry an open dine-in order; tableOrder() relies on this check.
    void selectTable(const QString &tableId)
    {
        const auto table = QCoro::waitFor(TableCategoriesService().fetchTableById(tableId));
        QVERIFY(table && table->dineInOrder);
        tables().write_selectedTable(tableId);
        tables().write_selectedTableData(table);
    }

    // Returns a copy, so prices read from it stay as they were even if a payment refreshes the
    // selected table. Call it only after selectTable(), because both optionals are dereferenced
    // unchecked.
    OrderModel tableOrder() { return *tables().selectedTableData()->dineInOrder; }

    // Qt parents a reply to its access manager, so a reply counts as outstanding until it is
    // deleted, not just until it has finished. That leaves time for its handlers to run.
    bool networkIdle() { return network_access::shared().findChildren<QNetworkReply *>().isEmpty(); }

    // Lets answers come in and the stores' waits pass until `done` holds.
    void runUntil(const std::function<bool()> &done, const char *what)
    {
        // Each step either jumps the clock to the next pending wait or gives the event loop 5 ms.
        // The clock moves only while no reply is outstanding, so a simulated timeout cannot
        // overtake an answer that is still on its way. The limit of 2000 steps comes to about 10
        // seconds of real waiting before the test fails with `what`.
        for (int step = 0; step < 2000 && !done(); ++step) {
            if (networkIdle() && clock->pendingWaits() > 0)
                clock->advance(std::chrono::milliseconds(clock->nextWaitIn()));
            else
                QTest::qWait(5);
        }
        QVERIFY2(done(), what);
    }

    // Works in two stages: first the payment itself must end, then the replies and waits it left
    // behind must drain. Checking only for idleness could stop in a gap between two steps of a
    // payment.
    void settle()
    {
        runUntil([] { return !payments().isPaymentRunning() && !payments().paymentIsLoading(); }, "the payment ends");
        runUntil([this] { return networkIdle() && clock->pendingWaits() == 0; }, "the stores are idle");
    }

    // A started panel as the payment screen makes it, its terminals loaded.
    std::unique_ptr<PaymentPanelState> openPanel(double due)
    {
        // Follows the order the tests depend on: payment methods first, then the due total and the
        // partial flag, then start(). The partial flag comes from the units in the order store, so
        // a test that wants a partial payment must write them before calling this.
        payments().getPaymentMethods();
        auto panel = std::make_unique<PaymentPanelState>();
        panel->setDueTotal(due);
        panel->setIsPartialPayment(!orders().partialPaymentProducts().empty());
        panel->start();
        // Waits until a terminal has been selected without the test's help. Tests set or clear the
        // terminal right afterwards, and a selection that arrived later could overwrite theirs.
        runUntil([&panel] { return payments().posDevices() && !panel->selectedPOS().isEmpty() && !payments().paymentIsLoading(); },
                 "the panel starts");
        return panel;
    }

    // A request without a Path is treated as having an empty one and so matches none of the paths
    // used here. Matches keep the order in which the back end lists them.
    QList<Json> requestsTo(const QString &path)
    {
        QList<Json> found;
        for (const auto &request : backend.requests())
            if (json::textAt(request, "Path").value_or(QString()).compare(path, Qt::CaseInsensitive) == 0)
                found.append(request);
        return found;
    }

    // The result -1 marks a missing field, which keeps it apart from a real 0. Comparing TipAmount
    // with 0.0 therefore also proves that the field was sent.
    static double numberAt(const Json &body, const char *key) { return body.contains(key) ? body[key].get<double>() : -1.0; }

private slots:
    void initTestCase()
    {
        // The server starts once for the whole run, and init() only resets its data. English is
        // loaded because the header tests compare literal English texts.
        QVERIFY2(backend.start(), qPrintable(backend.startError()));
        Lang::load(LangLocale{QStringLiteral("en"), std::nullopt, std::nullopt});
    }

    // The order matters. Stores, router, screen and settings are reset before logIn(), which would
    // otherwise have its token and initial data wiped. The request log is cleared last, so
    // requestsTo() sees nothing of the login and a test can count its own requests from zero.
    void init()
    {
        QVERIFY(backend.reset());
        clock.emplace();
        StoreRegistry::resetForTesting();
        AppRouter::resetForTesting();
        PaymentScreen::resetForTesting();
        env.clearSettings();
        logIn();
        app().write_mode(QStringLiteral("dineIn"));
        QVERIFY(backend.clearRequests());
    }

    // Runs after a failed test too. settle() needs the clock to let the remaining waits pass, so
    // the clock may go only afterwards; a payment left running would otherwise reach into the next
    // test.
    void cleanup()
    {
        settle();
        clock.reset();
    }

    // PAYMENT pays only the typed amount, of a chosen type, within what is due unless the type
    // gives change, and on a card type only through a chosen terminal.
    void thePaymentGuard_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("terminal");
        QTest::addColumn<double>("sent");  // -1: nothing is sent

        // Typed text is in cents and the panel is opened with 10.00 due. "1001" is 10.01, one cent
        // too much for a type without change, while "1000" in the next row is exactly the limit
        // and passes.
        QTest::newRow("more than due, no change") << "t-3" << credit << "1001" << false << -1.0;
        QTest::newRow("all that is due, no change") << "t-3" << credit << "1000" << false << 10.0;
        // The amount goes out as typed, 999.00 against 10.00 due; it is not cut down to the due
        // sum.
        QTest::newRow("more than due with change") << "t-1" << cash << "99900" << false << 999.0;
        QTest::newRow("a card without terminal") << "t-1" << card << "500" << false << -1.0;
        QTest::newRow("a card through its terminal") << "t-1" << card << "1" << true << 0.01;
        QTest::newRow("nothing typed") << "t-1" << cash << "0" << false << -1.0;
        QTest::newRow("a cent") << "t-1" << cash << "1" << false << 0.01;
    }

    // `sent` serves twice: its sign says whether canPay() and pay() must agree to pay, and its
    // value is the amount expected in the request. The request count is checked as well, so a
    // refusal has to stop the call and not merely return false.
    void thePaymentGuard()
    {
        QFETCH(QString, table);
        QFETCH(QString, type);
        QFETCH(QString, typed);
        QFETCH(bool, terminal);
        QFETCH(double, sent);

        selectTable(table);
        auto panel = openPanel(10.0);
        panel->setPaymentMethod(type);
        // Replaces the terminal that openPanel() waited for; an empty string stands for "none
        // chosen".
        panel->setTerminalId(terminal ? QStringLiteral("T-1001") : QString());
        panel->setKeypadText(typed);
        QCOMPARE(panel->canPay(), sent >= 0);
        QCOMPARE(panel->pay(), sent >= 0);
        settle();
        const QList<Json> posted = requestsTo(orderPayment);
        QCOMPARE(posted.size(), sent >= 0 ? 1 : 0);
        // The rows that send nothing end here, since there is no request whose body could be read.
        if (sent < 0)
            return;
        const Json &body = posted[0]["Body"];
        QCOMPARE(numberAt(body, "Amount"), sent);
        QCOMPARE(numberAt(body, "TipAmount"), 0.0);
        QCOMPARE(json::textAt(body, "PaymentTypeId"), std::optional(type));
        // A terminal goes only with a card payment.
        QCOMPARE(json::textAt(body, "TerminalId"), terminal ? std::optional(QStringLiteral("T-1001")) : std::nullopt);
        // The cash and on-account rows reach this check too, so the status reports the outcome of
        // these payments as well, despite its name.
        QCOMPARE(payments().cardPaymentStatus(), std::optional(CardPaymentEnum::success));
    }

    void aPaymentTypeWithoutChangeMarksAnAmountOverDue()
    {
        selectTable(QStringLiteral("t-1"));
        auto panel = openPanel(10.0);
        panel->setPaymentMethod(cash);
        // 12.50 typed against 10.00 due gives 2.50 change. The amount is not typed again after the
        // switch to the other type, so the same input must turn from change into an excess that
        // blocks PAYMENT.
        panel->setKeypadText(QStringLiteral("1250"));
        QVERIFY(panel->showChange());
        QCOMPARE(panel->changeValue(), 2.5);
        QVERIFY(!panel->amountOverDue());
        panel->setPaymentMethod(credit);
        QVERIFY(!panel->showChange());
        QVERIFY(panel->amountOverDue());
        QVERIFY(!panel->canPay());
    }

    // An amount of 5.00 and a tip of 1.50 are entered first to show that payNow() ignores both.
    // The due total is the order's real remaining price, so the payment settles the order and
    // paymentFinished() becomes true.
    void payNowPaysTheTotalWithoutATip()
    {
        selectTable(QStringLiteral("t-1"));
        const double due = *tableOrder().remainingPrice;
        auto panel = openPanel(due);
        panel->setPaymentMethod(cash);
        panel->setKeypadText(QStringLiteral("500"));
        // Turns the keypad towards the tip, so the next setKeypadText() changes the tip and leaves
        // the amount alone.
        panel->selectTip();
        panel->setKeypadText(QStringLiteral("150"));
        QVERIFY(panel->payNow());
        settle();
        const QList<Json> posted = requestsTo(orderPayment);
        QCOMPARE(posted.size(), 1);
        QCOMPARE(numberAt(posted[0]["Body"], "Amount"), due);
        QCOMPARE(numberAt(posted[0]["Body"], "TipAmount"), 0.0);
        QVERIFY(payments().paymentFinished());
    }

    void aTipPresetIsPaidToTheCent()
    {
        selectTable(QStringLiteral("t-1"));
        auto panel = openPanel(12.34);
        panel->setPaymentMethod(cash);
        panel->selectTip();
        // 5 % of 12.34 is 0.617, which is rounded to 62 cents. tipAmount() gives this as keypad
        // text in cents, while tipValue() gives it as 0.62.
        panel->applyTipPreset(5);
        QCOMPARE(panel->tipAmount(), QStringLiteral("62"));
        // Back to the amount: the tip stays.
        panel->selectAmount();
        panel->setKeypadText(QStringLiteral("1234"));
        QCOMPARE(panel->tipValue(), 0.62);
        QVERIFY(panel->pay());
        settle();
        const QList<Json> posted = requestsTo(orderPayment);
        QCOMPARE(posted.size(), 1);
        QCOMPARE(numberAt(posted[0]["Body"], "Amount"), 12.34);
        QCOMPARE(numberAt(posted[0]["Body"], "TipAmount"), 0.62);
    }

    // Chosen units of a card type go out only through a chosen terminal, as PAYMENT's do; and
    // their sum is what the back end charges for them, order discount and odd cents included.
    void aPartialPaymentPaysWhatTheBackEndCharges()
    {
        selectTable(QStringLiteral("t-5"));  // 10 % off the whole order
        const OrderModel order = tableOrder();
        const OrderProductModel &line = order.orderProducts->at(2);  // 3 colas
        // Guards the assumption about the sample data: with another product or quantity at this
        // position, the choice of units below would mean something else.
        QCOMPARE(line.quantity, std::optional(3));
        // Two of the three units are chosen as two entries of quantity 1 for the same order line,
        // not as one entry of quantity 2.
        orders().write_partialPaymentProducts({PartialOrderProductModel{line.id, 1}, PartialOrderProductModel{line.id, 1}});
        auto panel = openPanel(*order.remainingPrice);
        QVERIFY(panel->isPartialPayment());
        QVERIFY(panel->partialValue() > 0);

        panel->setPaymentMethod(card);
        // Clearing the terminal must block the partial payment in both the query and the action,
        // and the empty request list confirms that nothing went out.
        panel->setTerminalId(QString());
        QVERIFY(!panel->posIsOpen());
        QVERIFY(!panel->canPayPartial());
        QVERIFY(!panel->payPartial());
        QCOMPARE(requestsTo(partialPath).size(), 0);

        panel->setPaymentMethod(cash);
        // Read before paying, so the comparison does not depend on what the panel shows once the
        // payment is done. The success status and the single recorded payment below show that the
        // back end accepted this sum.
        const double sum = panel->partialValue();
        QVERIFY(panel->payPartial());
        settle();
        const QList<Json> posted = requestsTo(partialPath);
        QCOMPARE(posted.size(), 1);
        QCOMPARE(numberAt(posted[0]["Body"], "Amount"), sum);
        QVERIFY2(payments().cardPaymentStatus() == CardPaymentEnum::success, qPrintable(payments().toString()));
        QCOMPARE(backend.payments().size(), std::size_t(1));
    }

    // Closing the screen and opening it again while the terminal works shows that payment: its
    // processing face, no live pay control, no way to close it.
    void aScreenOpenedOverALiveCardPaymentShowsIt()
    {
        app().write_cardPaymentTimeLimit(30);
        selectTable(QStringLiteral("t-1"));
        auto first = openPanel(10.0);
        first->setPaymentMethod(card);
        first->setTerminalId(QStringLiteral("T-1003"));  // never answers
        first->setKeypadText(QStringLiteral("500"));
        QVERIFY(first->pay());
        // In the pause after the terminal's first answer.
        runUntil([this] { return payments().cardPaymentData().has_value() && clock->pendingWaits() > 0 && networkIdle(); },
                 "the terminal is being asked");
        // Destroying the panel must not end the payment, which runs on in the payment store.
        first.reset();

        payments().getPaymentMethods();
        // Built by hand because openPanel() waits until loading is over. With a live card payment
        // that would push the clock forward until the payment ended, and the state to be tested
        // would be gone.
        PaymentPanelState again;
        again.setDueTotal(10.0);
        again.start();
        PaymentViewState screen;
        screen.setFrame(QStringLiteral("dialog"));
        clock->advance(std::chrono::milliseconds(60));  // past the reset a fresh panel asks for
        QCOMPARE(payments().cardPaymentStatus(), std::optional(CardPaymentEnum::pending));
        QVERIFY(payments().paymentIsLoading());
        QCOMPARE(again.face(), QStringLiteral("processing"));
        // Cash for exactly the due 10.00 would be payable on an idle panel, so the refusals below
        // can only come from the payment that is still running.
        again.setPaymentMethod(cash);
        again.setKeypadText(QStringLiteral("1000"));
        QVERIFY(!again.canPay() && !again.canPayNow());
        QVERIFY(!again.pay() && !again.payNow());
        QVERIFY(!screen.showClose() && !screen.dismissible());

        // Past the time limit: the manual face, and the screen may be closed again.
        runUntil([] { return payments().cardPaymentStatus() == CardPaymentEnum::payManually; }, "manual confirmation is offered");
        QCOMPARE(again.face(), QStringLiteral("manual"));
        QVERIFY(screen.showClose() && screen.dismissible());
        again.confirmManually();
        runUntil([] { return payments().cardPaymentStatus() == CardPaymentEnum::success; }, "the payment is confirmed");
        settle();
        // Confirming by hand completes the payment already started: there is still one
        // OrderPayment request, and the back end holds one payment.
        QCOMPARE(requestsTo(orderPayment).size(), 1);
        QCOMPARE(backend.payments().size(), std::size_t(1));
    }

    void headerTexts_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("table");
        QTest::addColumn<bool>("paying");
        QTest::addColumn<bool>("pricing");
        QTest::addColumn<QString>("wide");
        QTest::addColumn<QString>("narrow");
        // The expected 12.50 is the order's RemainingPrice, not its TotalPrice of 20.00.
        QTest::newRow("dine-in") << "dineIn" << true << false << false << "Dine in Table:  5,  Total: €12.50" << "Dine in,  5, €12.50";
        // Found at 1280x800: "Total: -" while the payment was on its way.
        QTest::newRow("while paying") << "dineIn" << true << true << false << "Dine in Table:  5,  Total: €12.50"
                                      << "Dine in,  5, €12.50";
        // Only a running price calculation replaces the total with a dash; the row above keeps its
        // total while a payment is loading.
        QTest::newRow("while priced anew") << "Takeaway" << false << false << true << "Takeaway,  Total: -" << "Takeaway, -";
        QTest::newRow("no table") << "dineIn" << false << false << false << ",  Total: €0.00" << ", €0.00";
        QTest::newRow("takeaway") << "Takeaway" << false << false << false << "Takeaway,  Total: €8.50" << "Takeaway, €8.50";
    }

    void headerTexts()
    {
        QFETCH(QString, mode);
        QFETCH(bool, table);
        QFETCH(bool, paying);
        QFETCH(bool, pricing);
        QFETCH(QString, wide);
        QFETCH(QString, narrow);
        app().write_mode(mode);
        if (table) {
            tables().write_selectedTable(QStringLiteral("t5"));
            tables().write_selectedTableData(TableModel::fromJson(Json{
                {"Id", "t5"}, {"Text", Json::array({Json{{"Text", "5"}}})}, {"DineInOrder", {{"TotalPrice", 20.0}, {"RemainingPrice", 12.5}}}}));
        }
        // Written for the dine-in rows too, which shows that their header does not pick up the
        // takeaway total. For takeaway the header shows the CalculatedPrice of 8.50, although
        // RemainingPrice is 0.
        orders().write_currentTakeawayOrders({*OrderModel::fromJson(Json{{"RemainingPrice", 0.0}, {"CalculatedPrice", 8.5}})});
        payments().write_paymentIsLoading(paying);
        orders().write_isCalculating(pricing);
        PaymentViewState screen;
        QCOMPARE(screen.headerLead(), QStringLiteral("PAYMENT - "));
        QCOMPARE(screen.headerWide(), wide);
        QCOMPARE(screen.headerNarrow(), narrow);
        // No payment is running that would clear this flag, and settle() in cleanup() waits for it
        // to become false, so the test has to reset it.
        payments().write_paymentIsLoading(false);
        orders().write_isCalculating(false);
    }

    void theTabsAndTheCloseControl()
    {
        PaymentViewState screen;
        screen.setOpener(PaymentScreen::TakeawayCart);
        screen.setFrame(QStringLiteral("dialog"));
        payments().getPaymentMethods();
        QVERIFY(screen.showHistory());
        QVERIFY(screen.showClose());
        // The takeaway dialog closes only through its own controls.
        QVERIFY(!screen.dismissible());
        screen.setFrame(QStringLiteral("sheet"));
        QVERIFY(screen.dismissible());
        // The status is written directly, without a payment behind it. Pending takes away both
        // ways of closing even in the sheet, which could be dismissed a moment before.
        payments().write_cardPaymentStatus(CardPaymentEnum::pending);
        QVERIFY(!screen.showClose() && !screen.dismissible());
        payments().write_cardPaymentStatus(CardPaymentEnum::success);
        payments().write_paymentFinished(true);
        QVERIFY(!screen.showHistory());
        QVERIFY(screen.showClose());
    }

    // CLOSE after a dine-in payment: the screen goes at once, the table plan half a second later.
    void theDineInCloseShowsTheTablePlanHalfASecondLater()
    {
        selectTable(QStringLiteral("t-1"));
        // Gives the router a page beneath the payment screen, so that closing has "/app" to return
        // to.
        QVERIFY(AppRouter::instance().pushPath(QStringLiteral("/app")));
        QCoro::waitFor(app().navigate(main_page::DineInOrder));
        QCOMPARE(app().selectedIndex(), int(main_page::DineInOrder));
        PaymentScreen::instance().open(PaymentScreen::TableOrder, false);
        QCOMPARE(AppRouter::instance().stackPaths().last(), QStringLiteral("/payment"));
        QVERIFY(PaymentScreen::instance().isOpen());

        // The task runs up to its first wait as soon as it is called, so the screen is already
        // gone when the call returns. The rest follows after 499 + 1 = 500 ms of simulated time.
        auto closing = PaymentScreen::instance().closeAction();
        QCOMPARE(AppRouter::instance().stackPaths().last(), QStringLiteral("/app"));
        QVERIFY(!PaymentScreen::instance().isOpen());
        clock->advance(std::chrono::milliseconds(499));
        QCOMPARE(app().selectedIndex(), int(main_page::DineInOrder));
        clock->advance(std::chrono::milliseconds(1));
        // Polls in real time, because the work after the half second may need the event loop,
        // which advancing the clock does not stand in for.
        QTRY_VERIFY_WITH_TIMEOUT(closing.isReady(), 15000);
        QCOMPARE(app().selectedIndex(), int(main_page::TablePlan));
        QVERIFY(!app().isLoading() && !orders().loadingOrder());
    }

    // One screen at a time, and the phone frame follows the opener.
    void theOpenerChoosesTheFrame()
    {
        QCOMPARE(PaymentScreen::frameFor(PaymentScreen::TableOrder, false), PaymentScreen::Route);
        QCOMPARE(PaymentScreen::frameFor(PaymentScreen::TakeawayCart, false), PaymentScreen::Sheet);
        QCOMPARE(PaymentScreen::frameFor(PaymentScreen::ChosenUnits, false), PaymentScreen::Sheet);
        QCOMPARE(PaymentScreen::frameFor(PaymentScreen::ChosenUnits, true), PaymentScreen::Dialog);
        QCOMPARE(PaymentScreen::dialogSize(PaymentScreen::TakeawayCart, 1650, 800), QSizeF(1000, 700));
        QCOMPARE(PaymentScreen::dialogSize(PaymentScreen::ChosenUnits, 1280, 800), QSizeF(1180, 700));

        // Units left over from an earlier choice must be dropped when the screen opens for the
        // whole table order; otherwise its panel would start as a partial payment.
        orders().write_partialPaymentProducts({PartialOrderProductModel{QStringLiteral("l1"), 1}});
        PaymentScreen::instance().open(PaymentScreen::TableOrder, false);
        QVERIFY(orders().partialPaymentProducts().empty());
        // Opening while already open must not push a second "/payment" page.
        PaymentScreen::instance().open(PaymentScreen::TableOrder, false);
        QCOMPARE(AppRouter::instance().stackPaths().count(QStringLiteral("/payment")), 1);
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included after it.
QTEST_MAIN(TestPaymentPanel)
#include "tst_payment_panel.moc"
