// The start path of the application store against a scripted back end: the initAuth timeline,
// the address rule, PIN logins and supervisor permissions, branch data, theme and language.
#include "app/store_registry.h"
#include "core/helpers/json.h"
#include "core/helpers/number_format.h"
#include "core/init/di/locator.h"
#include "core/init/routes/app_router.h"
#include "core/init/utils/auth_utils.h"
#include "core/init/utils/local_preferences.h"
#include "core/init/utils/memory_secure_store.h"
#include "core/init/utils/secure_storage.h"
#include "core/localization/lang.h"
#include "core/network/api_client.h"
#include "core/theme/theme.h"
#include "features/app/viewmodel/app_store.h"
#include "features/order/viewmodel/order_store.h"
#include "features/product/viewmodel/product_store.h"
#include "features/product_categories/viewmodel/product_category_store.h"
#include "features/table_categories/viewmodel/table_category_store.h"
#include "features/takeaway/viewmodel/takeaway_cart_store.h"
#include "core/init/routes/dialog_host.h"
#include "support/scripted_server.h"
#include "support/store_driving.h"
#include "support/test_clock.h"
#include "support/test_environment.h"

#include <QSignalSpy>
#include <QSysInfo>
#include <QTcpServer>
#include <QTest>
#include <QUuid>

namespace {

// One recorded change: ms is the distance from the clock reading taken before initAuth began, and
// what is "step " or "message " followed by the name the store gives it. An ms of -1 marks a run
// that did not end.
struct Moment {
    qint64 ms;
    QString what;
};

// The default token is the one a plain login is checked for. A test that must tell two logins
// apart passes its own, such as "tok-again" or "tok-supervisor".
QByteArray loginAnswer(const char *token = "tok-waiter")
{
    Json answer = {{"AccessToken", token},
                   {"FullName", "Μαρία Κωνσταντίνου"},
                   {"BranchName", "Pellory Demo Taverna"},
                   {"UserRights", Json::array({"ShowRevenueByUser", "DeleteSentLines"})}};
    return QByteArray::fromStdString(answer.dump());
}

// Branch data with a "User" group holding `settings`, and the three languages.
Json initialData(const Json &settings)
{
    // "Printing" stands first, so the "User" group has to be found by its category and not by its
    // position. Language ids are numbers here but strings in the settings and the store, and "EL"
    // is in capitals where the tests expect "el" back, so both have to be converted on the way.
    return {{"BranchSettings", Json::array({{{"SettingCategory", "Printing"}, {"Settings", Json::array()}},
                                             {{"SettingCategory", "User"}, {"Settings", settings}}})},
            {"Languages", Json::array({{{"Key", "en"}, {"Value", 1}}, {{"Key", "EL"}, {"Value", 2}}, {{"Key", "es"}, {"Value", 3}}})}};
}

Json setting(const char *key, const Json &value) { return {{"Key", key}, {"Value", value}, {"SettingCategory", "User"}}; }

} // namespace

// Each test writes the state it needs straight into the stores, scripts the replies of a local
// server, runs one store action to its end and then checks the store, the stored settings, the
// router and the requests the server recorded. Replies come either from a handler that answers by
// path or from a queue used up in request order. init() gives every test empty settings and new
// stores. The slots depend on their order in one place: the fresh device test must stay first.
class TestAppStart : public QObject {
    Q_OBJECT

    TestEnvironment env;
    // One server listens for the whole run. Its handler and recorded requests would carry over
    // from test to test, so init() clears both.
    ScriptedServer server;

    // Looked up on each call instead of being kept in a member, because init() replaces the stores
    // and a kept reference would belong to the previous test.
    AppViewModel &app() { return Locator::get<AppViewModel>(); }

    // Runs an event loop until the coroutine has finished, so replies and timers are served while
    // the test itself stays an ordinary function. Actions that the task merely starts may still be
    // running when this returns.
    template <class T>
    static T wait(QCoro::Task<T> &&task)
    {
        return QCoro::waitFor(std::move(task));
    }
    // Overload for tasks without a result; being no template, it is preferred for QCoro::Task<>.
    static void wait(QCoro::Task<> &&task) { QCoro::waitFor(std::move(task)); }

    // Answers each endpoint of the login by path; `answers` overrides them.
    void answerLogin(QMap<QByteArray, ScriptedResponse> answers = {})
    {
        // Each insert writes back the caller's entry if there is one and the default otherwise.
        // With only "/User/GetUserCapabilities" given as a 500, for example, the PIN is still
        // accepted and /Initialize still delivers the branch data.
        answers.insert("/User/loginWithPin", answers.value("/User/loginWithPin", ScriptedResponse::json(200, loginAnswer())));
        // The two capabilities differ by default, so a mix-up of the two flags would show.
        answers.insert("/User/GetUserCapabilities", answers.value("/User/GetUserCapabilities",
                                                                  ScriptedResponse::json(200, QByteArray(R"({"EndOfShift":true,"CashierDeposit":false})"))));
        // The language setting "2" points at the entry "EL" with the value 2 in initialData(),
        // which makes Greek the branch's language.
        answers.insert("/Initialize", answers.value("/Initialize",
                                                    ScriptedResponse::json(200, initialData(Json::array({setting("Language", "2"),
                                                                                                         setting("TimeLimitForManualCardPayment", "45")})))));
        // The map is captured by copy because the handler is called long after this function has
        // returned. Every path without an entry gets an empty array with status 200, which serves
        // the catalogue requests that follow a login.
        server.setHandler([answers](const RecordedRequest &request) {
            return answers.value(request.path, ScriptedResponse::json(200, QByteArray("[]")));
        });
    }

