// The app store's shift actions (cashier deposit, end of shift, daily fiscal report, revenue by
// user) against the sample back end: what the user is told, and where a refusal leaves them.
#include "app/store_registry.h"
#include "core/helpers/json.h"
#include "core/init/di/locator.h"
#include "core/init/routes/app_router.h"
#include "core/localization/lang.h"
#include "features/app/service/app_service.h"
#include "features/app/viewmodel/app_store.h"
#include "support/sample_backend.h"
#include "support/test_environment.h"

#include <QTest>

namespace {

constexpr const char *maria = "1111";  // may end a shift, deposit and see the revenue
constexpr const char *nikos = "2222";  // may do none of these

QDateTime today() { return QDateTime::currentDateTime(); }
// A day the sample back end has no payments and no deposits for.
QDateTime quietDay() { return QDateTime(QDate(2001, 1, 1), QTime(9, 30)); }

} // namespace

// Each test logs a user in against the sample back end, runs one or more shift actions to their
// end and checks the notice, the session, the route stack and the recorded request. The back end
// is started once and shared, then reset before each test along with stores, router and settings,
// so each test has to log in for itself. The pin decides whether the back end accepts, unless a
// status is forced for a path.
class TestAppStoreShift : public QObject {
    Q_OBJECT

    TestEnvironment env;
    SampleBackend backend;

    AppViewModel &app() { return Locator::get<AppViewModel>(); }

    // A logged-in user on the main screen.
    void logIn(const char *pin)
    {
        // The address is written on each login, because init has reset the stores and settings
        // since the last test.
        app().write_apiUrl(backend.baseUrl());
        const auto auth = QCoro::waitFor(AppService().login(QStringLiteral("device-1"), QStringLiteral("till"), QString::fromLatin1(pin)));
        QVERIFY(auth && !auth->accessToken.isEmpty());
        // The login goes straight to the service, so the token and the flag are put into the store
        // by hand.
        app().write_token(auth->accessToken);
        app().write_isAuth(true);
        QVERIFY(AppRouter::instance().pushPath(QStringLiteral("/app")));
    }

    // The last request the back end saw for `path`, as recorded.
    Json lastRequest(const QString &path)
    {
        // Stays null when no request matches, which callers test for. Later matches overwrite
        // earlier ones, so the last one wins.
        Json found;
        for (const auto &request : backend.requests())
            if (json::textAt(request, "Path").value_or(QString()) == path)
                found = request;
        return found;
    }

private slots:
    // Runs once, before the first init. If the back end doesn't start, Qt Test runs none of the
    // tests.
    void initTestCase() { QVERIFY2(backend.start(), qPrintable(backend.startError())); }

    void init()
    {
        QVERIFY(backend.reset());
        StoreRegistry::resetForTesting();
        AppRouter::resetForTesting();
        env.clearSettings();
    }

    void noticesTellTheOutcome_data()
    {
        QTest::addColumn<QString>("pin");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("forcedStatus");  // 0: the back end answers on its own
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("type");

        // The expected texts are fetched before the rows run, so they hold only while the language
        // stays the same.
        const Lang lang = Lang::current();
        QTest::newRow("deposit accepted") << maria << "deposit" << 0 << lang.tool_cashier_deposit_success() << "success";
        QTest::newRow("deposit refused") << nikos << "deposit" << 0 << lang.tool_cashier_deposit_fail() << "error";
        // A back end that is down gives the same text as a refusal: the user isn't told which it
        // was.
        QTest::newRow("deposit, back end down") << maria << "deposit" << 503 << lang.tool_cashier_deposit_fail() << "error";
        QTest::newRow("fiscal report printed") << maria << "fiscalReport" << 0 << lang.tool_friscal_report_print_success() << "success";
        QTest::newRow("fiscal report failing") << maria << "fiscalReport" << 500 << lang.tool_friscal_report_print_fail() << "error";
    }

    void noticesTellTheOutcome()
    {
        QFETCH(QString, pin);
        QFETCH(QString, action);
        QFETCH(int, forcedStatus);
        QFETCH(QString, message);
        QFETCH(QString, type);

        // The temporary byte array lives until the whole statement ends, so the pointer stays
        // valid during logIn.
        logIn(pin.toLatin1().constData());
        // The same path serves to force an answer and to find the recorded request afterwards.
        const QString path = action == u"deposit" ? QStringLiteral("User/CashierDeposit") : QStringLiteral("FiscalReport/PrintDailyFiscalReport");
        if (forcedStatus != 0)
            QVERIFY(backend.force(Json{{"Path", path}, {"Status", forcedStatus}, {"Body", {{"ErrorCode", "Busy"}}}}));

        if (action == u"deposit")
            QCoro::waitFor(app().cashierDeposit(12.5));
        else
            QCoro::waitFor(app().fiscalReportPrint(QDateTime(QDate(2025, 3, 1), QTime(9, 5))));

        const auto notice = app().snackMessage();
        QVERIFY(notice.has_value());
        QCOMPARE(notice->message, message);
        QCOMPARE(notice->type, type);
        QCOMPARE(notice->duration, 4000);
        // Neither tool leaves the main screen or the session.
        QVERIFY(app().isAuth());
        QCOMPARE(AppRouter::instance().stackPaths(), (QStringList{"/", "/app"}));

        // The request is looked up in the refused and forced rows too, so the back end records
        // what it turns down.
        const Json request = lastRequest(path);
        QVERIFY(request.is_object() && request.contains("Body"));
        // Indexing a const Json by a missing key is undefined, so the check for "Body" has to come
        // first.
        const Json &body = request["Body"];
        if (action == u"deposit")
            QVERIFY(body == Json({{"CashAmount", 12.5}}));
        else
            QVERIFY(body == Json({{"Date", "2025-03-01T09:05:00"}}));
    }

