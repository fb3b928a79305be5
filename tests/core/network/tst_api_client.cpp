/*
 * Runs apiClient against a local scripted server and checks both sides: the request that arrives
 * and the result, reports and ended logins that come back. The server answers from a queue or
 * through a handler, and TestEnvironment supplies the session and the reporter that the client
 * uses. Since these are shared by all tests here, init() restores the address, the token, the
 * records of earlier calls and the time-out before every test and data row. Transport failures,
 * status codes, headers, addresses, body text, resending and redirects are covered in turn.
 */
#include "core/helpers/json.h"
#include "core/network/api_client.h"
#include "core/network/network_access.h"
#include "core/network/path_segment.h"
#include "support/scripted_server.h"
#include "support/test_environment.h"

#include <QCoroTask>
#include <QTcpServer>
#include <QTest>

class TestApiClient : public QObject {
    Q_OBJECT

private:
    TestEnvironment env;
    ScriptedServer server;

    // Returns only once the call has finished, so reports, refused logins and recorded requests
    // can be checked straight afterwards. Tests that need two calls at once use apiClient
    // directly.
    ClientResponseModel call(QString method, QString path, std::optional<Json> data = std::nullopt,
                             std::optional<int> langId = std::nullopt, std::optional<QString> accessToken = std::nullopt)
    {
        return QCoro::waitFor(apiClient(method, path, std::move(data), langId, std::move(accessToken)));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(server.listen());
        env.installApiContext();
    }

    // Qt Test runs this before each test function and again before each data row. It does not
    // remove a handler set on the server, so tests that set one take it off again with
    // setHandler(nullptr).
    void init()
    {
        env.session.url = server.baseUrl();
        env.session.token = QStringLiteral("login-token");
        env.reporter.reports.clear();
        env.session.refusedLogins.clear();
        server.clearRequests();
        // Tests about time-outs set a shorter limit themselves; this call undoes that for the test
        // that follows.
        network_access::setTransferTimeoutMs(60'000);
    }

    void noAddressSendsNothing()
    {
        env.session.url.reset();
        const auto result = call("get", "Initialize");
        QCOMPARE(result.error.value_or(QString()), QStringLiteral("no api"));
        // No status at all, unlike the 0 of a refused connection: the call ended before any
        // request was made, and so it is not reported either.
        QVERIFY(!result.statusCode);
        QVERIFY(!result.data);
        QVERIFY(!result.errorMessage);
        QVERIFY(server.requests().isEmpty());
        QVERIFY(env.reporter.reports.isEmpty());
    }

    // Texts use "" and "-" as markers because a column cannot hold an absent value. For
    // errorMessage the two differ: "" is a message that is there but empty, "-" is no message.
    void statusMapping_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QString>("error");  // "" for success
        QTest::addColumn<int>("statusCode");
        QTest::addColumn<QString>("errorMessage");  // "-" for absent
        QTest::addColumn<QString>("reported");      // "-" for no report

        QTest::newRow("200") << 200 << QByteArray(R"({"Id":"1"})") << QByteArray("application/json") << "" << 200 << "-" << "-";
        // A 204 is handed on as 200, so callers have one success code to test for.
        QTest::newRow("204") << 204 << QByteArray() << QByteArray() << "" << 200 << "-" << "-";
        // Being in the 2xx range is not enough. This failure also differs from the 400 and 500
        // rows in having no error message and no report.
        QTest::newRow("201 is a failure") << 201 << QByteArray("{}") << QByteArray("application/json") << "201" << 201 << "-" << "-";
        QTest::newRow("500 with ErrorCode") << 500 << QByteArray(R"({"ErrorCode":"TableLocked"})")
                                            << QByteArray("application/json") << "500" << 500 << "TableLocked" << "500";
        // The code is found in a text body as well, so for failures the content type does not
        // decide whether the body is searched.
        QTest::newRow("500 ErrorCode in a text body") << 500 << QByteArray(R"({"ErrorCode":"Busy"})")
                                                      << QByteArray("text/plain") << "500" << 500 << "Busy" << "500";
        QTest::newRow("500 HTML page") << 500 << QByteArray("<html>oops</html>") << QByteArray("text/html") << "500" << 500 << "" << "500";
        QTest::newRow("500 empty") << 500 << QByteArray() << QByteArray() << "500" << 500 << "" << "500";
        // A code of the wrong type is treated like a body without one: the message is empty, and 7
        // is not turned into text.
        QTest::newRow("400 ErrorCode not a text") << 400 << QByteArray(R"({"ErrorCode":7})")
                                                  << QByteArray("application/json") << "400" << 400 << "" << "400";
    }