    // The paths in the order in which the server recorded them, for checking both the sequence and
    // the absence of a request.
    QList<QByteArray> requestPaths() const
    {
        QList<QByteArray> paths;
        for (const auto &request : server.requests())
            paths.append(request.path);
        return paths;
    }

    // Gives an address on which nothing listens: port 0 lets the system pick a free port, and
    // closing the listener again means that a connection to it is refused.
    static QString unreachableUrl()
    {
        QTcpServer closed;
        closed.listen(QHostAddress::LocalHost, 0);
        // Has to be read before close(), since a server that is not listening reports port 0.
        const quint16 port = closed.serverPort();
        closed.close();
        return QStringLiteral("http://127.0.0.1:%1").arg(port);
    }

    // Runs initAuth on the stores' clock, moved on only by the waits the start path makes, and
    // records when (in milliseconds on that clock) each step and message was set.
    QList<Moment> initAuthTimeline()
    {
        // Set up before the start time is read, so that both ends of every measured span come from
        // the same clock.
        TestClock clock;
        const QDateTime start = app_clock::now();
        QList<Moment> moments;
        // Context object for the two connections. It is destroyed before the list and the start
        // time that the lambdas refer to, so no later signal can reach them after the return.
        QObject watch;
        QObject::connect(&app(), &AppViewModel::stepChanged, &watch,
                         [&] { moments.append({start.msecsTo(app_clock::now()), QStringLiteral("step ") + app().stepName()}); });
        QObject::connect(&app(), &AppViewModel::stepMessageChanged, &watch,
                         [&] { moments.append({start.msecsTo(app_clock::now()), QStringLiteral("message ") + app().stepMessageName()}); });
        // Started after the connections are made: a QCoro task runs at once up to its first
        // suspension, so the first step can be set before this call returns.
        QCoro::Task<> run = app().initAuth();
        // A run that does not end leaves a readable entry in the list, so the comparison in the
        // test fails and prints it.
        if (!store_driving::driveToEnd(run, clock))
            moments.append({-1, QStringLiteral("initAuth did not end")});
        return moments;
    }

    // The names without the times. Tests compare this list first; a failed QCOMPARE leaves the
    // test function, so moments[1] or moments[2] is read only when the list has the expected
    // length.
    static QStringList whats(const QList<Moment> &moments)
    {
        QStringList list;
        for (const auto &m : moments)
            list.append(m.what);
        return list;
    }

private slots:
    // Listening has to begin before a test asks for baseUrl().
    void initTestCase() { QVERIFY(server.listen()); }

    // The tests store an address, a theme, a language, a mode and preferences. The settings and
    // the secure entries are therefore emptied together with the stores, or one test's values
    // would be read by the next one's start.
    void init()
    {
        env.clearSettings();
        env.secureStore().entries.clear();
        StoreRegistry::resetForTesting();
        AppRouter::resetForTesting();
        // Removes the answers by path that answerLogin() or a test's own handler left behind.
        server.setHandler({});
        server.clearRequests();
    }

    // What an action started without waiting (the catalogue load after a login, the order
    // reload after a permission) ends before the stores are replaced.
    void cleanup()
    {
        // Asks all six stores, since a login or a permission started on the application store sets
        // off work in the others. QTRY_VERIFY evaluates it again and again while events are
        // processed, for at most five seconds.
        const auto idle = [] {
            return Locator::get<AppViewModel>().runningActions().isEmpty()
                && Locator::get<ProductCategoryViewModel>().runningActions().isEmpty()
                && Locator::get<ProductViewModel>().runningActions().isEmpty()
                && Locator::get<OrderViewModel>().runningActions().isEmpty()
                && Locator::get<TakeawayCart>().runningActions().isEmpty()
                && Locator::get<TableCategoryViewModel>().runningActions().isEmpty();
        };
        QTRY_VERIFY_WITH_TIMEOUT(idle(), 5000);
        // The loaded texts are not part of the stores, so replacing those does not reset them.
        // Without this line the Greek of languageSwitches would remain, and a check for "Invalid
        // pin code" would depend on which test ran before.
        Lang::load(LangLocale{QStringLiteral("en")});
    }