    // Success shows no notice: the user just lands on "/", pushed on top of "/app".
    void anAcceptedEndOfShiftLogsOut()
    {
        logIn(maria);
        QCoro::waitFor(app().endShift());

        QVERIFY(!app().isAuth());
        QCOMPARE(AppRouter::instance().stackPaths(), (QStringList{"/", "/app", "/"}));
        QVERIFY(!app().snackMessage());
        QVERIFY(!lastRequest(QStringLiteral("User/CashierLogout")).is_null());
    }

    // A missing right and a failing back end must end alike, with the session, token and screen
    // kept and one general error shown.
    void aRefusedEndOfShiftKeepsTheUserAtWorkAndSaysSo_data()
    {
        QTest::addColumn<QString>("pin");
        QTest::addColumn<int>("forcedStatus");
        QTest::newRow("not allowed") << nikos << 0;
        QTest::newRow("back end failing") << maria << 500;
    }

    void aRefusedEndOfShiftKeepsTheUserAtWorkAndSaysSo()
    {
        QFETCH(QString, pin);
        QFETCH(int, forcedStatus);

        logIn(pin.toLatin1().constData());
        if (forcedStatus != 0)
            QVERIFY(backend.force(Json{{"Path", "User/CashierLogout"}, {"Status", forcedStatus}}));
        QCoro::waitFor(app().endShift());

        QVERIFY(app().isAuth());
        QVERIFY(app().token().has_value());
        QCOMPARE(AppRouter::instance().stackPaths(), (QStringList{"/", "/app"}));
        const auto notice = app().snackMessage();
        QVERIFY(notice.has_value());
        QCOMPARE(notice->message, Lang::current().error_action());
        QCOMPARE(notice->type, QStringLiteral("error"));
        QCOMPARE(notice->duration, 4000);
        // The session still works.
        QVERIFY(QCoro::waitFor(AppService().getInitialData()).has_value());
    }

    void revenueTotalsAddUpInCents()
    {
        RevenueByUserModel first;
        first.totalAmount = 10.0;
        first.cashAmount = 0.1;
        // As a double, 1.005 lies just below the half cent, and times 100 it gives
        // 100.49999999999999. Plain rounding would make that 100, but 101 is expected.
        first.tipAmount = 1.005;
        RevenueByUserModel second;
        second.totalAmount = 5.5;
        // 0.1 + 0.2 isn't exactly 0.3 in doubles; as cents it is 10 + 20 = 30.
        second.cashAmount = 0.2;
        second.cardAmount = 5.5;
        const auto totals = AppViewModel::revenueTotals({first, second});
        QList<qint64> cents;
        for (const Money &sum : totals)
            cents.append(sum.cents());
        // total, card, cash, credit, deposit, Iris, tip
        QCOMPARE(cents, (QList<qint64>{1550, 550, 30, 0, 0, 0, 101}));
        for (const Money &sum : AppViewModel::revenueTotals({}))
            QVERIFY(sum.isZero());
    }

    // The result is an optional list: an empty list means no revenue that day, no list means the
    // call failed.
    void revenueByUserTellsAnEmptyDayFromAFailure()
    {
        logIn(maria);
        const auto quiet = QCoro::waitFor(app().revenueByUser(quietDay()));
        QVERIFY2(quiet.has_value(), "a day without revenue is an empty list, not a failure");
        QVERIFY(quiet->empty());

        // A deposit today shows in today's row of the user who made it.
        QCoro::waitFor(app().cashierDeposit(20));
        const auto rows = QCoro::waitFor(app().revenueByUser(today()));
        QVERIFY(rows.has_value());
        const auto mine = std::find_if(rows->begin(), rows->end(), [](const auto &row) { return row.userId == u"u-maria"; });
        // Has to hold before the row is read, since the end iterator can't be dereferenced.
        QVERIFY(mine != rows->end());
        QCOMPARE(mine->depositAmount, 20.0);
        QVERIFY(QCoro::waitFor(app().printRevenueByUser(today())));

        // Neither call says anything itself: the last notice is still the deposit's.
        QCOMPARE(app().snackMessage()->message, Lang::current().tool_cashier_deposit_success());

        // Without the right the back end refuses: none, and false for the print.
        logIn(nikos);
        // For maria this same day gave an empty list, so only the user's rights can explain the
        // missing one here.
        QVERIFY(!QCoro::waitFor(app().revenueByUser(quietDay())).has_value());
        QVERIFY(!QCoro::waitFor(app().printRevenueByUser(quietDay())));
    }
};

// No GUI is needed: notices and routes are read from the store and the router.
QTEST_GUILESS_MAIN(TestAppStoreShift)
#include "tst_app_store_shift.moc"
