/*
 * Runs AppService against a scripted HTTP server and checks both directions: the exact method,
 * path and body sent, and what the reply becomes. A test queues a reply, waits for the call and
 * then inspects the recorded request. Failures come back as an empty or false result; login also
 * writes its reason to the session, which the tests read from authErrors or from the app store.
 * The session and the request record are renewed before every test and data row, while the server
 * listens throughout.
 */
#include "app/store_registry.h"
#include "core/helpers/json.h"
#include "core/init/di/locator.h"
#include "core/localization/lang.h"
#include "features/app/service/app_service.h"
#include "features/app/viewmodel/app_store.h"
#include "support/scripted_server.h"
#include "support/test_environment.h"

#include <QLocale>
#include <QTcpServer>
#include <QTest>

class TestAppService : public QObject {
    Q_OBJECT

    TestEnvironment env;
    ScriptedServer server;
    AppService service;

    // Runs the event loop until the task is done, so the asynchronous calls can be tested in plain
    // sequence.
    template <class T>
    static T wait(QCoro::Task<T> &&task)
    {
        return QCoro::waitFor(std::move(task));
    }

    // Insists that exactly one request was recorded, so a test that makes a second call must clear
    // the record before using this again.
    const RecordedRequest &onlyRequest()
    {
        // A failing QCOMPARE returns without a value, which a function returning a reference
        // cannot do; the void lambda takes that return instead.
        [&] { QCOMPARE(server.requests().size(), 1); }();
        return server.requests().first();
    }

    // Gives an address where nothing listens: port 0 lets the system pick a free port, and closing
    // the server makes connections to it be refused.
    static QString unreachableUrl()
    {
        QTcpServer closed;
        closed.listen(QHostAddress::LocalHost, 0);
        // Must be read before close(), since a server that is not listening reports port 0.
        const quint16 port = closed.serverPort();
        closed.close();
        return QStringLiteral("http://127.0.0.1:%1").arg(port);
    }

    // Month, day, hour and minute have one digit each and there are 250 ms, so the text form shows
    // both the zero padding and the dropped milliseconds.
    static const QDateTime &firstOfMarch()
    {
        static const QDateTime date(QDate(2025, 3, 1), QTime(9, 5, 0, 250));
        return date;
    }

private slots:
    void initTestCase() { QVERIFY(server.listen()); }

    // A new session drops the tokens, addresses and errors of the previous test. The context is
    // installed again each time because a test may have detached the session or put the app store
    // in its place.
    void init()
    {
        env.session = TestSession();
        env.session.url = server.baseUrl();
        env.session.token = QStringLiteral("login-token");
        env.installApiContext();
        server.clearRequests();
    }

    // The default locale belongs to the whole process. Resetting it here works even when a check
    // fails half-way through a test.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void loginSucceeds()
    {
        // An earlier error is planted so that the success can be seen to clear it.
        env.session.authErrors = {QStringLiteral("earlier error")};
        server.enqueue(ScriptedResponse::json(200, QByteArray(R"({
            "AccessToken":"tok-1","FullName":"Maria P.","BranchName":"Plaka",
            "UserSettings":[{"Key":"language","Value":"el","SettingCategory":"User"}]})")));
        // The PIN begins with a zero, which survives only as long as it is sent as text.
        const auto auth = wait(service.login(QStringLiteral("dev-7"), QStringLiteral("TILL-1"), QStringLiteral("0420")));

        const RecordedRequest &request = onlyRequest();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.path, QByteArray("/User/loginWithPin"));
        // Compared byte for byte, so the order of the keys counts too; it differs from the order
        // of login()'s arguments.
        QCOMPARE(request.body, QByteArray(R"({"pin":"0420","deviceName":"TILL-1","deviceId":"dev-7"})"));

        QVERIFY(auth);
        QCOMPARE(auth->accessToken, QStringLiteral("tok-1"));
        QCOMPARE(auth->fullName.value_or(QString()), QStringLiteral("Maria P."));
        QCOMPARE(auth->branchName.value_or(QString()), QStringLiteral("Plaka"));
        // The reply has no UserRights at all, which gives an empty list and not a failed login.
        QVERIFY(auth->userRights.isEmpty());
        QCOMPARE(auth->userSettings.size(), std::size_t(1));
        QCOMPARE(auth->userSettings[0].value.value_or(QString()), QStringLiteral("el"));
        // Clearing is itself recorded: the planted error stays first and an empty entry follows
        // it.
        QCOMPARE(env.session.authErrors.size(), 2);
        QVERIFY(!env.session.authErrors.last());
    }