    // Must stay the first test slot. Qt Test runs the slots in the order of their declaration, and
    // cleanup() loads English after each one, so the empty locale name checked below exists only
    // here.
    void initAuthOnAFreshDevice()
    {
        // Found on the first session: a terminal whose own settings write money "63.10€" showed it
        // so until a language was chosen, "€63.10" afterwards. Nothing is loaded before this test.
        QVERIFY(Lang::localeName().isEmpty());
        // German formatting puts a comma in the number and the sign behind it, so "€63.10" can
        // only come from a format that initAuth has set.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QList<Moment> moments = initAuthTimeline();
        QCOMPARE(string_helper::formatCurrency(63.1), QStringLiteral("€63.10"));
        // With no address stored, the start path looks for one and then asks for it.
        QCOMPARE(whats(moments), (QStringList{"step apiUrl", "step setApiUrl"}));
        // At once, then after the start path's one second.
        QCOMPARE(moments[0].ms, 0);
        QCOMPARE(moments[1].ms, 1000);

        QVERIFY(!app().apiUrl());
        QVERIFY(!app().stepMessage());
        QVERIFY(!app().version().isEmpty());
        QCOMPARE(app().deviceName().value_or(QString()), QSysInfo::machineHostName());
        const QString deviceId = app().deviceId().value_or(QString());
        // Also checks the form of the id: text that is no UUID parses to a null one, whose version
        // is not Random. The next line shows that the new id was stored as well, so that a later
        // start can find it again.
        QCOMPARE(QUuid::fromString(deviceId).version(), QUuid::Random);
        QCOMPARE(auth_utils::getDeviceId().value_or(QString()), deviceId);
        QCOMPARE(app().appSettings(), (AppSettingsModel{true, true, true, true}));
        QVERIFY(!app().isDark());
        QVERIFY(!app().defaultLanguage());
        QCOMPARE(server.requests().size(), 0);
    }

    void initAuthWithStoredSettings()
    {
        // What an earlier session would have left behind. The language code is stored in capitals
        // and expected back as "el" in the locale name.
        auth_utils::setApiUrl(server.baseUrl());
        auth_utils::setDeviceId(QStringLiteral("dev-1"));
        auth_utils::setLang(QStringLiteral("EL"), QStringLiteral("2"));
        auth_utils::setTheme(QStringLiteral("dark"));

        const QList<Moment> moments = initAuthTimeline();
        QCOMPARE(whats(moments), (QStringList{"step apiUrl", "message apiUrlValid", "step login"}));
        // The address after one second, the PIN entry half a second later.
        QCOMPARE(moments[0].ms, 0);
        QCOMPARE(moments[1].ms, 1000);
        // Counted from the beginning of the run, so it is the sum of both waits: 1000 + 500.
        QCOMPARE(moments[2].ms, 1500);

        // An address is only tested for its form: nothing reaches the back end before the PIN.
        QCOMPARE(server.requests().size(), 0);
        QCOMPARE(app().apiUrl().value_or(QString()), server.baseUrl());
        QCOMPARE(app().deviceId().value_or(QString()), QStringLiteral("dev-1"));
        QVERIFY(app().isDark());
        QVERIFY(Theme::instance().isDark());
        QCOMPARE(app().defaultLanguage()->id.value_or(QString()), QStringLiteral("2"));
        QCOMPARE(Lang::localeName(), QStringLiteral("el"));
        QCOMPARE(Lang::current().app_init(), QStringLiteral("Αρχικοποίηση εφαρμογής"));
    }

    // In the rows where the theme is followed, darkBefore is the opposite of darkAfter, so leaving
    // the flag alone cannot pass. "blue" is tried from both sides, which tells keeping the flag
    // apart from falling back to a default.
    void initAuthFollowsOnlyKnownThemes_data()
    {
        QTest::addColumn<bool>("darkBefore");
        QTest::addColumn<QString>("stored");  // "" for none
        QTest::addColumn<bool>("darkAfter");
        QTest::newRow("dark stored") << false << "dark" << true;
        QTest::newRow("light stored") << true << "light" << false;
        QTest::newRow("none stored reads light") << true << "" << false;
        QTest::newRow("unknown keeps dark") << true << "blue" << true;
        QTest::newRow("unknown keeps light") << false << "blue" << false;
    }

    void initAuthFollowsOnlyKnownThemes()
    {
        QFETCH(bool, darkBefore);
        QFETCH(QString, stored);
        QFETCH(bool, darkAfter);
        app().write_isDark(darkBefore);
        // An empty column means that nothing is stored at all, not that an empty name is stored.
        if (!stored.isEmpty())
            auth_utils::setTheme(stored);
        wait(app().initAuth());
        QCOMPARE(app().isDark(), darkAfter);
    }