    void statusMapping()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, contentType);
        QFETCH(QString, error);
        QFETCH(int, statusCode);
        QFETCH(QString, errorMessage);
        QFETCH(QString, reported);

        // A row without a content type sends an empty answer, so its body column is not used.
        ScriptedResponse response = contentType.isEmpty() ? ScriptedResponse::empty(status)
                                                          : ScriptedResponse::text(status, body, contentType);
        server.enqueue(response);
        const auto result = call("GET", "Some/Path");

        QCOMPARE(result.error.value_or(QString()), error);
        QCOMPARE(result.statusCode.value_or(-1), statusCode);
        QCOMPARE(result.errorMessage.value_or(QStringLiteral("-")), errorMessage);
        // Data is present exactly when there is no error, even for a 204 whose body is empty.
        QCOMPARE(result.data.has_value(), error.isEmpty());
        if (reported == QLatin1String("-"))
            QVERIFY(env.reporter.reports.isEmpty());
        else
            QCOMPARE(env.reporter.reports, (QList<QPair<QString, QString>>{{"Some/Path", reported}}));
    }

    void bodyDecoding()
    {
        // The type is not plain application/json, yet the body is parsed: types ending in +json
        // count as JSON too.
        server.enqueue(ScriptedResponse::text(200, R"([1,2.5,"x"])", "application/problem+json"));
        QVERIFY(call("GET", "a").body() == Json::parse(R"([1,2.5,"x"])"));

        // The byte FF is not valid UTF-8 and comes back as U+FFFD, whose UTF-8 bytes are EF BF BD;
        // the rest of the text is kept.
        server.enqueue(ScriptedResponse::text(200, "plain \xff words", "text/plain"));
        QVERIFY(call("GET", "a").body() == Json("plain \xef\xbf\xbd words"));

        // An empty body is no valid JSON, but under a 200 it is still a success and reads as null.
        server.enqueue(ScriptedResponse::text(200, "", "application/json"));
        const auto empty = call("GET", "a");
        QVERIFY(empty.succeeded());
        QVERIFY(empty.body().is_null());
    }

    void wrongPinIsReportedBeforeTheResultReturns()
    {
        server.enqueue(ScriptedResponse::json(404, QByteArray(R"({"ErrorCode":"UserNotFound"})")));
        const auto result = call("post", "User/loginWithPin", Json{{"pin", "1234"}});
        QCOMPARE(result.statusCode.value_or(-1), 404);
        // No event loop runs between the return of the call and this check, so a report sent later
        // would not be seen. The report holds the path and the status, and nothing of the body
        // with the pin.
        QCOMPARE(env.reporter.reports, (QList<QPair<QString, QString>>{{"User/loginWithPin", "404"}}));
    }

    void refusedConnection()
    {
        // Listening on port 0 lets the system pick a free port. Closing the server again leaves an
        // address where nothing listens, so the connection is refused.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        const quint16 port = closed.serverPort();
        closed.close();
        env.session.url = QStringLiteral("http://127.0.0.1:%1").arg(port);

        const auto result = call("GET", "Initialize");
        QCOMPARE(result.statusCode.value_or(-1), 0);
        // Nothing reached the back end: said as such, never as Qt's own message.
        QCOMPARE(result.error, transport_error::notConnected);
        // No connection was made, so the request cannot have taken effect and may be repeated.
        // Compare the closed connection and the time-out below, where the outcome is unknown.
        QVERIFY(result.certainlyNotApplied() && !result.outcomeUnknown());
        QVERIFY(!result.errorMessage);
        QCOMPARE(env.reporter.reports, (QList<QPair<QString, QString>>{{"Initialize", "unknown"}}));
    }

    void unresolvableHost()
    {
        // The top-level domain "invalid" is reserved and does not resolve, so the lookup fails on
        // any network.
        env.session.url = QStringLiteral("http://pellory-backend.invalid");
        const auto result = call("GET", "Initialize");
        QCOMPARE(result.error.value_or(QString()), QStringLiteral("Failed host lookup. Connection error"));
        // A failed lookup carries this code and a text of its own, not the 0 of the other
        // transport failures tested here; in the report it is still "unknown".
        QCOMPARE(result.statusCode.value_or(-1), 10022);
        QCOMPARE(env.reporter.reports, (QList<QPair<QString, QString>>{{"Initialize", "unknown"}}));
    }

    void connectionClosedWithoutAnswer()
    {
        // Qt sends a request again once when a kept-alive connection closes, so close every time.
        server.setHandler([](const RecordedRequest &) { return ScriptedResponse::closeConnection(); });
        const auto result = call("GET", "Initialize");
        server.setHandler(nullptr);
        QCOMPARE(result.statusCode.value_or(-1), 0);
        QCOMPARE(result.error, transport_error::connectionLost);
        // The server had the request before it closed the connection, so the client cannot tell
        // whether it was carried out.
        QVERIFY(result.outcomeUnknown());
    }

    void silentBackEndTimesOut()
    {
        network_access::setTransferTimeoutMs(300);
        // The connection stays open without an answer, so only the limit of 300 ms set above can
        // end the call.
        server.enqueue(ScriptedResponse::silence());
        const auto result = call("GET", "Initialize");
        QCOMPARE(result.statusCode.value_or(-1), 0);
        QCOMPARE(result.error, transport_error::timedOut);
        QVERIFY(result.outcomeUnknown());
        QCOMPARE(env.reporter.reports.size(), 1);
    }

    // The ordinary time-out is the build's (15 s unless set otherwise); a terminal's follow-up
    // has a longer one of its own, which tests shorten apart.
    void transferLimits()
    {
        // init() has just set the limit to 60 s, so the built-in values have to be restored before
        // they can be compared.
        network_access::resetTransferTimeouts();
        QCOMPARE(network_access::transferTimeoutMs(), PELLORY_REQUEST_TIMEOUT_MS);
        QCOMPARE(network_access::transferTimeoutMs(network_access::TransferLimit::terminalFollowUp),
                 PELLORY_TERMINAL_REQUEST_TIMEOUT_MS);
        // Shortens the ordinary limit only. The answer below comes after 900 ms, three times this
        // limit, so the call can succeed only under the follow-up's own.
        network_access::setTransferTimeoutMs(300);
        // Later than the ordinary time-out: only the follow-up's own limit lets it through.
        ScriptedResponse late = ScriptedResponse::json(200, QByteArray("{}"));
        late.delayMs = 900;
        server.enqueue(late);
        const auto followUp = QCoro::waitFor(apiClient(QStringLiteral("POST"), QStringLiteral("Payment/CardPaymentStatus"), Json::object(),
                                                       std::nullopt, std::nullopt, network_access::TransferLimit::terminalFollowUp));
        QVERIFY2(followUp.succeeded(), qPrintable(followUp.error.value_or(QString())));
        network_access::resetTransferTimeouts();
    }

    // A 401 ends the login it was made under; the PIN login's own 401 is a refused PIN, and a
    // one-call token's 401 concerns that token only.
    void unauthorizedEndsTheLogin_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("accessToken");  // "" for none
        QTest::addColumn<QStringList>("refused");
        // The refused list holds the token itself, which tells the session which login was turned
        // down.
        QTest::newRow("401 under the login") << "Table/GetAll" << 401 << "" << QStringList{"login-token"};
        // A 403 refuses one action and says nothing about the login, so the login goes on.
        QTest::newRow("403 under the login") << "Table/GetAll" << 403 << "" << QStringList{};
        QTest::newRow("401 to the PIN login") << "User/loginWithPin" << 401 << "" << QStringList{};
        QTest::newRow("401 under a one-call token") << "DineIn/Order" << 401 << "perm" << QStringList{};
    }

    void unauthorizedEndsTheLogin()
    {
        QFETCH(QString, path);
        QFETCH(int, status);
        QFETCH(QString, accessToken);
        QFETCH(QStringList, refused);
        server.enqueue(ScriptedResponse::json(status, QByteArray(R"({"ErrorCode":"Unauthorized"})")));
        const auto result = call("POST", path, Json::object(), std::nullopt,
                                 accessToken.isEmpty() ? std::nullopt : std::optional(accessToken));
        QCOMPARE(result.statusCode.value_or(-1), status);
        // Both 401 and 403 mean that the request was turned down, so in every row it is certain
        // that nothing was changed.
        QVERIFY(result.certainlyNotApplied());
        // Comparing the whole list also catches a login that is ended twice.
        QCOMPARE(env.session.refusedLogins, refused);
    }

    void authorization_data()
    {
        QTest::addColumn<QString>("loginToken");   // "" for none
        QTest::addColumn<QString>("accessToken");  // "" for none
        QTest::addColumn<QByteArray>("expected");  // "" for no header

        QTest::newRow("login token") << "abc" << "" << QByteArray("Bearer abc");
        QTest::newRow("no token at all") << "" << "" << QByteArray();
        // The one-call token takes the place of the login's for this request; the two are not
        // combined.
        QTest::newRow("access token replaces login token") << "abc" << "xyz" << QByteArray("Bearer xyz");
        QTest::newRow("access token without login") << "" << "xyz" << QByteArray("Bearer xyz");
        QTest::newRow("access token already Bearer") << "abc" << "Bearer xyz" << QByteArray("Bearer xyz");
        // The word is looked for anywhere in the token, not just at its start, so "tok Bearer" is
        // sent unchanged.
        QTest::newRow("Bearer anywhere is kept") << "abc" << "tok Bearer" << QByteArray("tok Bearer");
        // The lower-case word is not recognised, so the prefix is added and the header reads
        // "Bearer bearer xyz".
        QTest::newRow("the test is case-sensitive") << "abc" << "bearer xyz" << QByteArray("Bearer bearer xyz");
    }

    void authorization()
    {
        QFETCH(QString, loginToken);
        QFETCH(QString, accessToken);
        QFETCH(QByteArray, expected);
        // An empty column means no login at all, which is not the same as a login with an empty
        // token.
        env.session.token = loginToken.isEmpty() ? std::nullopt : std::optional(loginToken);

        server.enqueue(ScriptedResponse::json(200, QByteArray("{}")));
        call("POST", "Order/Place", Json::object(), std::nullopt,
             accessToken.isEmpty() ? std::nullopt : std::optional(accessToken));
        QCOMPARE(server.requests().size(), 1);
        const auto &request = server.requests().first();
        // Checked apart from the value, because an absent header and an empty one could look alike
        // when only the values are compared.
        QCOMPARE(request.hasHeader("Authorization"), !expected.isEmpty());
        QCOMPARE(request.header("Authorization"), expected);
        QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
    }

    // Nothing of one call's headers may reach the next: after a log-out or an app reset the next
    // call (perhaps to another back end) carries no token at all.
    void headersDoNotOutliveTheirCall()
    {
        // A handler answers as many calls as come, so the three calls below need no queued
        // answers.
        server.setHandler([](const RecordedRequest &) { return ScriptedResponse::json(200, QByteArray("{}")); });
        call("POST", "Order/Place", Json::object(), std::nullopt, QStringLiteral("supervisor"));
        call("GET", "Table/GetAll");
        // From here on there is no login. The third call would show a token left over from either
        // of the two before it.
        env.session.token.reset();
        call("POST", "User/loginWithPin", Json::object());
        server.setHandler(nullptr);

        QCOMPARE(server.requests().size(), 3);
        QCOMPARE(server.requests()[0].header("Authorization"), QByteArray("Bearer supervisor"));
        QCOMPARE(server.requests()[1].header("Authorization"), QByteArray("Bearer login-token"));
        QVERIFY(!server.requests()[2].hasHeader("Authorization"));
    }

    void concurrentCallsCarryTheirOwnHeaders()
    {
        ScriptedResponse slow = ScriptedResponse::json(200, QByteArray(R"({"n":1})"));
        // The delay keeps the first answer outstanding, so both calls are under way together and
        // the later one can finish first.
        slow.delayMs = 150;
        server.enqueue(slow);
        server.enqueue(ScriptedResponse::json(200, QByteArray(R"({"n":2})")));

        // Both calls are started before either is awaited. Waiting for the first right away would
        // run them one after the other and prove nothing about shared headers.
        auto first = apiClient("POST", "Order/Place", Json::object(), std::nullopt, QStringLiteral("one-call"));
        auto second = apiClient("GET", "Order/Get", std::nullopt, 3);
        const auto secondResult = QCoro::waitFor(std::move(second));
        const auto firstResult = QCoro::waitFor(std::move(first));
        QVERIFY(firstResult.succeeded() && secondResult.succeeded());

        QCOMPARE(server.requests().size(), 2);
        // The requests are told apart by method, not by position, since the order in which they
        // arrive is not fixed.
        for (const auto &request : server.requests()) {
            if (request.method == "POST") {
                QCOMPARE(request.header("Authorization"), QByteArray("Bearer one-call"));
                QCOMPARE(request.target, QByteArray("/Order/Place"));
            } else {
                QCOMPARE(request.header("Authorization"), QByteArray("Bearer login-token"));
                QCOMPARE(request.target, QByteArray("/Order/Get?lng=3"));
            }
        }
    }

    // The base column is appended to the server's address, so "/" gives an address that ends in a
    // slash; a langId of -1 stands for none.
    void requestLine_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("langId");  // -1 for none
        QTest::addColumn<QByteArray>("verb");
        QTest::addColumn<QByteArray>("target");

        QTest::newRow("lower-case verb") << "" << "put" << "Table/SetName" << -1 << QByteArray("PUT") << QByteArray("/Table/SetName");
        QTest::newRow("no language, no question mark") << "" << "GET" << "Initialize" << -1 << QByteArray("GET") << QByteArray("/Initialize");
        QTest::newRow("language query") << "" << "GET" << "Catalogue" << 2 << QByteArray("GET") << QByteArray("/Catalogue?lng=2");
        // The slash that ends the base and the double one inside the path both shrink to one,
        // giving /Table/GetById/7.
        QTest::newRow("double slash in path and base ending in slash")
            << "/" << "GET" << "Table/GetById//7" << -1 << QByteArray("GET") << QByteArray("/Table/GetById/7");
        // The dots are resolved before sending: a/./b/../c loses the "." and then b together with
        // its "..", which leaves /a/c.
        QTest::newRow("dot segments") << "" << "GET" << "a/./b/../c" << -1 << QByteArray("GET") << QByteArray("/a/c");
        // With its slashes written as %2F the search text has no segment that is just "..", so the
        // rule of the row above does not apply to it and the path stays under GetByText.
        QTest::newRow("encoded search text stays one segment")
            << "" << "GET" << "Customer/GetByText/" + encodePathSegment("../../User/CashierLogout") << -1 << QByteArray("GET")
            << QByteArray("/Customer/GetByText/..%2F..%2FUser%2FCashierLogout");
        // The ? becomes %3F, the # %23, the space %20, the % %25, the slash %2F and the é %C3%A9.
        // The only bare ? left is the one that starts the language query.
        QTest::newRow("encoded query and fragment characters")
            << "" << "GET" << "Customer/GetByText/" + encodePathSegment("a?b#c %d/é") << 1 << QByteArray("GET")
            << QByteArray("/Customer/GetByText/a%3Fb%23c%20%25d%2F%C3%A9?lng=1");
    }

    void requestLine()
    {
        QFETCH(QString, base);
        QFETCH(QString, method);
        QFETCH(QString, path);
        QFETCH(int, langId);
        QFETCH(QByteArray, verb);
        QFETCH(QByteArray, target);
        env.session.url = server.baseUrl() + base;

        server.enqueue(ScriptedResponse::json(200, QByteArray("{}")));
        // Only a langId of zero or more is passed on; otherwise the address must have no query at
        // all.
        call(method, path, std::nullopt, langId < 0 ? std::nullopt : std::optional(langId));
        QCOMPARE(server.requests().size(), 1);
        QCOMPARE(server.requests().first().method, verb);
        QCOMPARE(server.requests().first().target, target);
    }

    // A bare ".." typed as an argument cannot be sent as data (the URL layer decodes %2E), so the
    // call is refused rather than let it climb the path.
    void bareDotArgumentIsNeverSent()
    {
        const auto result = call("GET", "Customer/GetByText/" + encodePathSegment(".."));
        QVERIFY(result.error);
        // The refusal has the same status as a connection that was not made, and the empty request
        // list proves that it happened before sending.
        QCOMPARE(result.statusCode.value_or(-1), 0);
        QVERIFY(server.requests().isEmpty());
    }

    void bodyKeepsKeyOrderAndReals()
    {
        server.enqueue(ScriptedResponse::json(200, QByteArray("{}")));
        // The keys are added in an order that is not alphabetical, so a body sorted by key would
        // fail the comparison. It also shows that 300.0 keeps its decimal and that a null is sent,
        // not dropped.
        Json body = Json::object();
        body["pin"] = "1234";
        body["deviceName"] = "till";
        body["Amount"] = 300.0;
        body["Ids"] = nullptr;
        call("delete", "Order/Discount", body);
        QCOMPARE(server.requests().first().method, QByteArray("DELETE"));
        QCOMPARE(server.requests().first().body, QByteArray(R"({"pin":"1234","deviceName":"till","Amount":300.0,"Ids":null})"));
    }

    void aRequestWhoseConnectionClosesIsSentOnce()
    {
        // Qt would send it again on a new connection; a payment would then be made twice.
        server.enqueue(ScriptedResponse::closeConnection());
        const auto result = call("POST", "Payment/OrderPayment", Json{{"Amount", 5.0}});
        QVERIFY(result.error);
        QCOMPARE(result.statusCode, std::optional(0));
        // A second sending would come on a new connection after the call has returned, so the test
        // waits a little before it counts the requests.
        QTest::qWait(100);
        QCOMPARE(server.requests().size(), 1);
        QCOMPARE(server.requests().first().body, QByteArray(R"({"Amount":5.0})"));
    }

    void redirectsStayOnTheirOrigin()
    {
        ScriptedServer elsewhere;
        QVERIFY(elsewhere.listen());
        // This server would answer with success, so if the redirect were followed the call below
        // would have no error.
        elsewhere.setHandler([](const RecordedRequest &) { return ScriptedResponse::json(200, QByteArray("{}")); });

        // Answers by path, not from the queue: under load Qt may send an idempotent GET again on a
        // new connection, which must not take the answer meant for the redirected request.
        const QByteArray home = server.baseUrl().toUtf8();
        const QByteArray away = elsewhere.baseUrl().toUtf8();
        // The handler keeps its own copies of both addresses and plays three parts: /Old leads to
        // the same server, /Leave to the other one, and other paths get the final answer.
        server.setHandler([home, away](const RecordedRequest &request) {
            ScriptedResponse redirect = ScriptedResponse::empty(302);
            if (request.path == "/Old") {
                redirect.headers.append(qMakePair(QByteArray("Location"), home + "/Moved"));
                return redirect;
            }
            if (request.path == "/Leave") {
                redirect.headers.append(qMakePair(QByteArray("Location"), away + "/Steal"));
                return redirect;
            }
            return ScriptedResponse::json(200, QByteArray(R"({"moved":true})"));
        });
        QVERIFY(call("GET", "Old").succeeded());
        QCOMPARE(server.requests().last().path, QByteArray("/Moved"));
        // The followed request still carries the login token, which is right only because it stays
        // on the same origin.
        QCOMPARE(server.requests().last().header("Authorization"), QByteArray("Bearer login-token"));

        const auto result = call("GET", "Leave");
        server.setHandler(nullptr);
        QVERIFY(result.error);
        // Not one request may reach the other server, since even a single one could carry the
        // login token there.
        QVERIFY(elsewhere.requests().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestApiClient)
#include "tst_api_client.moc"