    void loginReadsRightsAndLeavesOutWhatIsAbsent()
    {
        // A null list reads like a missing one and ends up empty, while the absent names stay
        // unset and do not become empty texts.
        server.enqueue(ScriptedResponse::json(200, QByteArray(R"({"AccessToken":"t","UserRights":["ShowRevenueByUser","Discount"],"UserSettings":null})")));
        const auto auth = wait(service.login(QStringLiteral("d"), QStringLiteral("n"), QStringLiteral("1111")));
        QVERIFY(auth);
        QCOMPARE(auth->userRights, (QStringList{QStringLiteral("ShowRevenueByUser"), QStringLiteral("Discount")}));
        QVERIFY(auth->userSettings.empty());
        QVERIFY(!auth->fullName && !auth->branchName);
    }

    void loginFails_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QVariant>("authError");  // invalid: cleared
        // Status 200 alone is no login: the token must be present, be a text and not be empty.
        QTest::newRow("empty token") << 200 << QByteArray(R"({"AccessToken":"","FullName":"Maria"})") << QVariant("no access token");
        QTest::newRow("no token") << 200 << QByteArray(R"({"FullName":"Maria"})") << QVariant("no access token");
        QTest::newRow("token not a text") << 200 << QByteArray(R"({"AccessToken":42})") << QVariant("no access token");
        QTest::newRow("not an object") << 200 << QByteArray(R"(["tok"])") << QVariant("no access token");
        // One unreadable part voids the whole reply, even though the token itself is fine; the
        // rights given as a text below do the same.
        QTest::newRow("unreadable settings") << 200 << QByteArray(R"({"AccessToken":"t","UserSettings":[{"Key":1}]})")
                                             << QVariant("no access token");
        QTest::newRow("unreadable rights") << 200 << QByteArray(R"({"AccessToken":"t","UserRights":"all"})") << QVariant("no access token");
        // The PIN entry shows a text in the user's language for every failure, never an empty box
        // and never the back end's error code.
        QTest::newRow("401 with ErrorCode") << 401 << QByteArray(R"({"ErrorCode":"InvalidPin"})") << QVariant("Invalid pin code");
        // The status picks the wording, not the ErrorCode: the 401 and 404 rows read the same with
        // a code, without one or with an empty one, and the 500 gets the general text.
        QTest::newRow("404 without ErrorCode") << 404 << QByteArray("{}") << QVariant("Invalid pin code");
        QTest::newRow("401 with an empty ErrorCode") << 401 << QByteArray(R"({"ErrorCode":""})") << QVariant("Invalid pin code");
        QTest::newRow("500 with ErrorCode") << 500 << QByteArray(R"({"ErrorCode":"NullReferenceException"})")
                                            << QVariant("This action cannot be completed");
    }

    void loginFails()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QVariant, authError);
        server.enqueue(ScriptedResponse::json(status, body));
        QVERIFY(!wait(service.login(QStringLiteral("d"), QStringLiteral("n"), QStringLiteral("1111"))));
        QCOMPARE(env.session.authErrors.size(), 1);
        // The fallback matches no row's expected text, so an error that was cleared by mistake
        // fails the comparison.
        QCOMPARE(env.session.authErrors.last().value_or(QStringLiteral("<none>")), authError.toString());
    }

    // A login that gets no answer says why in the user's language, so the PIN entry does not come
    // back blank, nor with Qt's own message.
    void loginWithoutAnAnswerSaysWhy()
    {
        // The address changes after init() has installed the context, so the service has to read
        // it afresh for each call.
        env.session.url = unreachableUrl();
        QVERIFY(!wait(service.login(QStringLiteral("d"), QStringLiteral("n"), QStringLiteral("1111"))));
        QCOMPARE(env.session.authErrors.size(), 1);
        QCOMPARE(env.session.authErrors.last().value_or(QString()), Lang::current().error_no_connection());

        // The .invalid domain is reserved and never resolves, so this fails at name lookup, yet
        // the user reads the same text as for a refused connection.
        env.session.url = QStringLiteral("http://no-such-host.invalid");
        QVERIFY(!wait(service.login(QStringLiteral("d"), QStringLiteral("n"), QStringLiteral("1111"))));
        QCOMPARE(env.session.authErrors.last().value_or(QString()), Lang::current().error_no_connection());

        env.session.url.reset();  // no back-end address: "no api", nothing sent
        QVERIFY(!wait(service.login(QStringLiteral("d"), QStringLiteral("n"), QStringLiteral("1111"))));
        // One entry for each of the three attempts, so no failure is reported twice or dropped.
        QCOMPARE(env.session.authErrors.size(), 3);
        QCOMPARE(env.session.authErrors.last().value_or(QString()), Lang::current().error_no_connection());

        // The session stays detached until init() installs it again for the next test.
        api_context::setSession(nullptr);  // before start-up: nothing to report to, no crash
        QVERIFY(!wait(service.login(QStringLiteral("d"), QStringLiteral("n"), QStringLiteral("1111"))));
    }

    // In the running client the session is the app store: the PIN entry shows its authError.
    void loginReportsThroughTheAppStore()
    {
        StoreRegistry::resetForTesting();
        auto &app = Locator::get<AppViewModel>();
        // The fresh store needs the server's address for itself, because the one set in init()
        // belongs to env.session.
        app.write_apiUrl(server.baseUrl());

        server.enqueue(ScriptedResponse::json(401, QByteArray(R"({"ErrorCode":"InvalidPin"})")));
        QVERIFY(!wait(service.login(QStringLiteral("d"), QStringLiteral("n"), QStringLiteral("1111"))));
        QCOMPARE(app.authError().value_or(QString()), QStringLiteral("Invalid pin code"));

        server.enqueue(ScriptedResponse::json(200, QByteArray(R"({"AccessToken":""})")));
        QVERIFY(!wait(service.login(QStringLiteral("d"), QStringLiteral("n"), QStringLiteral("1111"))));
        QCOMPARE(app.authError().value_or(QString()), QStringLiteral("no access token"));

        // The success comes last on purpose: the error left by the attempt before it has to be
        // gone afterwards.
        server.enqueue(ScriptedResponse::json(200, QByteArray(R"({"AccessToken":"tok"})")));
        QVERIFY(wait(service.login(QStringLiteral("d"), QStringLiteral("n"), QStringLiteral("1111"))));
        QVERIFY(!app.authError());
        // The service keeps nothing: the token is the caller's to keep.
        QVERIFY(!app.token());
    }

    void capabilitiesAndInitialData()
    {
        server.enqueue(ScriptedResponse::json(200, QByteArray(R"({"EndOfShift":true,"CashierDeposit":false})")));
        const auto capabilities = wait(service.getUserCapabilities());
        QCOMPARE(onlyRequest().method, QByteArray("GET"));
        QCOMPARE(onlyRequest().path, QByteArray("/User/GetUserCapabilities"));
        // The token comes from the session that init() filled; the call itself is given none.
        QCOMPARE(onlyRequest().header("Authorization"), QByteArray("Bearer login-token"));
        QVERIFY(capabilities);
        QCOMPARE(capabilities->endOfShift, std::optional(true));
        // An explicit false must arrive as false and not as unset, which the optional keeps apart.
        QCOMPARE(capabilities->cashierDeposit, std::optional(false));

        // Without this, onlyRequest() would count the capabilities call as well and fail.
        server.clearRequests();
        server.enqueue(ScriptedResponse::json(200, QByteArray(R"({"PlateOrders":[{"Value":1,"SortOrder":1}],"OrderTypes":[]})")));
        const auto data = wait(service.getInitialData());
        QCOMPARE(onlyRequest().path, QByteArray("/Initialize"));
        QVERIFY(data && data->plateOrders && data->orderTypes);
        QCOMPARE(data->plateOrders->size(), std::size_t(1));
        // An empty list in the reply is present but empty, whereas the branch settings, missing
        // from the reply, stay unset.
        QVERIFY(data->orderTypes->empty());
        QVERIFY(!data->branchSettings);
    }

    void unreadableAnswersAreFailures()
    {
        // Four ways to get no capabilities: a list in place of an object, a text in place of a
        // bool, a success without a body, and an error status.
        server.enqueue(ScriptedResponse::json(200, QByteArray(R"([{"EndOfShift":true}])")));
        QVERIFY(!wait(service.getUserCapabilities()));
        server.enqueue(ScriptedResponse::json(200, QByteArray(R"({"EndOfShift":"yes"})")));
        QVERIFY(!wait(service.getUserCapabilities()));
        server.enqueue(ScriptedResponse::empty(204));
        QVERIFY(!wait(service.getUserCapabilities()));
        server.enqueue(ScriptedResponse::json(500, QByteArray("{}")));
        QVERIFY(!wait(service.getUserCapabilities()));

        // A single object where a list belongs fails the whole reply and is not read as a list of
        // one.
        server.enqueue(ScriptedResponse::json(200, QByteArray(R"({"PlateOrders":{"Value":1}})")));
        QVERIFY(!wait(service.getInitialData()));
        server.enqueue(ScriptedResponse::json(503, QByteArray("{}")));
        QVERIFY(!wait(service.getInitialData()));
        // These calls report only through their result; none of the failures above may write the
        // error that the PIN entry shows.
        QVERIFY(env.session.authErrors.isEmpty());
    }

    void cashierDepositSendsANumber()
    {
        // A 204 without a body and the 200 below both count as success, so the status decides
        // here.
        server.enqueue(ScriptedResponse::empty(204));
        QVERIFY(wait(service.cashierDeposit(12.5)));
        QCOMPARE(onlyRequest().method, QByteArray("POST"));
        QCOMPARE(onlyRequest().path, QByteArray("/User/CashierDeposit"));
        QCOMPARE(onlyRequest().body, QByteArray(R"({"CashAmount":12.5})"));

        server.clearRequests();
        server.enqueue(ScriptedResponse::json(200, QByteArray("{}")));
        // As a double, 0.1 + 0.2 is 0.30000000000000004; the amount must go out as 0.3 all the
        // same.
        QVERIFY(wait(service.cashierDeposit(0.1 + 0.2)));
        QCOMPARE(onlyRequest().body, QByteArray(R"({"CashAmount":0.3})"));

        // The record is not cleared before this call because only its result is checked.
        server.enqueue(ScriptedResponse::json(400, QByteArray(R"({"ErrorCode":"ShiftClosed"})")));
        QVERIFY(!wait(service.cashierDeposit(5)));
        QVERIFY(env.session.authErrors.isEmpty());
    }

    void endOfShift()
    {
        // The body is plain text and not JSON, and the call still succeeds: its content is not
        // needed.
        server.enqueue(ScriptedResponse::text(200, "closed"));
        QVERIFY(wait(service.endOfShift()));
        QCOMPARE(onlyRequest().method, QByteArray("GET"));
        QCOMPARE(onlyRequest().path, QByteArray("/User/CashierLogout"));
        QVERIFY(onlyRequest().body.isEmpty());
        server.enqueue(ScriptedResponse::json(500, QByteArray("{}")));
        QVERIFY(!wait(service.endOfShift()));
    }

    // The back end reads the date's own digits, whatever the terminal's language.
    void datesTravelAsAsciiText_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("el") << "el_GR";
        QTest::newRow("es") << "es_ES";
        // Arabic as used in Egypt writes numbers with its own digits, so text formatted by the
        // default locale would not be ASCII.
        QTest::newRow("ar") << "ar_EG";
    }

    void datesTravelAsAsciiText()
    {
        QFETCH(QString, locale);
        QLocale::setDefault(QLocale(locale));
        // 09:05:00.250 becomes 09:05:00: padded with zeros, milliseconds cut off.
        QCOMPARE(AppService::dateText(firstOfMarch()), QStringLiteral("2025-03-01T09:05:00"));
        // A UTC time gets no trailing Z or offset; its own digits are written as they are.
        QCOMPARE(AppService::dateText(QDateTime(QDate(2025, 12, 31), QTime(23, 59, 59), Qt::UTC)),
                 QStringLiteral("2025-12-31T23:59:59"));

        server.enqueue(ScriptedResponse::empty(204));
        // The same text has to reach the request body while the foreign locale is still in force.
        QVERIFY(wait(service.fiscalReport(firstOfMarch())));
        QCOMPARE(onlyRequest().path, QByteArray("/FiscalReport/PrintDailyFiscalReport"));
        QCOMPARE(onlyRequest().body, QByteArray(R"({"Date":"2025-03-01T09:05:00"})"));
    }

    void printCalls()
    {
        server.enqueue(ScriptedResponse::json(200, QByteArray("true")));
        QVERIFY(wait(service.fiscalPrintRevenueByUser(firstOfMarch())));
        QCOMPARE(onlyRequest().method, QByteArray("POST"));
        QCOMPARE(onlyRequest().path, QByteArray("/FiscalReport/PrintRevenueByUser"));
        QCOMPARE(onlyRequest().body, QByteArray(R"({"Date":"2025-03-01T09:05:00"})"));

        server.enqueue(ScriptedResponse::json(500, QByteArray("{}")));
        QVERIFY(!wait(service.fiscalPrintRevenueByUser(firstOfMarch())));
        // Each call uses up one queued reply, so the second failing call needs its own.
        server.enqueue(ScriptedResponse::json(500, QByteArray("{}")));
        QVERIFY(!wait(service.fiscalReport(firstOfMarch())));
    }

    void revenueByUser_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        // An empty list is a good answer with 0 users and must stay distinct from having no answer
        // at all.
        QTest::addColumn<int>("users");  // -1: none
        QTest::newRow("empty list") << 200 << QByteArray("[]") << 0;
        QTest::newRow("two users") << 200
                                   << QByteArray(R"([{"Firstname":"Maria","TotalAmount":120.5},{"Firstname":"Nikos","TotalAmount":80}])")
                                   << 2;
        QTest::newRow("failure") << 500 << QByteArray("[]") << -1;
        QTest::newRow("object") << 200 << QByteArray(R"({"Firstname":"Maria"})") << -1;
        // Maria's entry is fine, but one unreadable amount rejects the whole list, so a partial
        // revenue never looks complete.
        QTest::newRow("malformed user") << 200 << QByteArray(R"([{"Firstname":"Maria"},{"TotalAmount":"lots"}])") << -1;
        QTest::newRow("no body") << 204 << QByteArray() << -1;
    }

    void revenueByUser()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, users);
        // A 204 carries no body, so it is queued as an empty reply and not as JSON.
        server.enqueue(status == 204 ? ScriptedResponse::empty(204) : ScriptedResponse::json(status, body));
        const auto revenue = wait(service.revenueByUser(firstOfMarch()));
        QCOMPARE(onlyRequest().path, QByteArray("/FiscalReport/RevenueByUser"));
        QCOMPARE(onlyRequest().body, QByteArray(R"({"Date":"2025-03-01T09:05:00"})"));
        QCOMPARE(revenue.has_value(), users >= 0);
        // Leaves before the list is dereferenced, since the failing rows hold none.
        if (users < 0)
            return;
        QCOMPARE(int(revenue->size()), users);
        if (users == 2) {
            QCOMPARE((*revenue)[0].firstName.value_or(QString()), QStringLiteral("Maria"));
            QCOMPARE((*revenue)[1].firstName.value_or(QString()), QStringLiteral("Nikos"));
            // The whole number 80 in the JSON must be read as a floating-point amount, just like
            // Maria's 120.5.
            QCOMPARE((*revenue)[1].totalAmount, 80.0);
        }
    }
};

QTEST_GUILESS_MAIN(TestAppService)
#include "tst_app_service.moc"