    void validateApiUrl_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("https") << "https://demo.pellory.example" << true;
        QTest::newRow("scheme, numeric host and port") << "http://192.168.1.5:7220" << true;
        // Everything before the first colon is read as the scheme, here "localhost", with 7220 as
        // the path. The numeric address below fails in the same form because a scheme must begin
        // with a letter.
        QTest::newRow("host and port: the host reads as a scheme") << "localhost:7220" << true;
        QTest::newRow("path and query") << "https://[::1]:8443/api?x=1" << true;
        QTest::newRow("bare address with port") << "192.168.1.5:7220" << false;
        QTest::newRow("fragment") << "http://192.168.1.5:7220/#top" << false;
        // The bare "#" counts as a fragment although no text follows it, so the rule has to ask
        // whether a fragment is present and not whether it is empty.
        QTest::newRow("empty fragment") << "http://pos.local#" << false;
        QTest::newRow("empty") << "" << false;
        // The leading space makes the address invalid, because the text is judged exactly as
        // entered.
        QTest::newRow("not trimmed") << " http://pos.local" << false;
        QTest::newRow("space in host") << "http://pos local" << false;
        QTest::newRow("no scheme") << "pos.local/api" << false;
        // Port numbers end at 65535.
        QTest::newRow("port out of range") << "http://pos.local:99999" << false;
    }

    void validateApiUrl()
    {
        QFETCH(QString, address);
        QFETCH(bool, accepted);
        // Starts from the state after a refused address. An accepted one has to move the step on
        // and clear the message; a refused one has to end in this same state.
        app().write_step(AuthSteps::setApiUrl);
        app().write_stepMessage(AuthMessages::apiUrlNotValid);
        wait(app().validateApiUrl(address));
        if (accepted) {
            QCOMPARE(app().stepName(), QStringLiteral("login"));
            QVERIFY(!app().stepMessage());
            QCOMPARE(app().apiUrl().value_or(QStringLiteral("<none>")), address);
            QCOMPARE(auth_utils::getApiUrl().value_or(QStringLiteral("<none>")), address);
        } else {
            QCOMPARE(app().stepName(), QStringLiteral("setApiUrl"));
            QCOMPARE(app().stepMessageName(), QStringLiteral("apiUrlNotValid"));
            QVERIFY(!app().apiUrl());
            QVERIFY(!auth_utils::getApiUrl());
        }
        QCOMPARE(server.requests().size(), 0);
    }

    void loginOpensTheMainScreen()
    {
        // The address, the device data and the step are what the start path would have set.
        // Writing them directly tests the login without running initAuth.
        app().write_apiUrl(server.baseUrl());
        app().write_deviceId(QStringLiteral("dev-7"));
        app().write_deviceName(QStringLiteral("TILL-1"));
        app().write_step(AuthSteps::login);
        answerLogin();

        QSignalSpy initializing(&app(), &AppViewModel::initializeStartedChanged);
        // The first argument chooses the kind of login: "login" opens a session, while
        // "requestAccess" only fetches a supervisor's permission and leaves the session alone.
        QVERIFY(wait(app().login(QStringLiteral("login"), QStringLiteral("0420"))));

        // Only the first three paths are compared, because the catalogue load goes on after login
        // has returned and may add more requests at any moment.
        QCOMPARE(requestPaths().mid(0, 3), (QList<QByteArray>{"/User/loginWithPin", "/User/GetUserCapabilities", "/Initialize"}));
        // The PIN travels as a string, which keeps the leading zero of "0420".
        QCOMPARE(server.requests().first().body, QByteArray(R"({"pin":"0420","deviceName":"TILL-1","deviceId":"dev-7"})"));
        // The second request already carries the token from the first reply, so the token must be
        // in the store before the capabilities are asked for.
        QCOMPARE(server.requests().at(1).header("Authorization"), QByteArray("Bearer tok-waiter"));

        QVERIFY(app().isAuth());
        QCOMPARE(app().token().value_or(QString()), QStringLiteral("tok-waiter"));
        QCOMPARE(app().userRights(), (QStringList{"ShowRevenueByUser", "DeleteSentLines"}));
        QCOMPARE(app().fullName(), QStringLiteral("Μαρία Κωνσταντίνου"));
        QCOMPARE(app().branchName(), QStringLiteral("Pellory Demo Taverna"));
        QCOMPARE(app().stepMessageName(), QStringLiteral("loginValid"));
        QVERIFY(app().showEndOfShift());
        QVERIFY(!app().showCashierDeposit());
        QVERIFY(app().initialData());
        // The setting arrives as the string "45" and is held as a number.
        QCOMPARE(app().cardPaymentTimeLimit(), std::optional(45));
        // The branch's language decides the requests' language at once (the texts at next start).
        QCOMPARE(app().defaultLanguage()->code.value_or(QString()), QStringLiteral("el"));
        QCOMPARE(auth_utils::getLang().id.value_or(QString()), QStringLiteral("2"));
        QCOMPARE(app().preferences(), SecureStorage::defaultPreferences());
        QCOMPARE(app().activeNavItems().value_or(QList<int>()), (QList<int>{0, 1, 6, 7, 8, 9}));
        QVERIFY(app().proceedToApp() && app().hasApiUrl());
        // No default mode stored ("dineIne"): the catalogue in takeaway mode.
        QCOMPARE(app().mode(), QStringLiteral("Takeaway"));
        QCOMPARE(app().breadcrumbs(), QStringList{"Takeaway"});
        QCOMPARE(app().selectedIndex(), 1);
        QCOMPARE(AppRouter::instance().stackPaths(), (QStringList{"/", "/app"}));
        // Two changes, on and off again; the next line confirms that it ended off.
        QCOMPARE(initializing.count(), 2);
        QVERIFY(!app().initializeStarted() && !app().appIsLoading() && !app().isLoading());

        // The token lives in memory only.
        auto settings = local_preferences::open();
        // Goes through every stored key instead of a known one, so the token would be found under
        // whatever name it was written. The key is printed on failure.
        for (const QString &key : settings->allKeys())
            QVERIFY2(!settings->value(key).toString().contains(QStringLiteral("tok-waiter")), qPrintable(key));
        QVERIFY(!app().toString().contains(QStringLiteral("tok-waiter")));
    }

    void loginStartsInTheStoredMode()
    {
        // Stored before the login, which reads it to choose the opening page: "dineIn" gives index
        // 0, whereas the test above ends at index 1 with nothing stored.
        SecureStorage().setDefaultMode(QStringLiteral("dineIn"));
        app().write_apiUrl(server.baseUrl());
        answerLogin();
        QVERIFY(wait(app().login(QStringLiteral("login"), QStringLiteral("1111"))));
        QCOMPARE(app().mode(), QStringLiteral("dineIn"));
        QCOMPARE(app().breadcrumbs(), QStringList{"dineIn"});
        QCOMPARE(app().selectedIndex(), 0);
    }

    void loginFails_data()
    {
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("authError");  // a part of it for the refused port
        QTest::newRow("401 with ErrorCode") << true << 401 << QByteArray(R"({"ErrorCode":"WrongPin"})") << "Invalid pin code";
        QTest::newRow("404 without ErrorCode") << true << 404 << QByteArray("{}") << "Invalid pin code";
        // A reply with status 200 is still a failed login when it brings no token.
        QTest::newRow("no AccessToken") << true << 200 << QByteArray(R"({"FullName":"X"})") << "no access token";
        // The status and the body are not used in this row, since no reply is queued for an
        // address the server does not own.
        QTest::newRow("refused port") << false << 0 << QByteArray() << "cannot be reached";
    }

    void loginFails()
    {
        QFETCH(bool, reachable);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, authError);
        app().write_apiUrl(reachable ? server.baseUrl() : unreachableUrl());
        // Both values are left over from before: the old error has to be replaced by the new one,
        // and the old login must not survive the failed attempt.
        app().write_authError(QStringLiteral("earlier"));
        app().write_isAuth(true);  // a previous login of this run
        if (reachable)
            server.enqueue(ScriptedResponse::json(status, body));

        QVERIFY(!wait(app().login(QStringLiteral("login"), QStringLiteral("1234"))));
        QVERIFY(!app().isAuth());
        // The step message is the same for every cause; only authError tells a wrong PIN from a
        // missing token or an unreachable back end.
        QCOMPARE(app().stepMessageName(), QStringLiteral("loginWrongPin"));
        const QString shown = app().authError().value_or(QString());
        QVERIFY2(shown.contains(authError, Qt::CaseInsensitive), qPrintable(shown));
        QVERIFY(!app().token());
        QVERIFY(!app().isLoading() && !app().appIsLoading() && !app().initializeStarted());
        QCOMPARE(AppRouter::instance().stackPaths(), QStringList{"/"});
        // One request means that the login stopped after the PIN and asked for neither
        // capabilities nor branch data.
        QCOMPARE(server.requests().size(), reachable ? 1 : 0);
    }

    // A new user does not inherit the shift tools of the last one.
    void shiftToolsAreResetForEachLogin()
    {
        app().write_apiUrl(server.baseUrl());
        // Both tools are switched on, unlike in the default answer, so that the second login has
        // two flags to reset.
        answerLogin({{"/User/GetUserCapabilities", ScriptedResponse::json(200, QByteArray(R"({"EndOfShift":true,"CashierDeposit":true})"))}});
        QVERIFY(wait(app().login(QStringLiteral("login"), QStringLiteral("1111"))));
        QVERIFY(app().showEndOfShift() && app().showCashierDeposit());

        // Failing to fetch the capabilities does not fail the login. The flags must then read
        // false and not keep what the first user had.
        answerLogin({{"/User/GetUserCapabilities", ScriptedResponse::json(500, QByteArray("{}"))}});
        QVERIFY(wait(app().login(QStringLiteral("login"), QStringLiteral("2222"))));
        QVERIFY(!app().showEndOfShift() && !app().showCashierDeposit());
    }

    // A 401 after login ends the session on the main screen; a PIN (a wrong one first) takes it up
    // where it was, with the table's unsent lines and the cart. A 401 under an earlier login, or
    // to the PIN login itself, ends nothing.
    void anEndedSessionIsTakenUpWhereItWas()
    {
        app().write_apiUrl(server.baseUrl());
        answerLogin();
        QVERIFY(wait(app().login(QStringLiteral("login"), QStringLiteral("1111"))));
        // Neither value is one that a new login would choose here, which would be "Takeaway" and
        // index 1. Finding them unchanged later proves that the session was resumed and not opened
        // afresh.
        app().write_mode(QStringLiteral("dineIn"));
        app().write_selectedIndex(2);
        auto &orders = Locator::get<OrderViewModel>();
        OrderModel local = *OrderModel::fromJson(Json{{"DineInData", {{"TableId", "t-6"}}},
                                                     {"OrderProducts", Json::array({{{"CartId", "c-1"}, {"OrderProductStatus", 0}}})}});
        orders.write_currentOrders({local});
        orders.write_currentTakeawayOrders({*OrderModel::fromJson(Json{{"OrderOrigin", 1}})});
        const QStringList routes = AppRouter::instance().stackPaths();

        // The current token is "tok-waiter", so a refusal that names another one is ignored.
        // Otherwise a late reply to an earlier login's request would end the present session.
        app().loginRefused(QStringLiteral("tok-earlier"));
        QVERIFY(!app().sessionEnded());
        // From here on every path answers 401, the PIN login included.
        server.setHandler([](const RecordedRequest &) { return ScriptedResponse::json(401, QByteArray(R"({"ErrorCode":"Unauthorized"})")); });
        QVERIFY(!wait(apiClient(QStringLiteral("GET"), QStringLiteral("Table/GetAllTableCategories"))).succeeded());
        QVERIFY(app().sessionEnded());
        QVERIFY(!app().token());
        // Only the token is dropped. isAuth stays true, which is what separates an ended session
        // from being logged out.
        QVERIFY(app().isAuth());

        // A wrong PIN: asked again, nothing else changes.
        QVERIFY(!wait(app().login(QStringLiteral("login"), QStringLiteral("0000"))));
        // Differs from loginFails, where a wrong PIN clears isAuth: while an ended session waits
        // to be taken up, it is kept.
        QVERIFY(app().sessionEnded() && app().isAuth());
        QCOMPARE(app().authError().value_or(QString()), Lang::current().wrong_pin());

        // Leaves only the requests of the second login in the record, so the search for
        // "/Initialize" at the end cannot find the one from the first.
        server.clearRequests();
        answerLogin({{"/User/loginWithPin", ScriptedResponse::json(200, loginAnswer("tok-again"))}});
        QVERIFY(wait(app().login(QStringLiteral("login"), QStringLiteral("1111"))));
        QVERIFY(!app().sessionEnded());
        QCOMPARE(app().token(), QStringLiteral("tok-again"));
        QCOMPARE(app().selectedIndex(), 2);
        QCOMPARE(app().mode(), QStringLiteral("dineIn"));
        QCOMPARE(AppRouter::instance().stackPaths(), routes);
        QCOMPARE(orders.currentOrders(), std::vector<OrderModel>{local});
        QCOMPARE(orders.currentTakeawayOrders().size(), 1u);
        // The branch data stays as it was loaded.
        QVERIFY(!requestPaths().contains("/Initialize"));
    }

    // A supervisor's PIN on the order screen: the waiter stays logged in as they were.
    void supervisorPermission()
    {
        app().write_apiUrl(server.baseUrl());
        app().write_isAuth(true);
        app().write_token(QStringLiteral("tok-waiter"));
        app().write_fullName(QStringLiteral("Waiter"));
        app().write_selectedIndex(2);
        auto &orders = Locator::get<OrderViewModel>();
        // The access type says what the permission is for. With "removeItem" the pending order is
        // sent once the PIN is accepted; an empty order is enough, as only the path and the token
        // of the request are checked.
        orders.write_accessType(QStringLiteral("removeItem"));
        orders.write_pendingOrder(OrderModel{});

        server.enqueue(ScriptedResponse::json(404, QByteArray(R"({"ErrorCode":"WrongPin"})")));
        QVERIFY(!wait(app().login(QStringLiteral("requestAccess"), QStringLiteral("0000"))));
        // A refused supervisor PIN leaves the waiter's login as it was.
        QVERIFY(app().isAuth());
        QCOMPARE(app().stepMessageName(), QStringLiteral("loginWrongPin"));
        QCOMPARE(app().authError().value_or(QString()), QStringLiteral("Invalid pin code"));
        QVERIFY(!app().permissionToken());

        // The indices below count from the supervisor's accepted PIN: 0 is the login, 1 the order.
        server.clearRequests();
        server.enqueue(ScriptedResponse::json(200, loginAnswer("tok-supervisor")));
        QVERIFY(wait(app().login(QStringLiteral("requestAccess"), QStringLiteral("9999"))));
        QCOMPARE(app().permissionToken().value_or(QString()), QStringLiteral("tok-supervisor"));
        // The pending order goes out with the supervisor's token in place of the waiter's.
        QVERIFY(server.waitForRequests(2));
        QCOMPARE(server.requests().at(1).path, QByteArray("/DineIn/Order"));
        QCOMPARE(server.requests().at(1).header("Authorization"), QByteArray("Bearer tok-supervisor"));
        QVERIFY(app().isAuth());
        // The supervisor's token went into permissionToken alone; the waiter's token, name and
        // page are untouched.
        QCOMPARE(app().token().value_or(QString()), QStringLiteral("tok-waiter"));
        QCOMPARE(app().fullName(), QStringLiteral("Waiter"));
        QCOMPARE(app().selectedIndex(), 2);
        QVERIFY(!app().authError());
        QCOMPARE(AppRouter::instance().stackPaths(), QStringList{"/"});
        QVERIFY(!app().isLoading() && !app().appIsLoading());
    }

    void supervisorPermissionToCopyALineOnALargeScreen()
    {
        app().write_apiUrl(server.baseUrl());
        auto &orders = Locator::get<OrderViewModel>();
        orders.write_accessType(QStringLiteral("copyItem"));
        orders.write_needAccess(true);
        orders.write_productToCopy(QStringLiteral("p-12"));
        orders.write_cartIdToCopy(QStringLiteral("cart-3"));
        // Created before the login, because a spy records only what is emitted after it exists.
        QSignalSpy sheets(&DialogHost::instance(), &DialogHost::bottomSheetRequested);

        // Queued replies are handed out in the order of the requests: first the PIN, then the
        // product.
        server.enqueue(ScriptedResponse::json(200, loginAnswer("tok-supervisor")));
        server.enqueue(ScriptedResponse::json(200, QByteArray(R"({"Id":"p-12"})")));
        QVERIFY(wait(app().login(QStringLiteral("requestAccess"), QStringLiteral("9999"))));
        // The sheet shows the line the product store holds: the product is loaded first.
        QCOMPARE(server.requests().at(1).path, QByteArray("/Product/GetById"));
        // The sheet may be requested only after login has returned, hence the repeated check. Of
        // the signal's arguments, 0 is the number that identifies the sheet, 1 the view and 2 its
        // properties.
        QTRY_COMPARE(sheets.count(), 1);
        QCOMPARE(sheets.first().at(1).toString(), QStringLiteral("ProductView"));
        const QVariantMap properties = sheets.first().at(2).toMap();
        QCOMPARE(properties.value("id").toString(), QStringLiteral("p-12"));
        QCOMPARE(properties.value("mode").toString(), QStringLiteral("edit"));
        QCOMPARE(properties.value("cartId").toString(), QStringLiteral("cart-3"));
        QVERIFY(!orders.needAccess());
        QVERIFY(orders.isNavigate().has_value());
        // Hands the sheet's number back to report it closed. DialogHost is a single instance that
        // init() does not reset, so an open sheet would last into the following tests.
        DialogHost::instance().reportSheetClosed(sheets.first().at(0).toInt());
    }

    void supervisorPermissionToCopyALineOnAMobileScreen()
    {
        app().write_apiUrl(server.baseUrl());
        // The only difference in the setup from the large screen test. The same product, mode and
        // cart id now arrive as arguments of a "/product" page instead of as properties of a
        // sheet.
        app().setIsMobile(true);
        auto &orders = Locator::get<OrderViewModel>();
        orders.write_accessType(QStringLiteral("copyItem"));
        orders.write_needAccess(true);
        orders.write_productToCopy(QStringLiteral("p-12"));
        orders.write_cartIdToCopy(QStringLiteral("cart-3"));
        server.enqueue(ScriptedResponse::json(200, loginAnswer("tok-supervisor")));
        server.enqueue(ScriptedResponse::json(200, QByteArray(R"({"Id":"p-12"})")));

        QVERIFY(wait(app().login(QStringLiteral("requestAccess"), QStringLiteral("9999"))));
        QCOMPARE(server.requests().at(1).path, QByteArray("/Product/GetById"));
        const OpenRoute &page = AppRouter::instance().stack().last();
        QCOMPARE(page.path, QStringLiteral("/product"));
        QCOMPARE(page.arguments.value("id").toString(), QStringLiteral("p-12"));
        QCOMPARE(page.arguments.value("mode").toString(), QStringLiteral("edit"));
        QCOMPARE(page.arguments.value("cartId").toString(), QStringLiteral("cart-3"));
        QVERIFY(!orders.needAccess());
        QVERIFY(orders.isNavigate().has_value());
    }

    void cardPaymentTimeLimit_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("expected");  // -1 for none
        // The column holds the whole reply as bytes, because the last row needs a form that
        // initialData() cannot build.
        auto data = [](const Json &settings) { return QByteArray::fromStdString(initialData(settings).dump()); };
        QTest::newRow("capitals, 45") << data(Json::array({setting("TimeLimitForManualCardPayment", "45")})) << 45;
        // The key is matched without regard to case, but the group name is not: "user" in the last
        // row does not count as "User".
        QTest::newRow("lower case") << data(Json::array({setting("timelimitformanualcardpayment", "90")})) << 90;
        // A fraction is not cut down to 4. A group that is present but holds no valid limit clears
        // the earlier value.
        QTest::newRow("not a whole number") << data(Json::array({setting("TimeLimitForManualCardPayment", "4.5")})) << -1;
        QTest::newRow("not a number") << data(Json::array({setting("TimeLimitForManualCardPayment", "soon")})) << -1;
        QTest::newRow("empty") << data(Json::array({setting("TimeLimitForManualCardPayment", "")})) << -1;
        QTest::newRow("absent from the group") << data(Json::array({setting("Language", "2")})) << -1;
        // Without a usable "User" group the limit keeps its value (30 here).
        QTest::newRow("empty group keeps") << data(Json::array()) << 30;
        QTest::newRow("no group keeps") << QByteArray(R"({"BranchSettings":[{"SettingCategory":"user","Settings":[
            {"Key":"TimeLimitForManualCardPayment","Value":"60"}]}]})") << 30;
    }

    void cardPaymentTimeLimit()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, expected);
        app().write_apiUrl(server.baseUrl());
        // No row sends 30, so finding it afterwards means that the value was kept. In the last
        // row, 60 would appear if the group were matched by mistake.
        app().write_cardPaymentTimeLimit(30);
        server.enqueue(ScriptedResponse::json(200, data));
        wait(app().getInitialData());
        QVERIFY(app().initialData());
        QCOMPARE(app().cardPaymentTimeLimit().value_or(-1), expected);
        QVERIFY(!app().isLoading());
    }

    void initialDataFailureKeepsWhatWasThere()
    {
        app().write_apiUrl(server.baseUrl());
        app().write_cardPaymentTimeLimit(30);
        app().write_mode(QStringLiteral("Takeaway"));
        // The failure happens inside initialize, which must still finish: the busy flags go down
        // and the page is set, while the limit and the mode keep the values written above.
        server.enqueue(ScriptedResponse::json(503, QByteArray("{}")));
        wait(app().initialize());
        QVERIFY(!app().initialData());
        QCOMPARE(app().cardPaymentTimeLimit(), std::optional(30));
        QVERIFY(!app().defaultLanguage());
        // initialize still lands on the table plan, in the mode it found.
        QCOMPARE(app().selectedIndex(), 0);
        QCOMPARE(app().mode(), QStringLiteral("Takeaway"));
        QVERIFY(!app().isLoading() && !app().initializeStarted());
    }

    void themeSwitches()
    {
        QSignalSpy scheme(&Theme::instance(), &Theme::schemeChanged);
        app().toggleTheme();
        QVERIFY(app().isDark() && Theme::instance().isDark());
        QCOMPARE(auth_utils::getTheme(), QStringLiteral("dark"));
        app().toggleTheme();
        QVERIFY(!app().isDark() && !Theme::instance().isDark());
        QCOMPARE(auth_utils::getTheme(), QStringLiteral("light"));
        // One signal for each toggle, so the theme is not applied twice for a single switch.
        QCOMPARE(scheme.count(), 2);
        QVERIFY(!app().isLoading());
    }

    void languageSwitches()
    {
        app().write_apiUrl(server.baseUrl());
        server.enqueue(ScriptedResponse::json(200, initialData(Json::array())));
        wait(app().getInitialData());
        app().write_mode(QStringLiteral("Takeaway"));
        // A page that neither a login nor initialize opens in these tests, so a jump to a start
        // page would show.
        app().write_selectedIndex(4);

        // The id 2 is looked up in the loaded languages, giving "EL" and so the code "el". Unlike
        // the branch's language at login, the texts change at once.
        wait(app().updateAppLanguage(2));
        QCOMPARE(Lang::current().app_init(), QStringLiteral("Αρχικοποίηση εφαρμογής"));
        QCOMPARE(app().defaultLanguage()->code.value_or(QString()), QStringLiteral("el"));
        QCOMPARE(app().defaultLanguage()->id.value_or(QString()), QStringLiteral("2"));
        QCOMPARE(auth_utils::getLang().code.value_or(QString()), QStringLiteral("el"));
        QCOMPARE(auth_utils::getLang().id.value_or(QString()), QStringLiteral("2"));
        // The user stays on the page they were on; only the names are read again.
        QCOMPARE(app().selectedIndex(), 4);
        QCOMPARE(app().mode(), QStringLiteral("Takeaway"));
        QVERIFY(!app().isLoading());

        // An id that no language has changes nothing and leaves no busy state.
        wait(app().updateAppLanguage(99));
        QCOMPARE(Lang::localeName(), QStringLiteral("el"));
        QCOMPARE(app().defaultLanguage()->id.value_or(QString()), QStringLiteral("2"));
        QVERIFY(!app().isLoading());

        // The list of languages comes with the branch data. Without it even the id 3, which was
        // known a moment ago, finds nothing, and Greek stays.
        app().write_initialData(std::nullopt);
        wait(app().updateAppLanguage(3));
        QCOMPARE(Lang::localeName(), QStringLiteral("el"));
        QVERIFY(!app().isLoading());
    }

    void settingsAreStoredAndKept()
    {
        PreferencesModel preferences = SecureStorage::defaultPreferences();
        // Two fields are moved away from the defaults, so a read that falls back to the defaults
        // cannot pass.
        preferences.itemSize = 120.0;
        preferences.productIsBold = true;
        wait(app().setPreferences(preferences));
        QCOMPARE(app().preferences(), preferences);
        // Read through a new SecureStorage object, which shows that the values were written to
        // storage and not only set in the store.
        QCOMPARE(SecureStorage().getPreferences(), preferences);

        const AppSettingsModel settings{false, true, false, true};
        wait(app().setAppSettings(settings));
        QCOMPARE(app().appSettings(), settings);
        QCOMPARE(SecureStorage().getAppSettings(), settings);

        // Written past the store, so the store can learn of it only through getPreferences(). The
        // list is shorter than the default one seen after a login.
        SecureStorage().setNav({0, 6});
        wait(app().getPreferences());
        QCOMPARE(app().activeNavItems().value_or(QList<int>()), (QList<int>{0, 6}));
    }
};

// Runs the slots under a QCoreApplication, so no display is needed. The moc file is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestAppStart)
#include "tst_app_start.moc"
