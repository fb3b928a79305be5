/*
 * Runs the auth service's health check against a scripted local server and asserts both its
 * verdict and what it leaves in the secure store. One server and one environment serve the whole
 * class, so the requests, the store and the transfer timeout are reset before each test. An answer
 * has to be queued before the check that is to receive it.
 */
#include "core/init/utils/memory_secure_store.h"
#include "core/network/network_access.h"
#include "features/auth/service/auth_service.h"
#include "support/scripted_server.h"
#include "support/test_environment.h"

#include <QTcpServer>
#include <QTest>

class TestAuthService : public QObject {
    Q_OBJECT

    TestEnvironment env;
    ScriptedServer server;

    // Blocks in an event loop until the coroutine ends; the temporary service lives until the full
    // expression is done, so it outlasts the call.
    bool check(const QString &url) { return QCoro::waitFor(AuthService().checkHealth(url)); }

private slots:
    void initTestCase()
    {
        QVERIFY(server.listen());
        // A session with a token must not leak into the health check.
        env.session.token = QStringLiteral("secret");
        env.installApiContext();
    }

    void init()
    {
        server.clearRequests();
        env.secureStore().entries.clear();
        // Undoes the 300 ms that the silent back end test sets, which would otherwise stay in
        // force for later tests.
        network_access::setTransferTimeoutMs(60'000);
    }

    void healthyBackEnd()
    {
        server.enqueue(ScriptedResponse::json(200, QByteArray(R"({"Pellory_V3_Version":"3.1.0"})")));
        QVERIFY(check(server.baseUrl()));
        QCOMPARE(server.requests().size(), 1);
        const auto &request = server.requests().first();
        QCOMPARE(request.method, QByteArray("GET"));
        QCOMPARE(request.target, QByteArray("/health"));
        QVERIFY(!request.hasHeader("Authorization"));
        QCOMPARE(env.secureStore().entries.value("apiUrl"), server.baseUrl());
    }

    void unhealthyAnswers_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("empty object") << 200 << QByteArray("{}");
        QTest::newRow("not JSON") << 200 << QByteArray("ok");
        QTest::newRow("a list") << 200 << QByteArray(R"(["Pellory_V3_Version"])");
        QTest::newRow("null version") << 200 << QByteArray(R"({"Pellory_V3_Version":null})");
        // The body carries a version, so only the status can fail this row.
        QTest::newRow("503") << 503 << QByteArray(R"({"Pellory_V3_Version":"3"})");
        QTest::newRow("204") << 204 << QByteArray();
    }

    void unhealthyAnswers()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        server.enqueue(ScriptedResponse::text(status, body, "application/json"));
        QVERIFY(!check(server.baseUrl()));
        // The store was emptied before the test, so an entry here could only come from the failed
        // check.
        QVERIFY(env.secureStore().entries.isEmpty());
    }

    void unreachableOrMalformedAddresses()
    {
        // Port 0 lets the system pick a free port; once closed, nothing listens there and the
        // connection is refused.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        const quint16 port = closed.serverPort();
        closed.close();
        QVERIFY(!check(QStringLiteral("http://127.0.0.1:%1").arg(port)));
        QVERIFY(!check(QStringLiteral("http://pellory-backend.invalid")));
        QVERIFY(!check(QStringLiteral("not an address")));
        QVERIFY(!check(QString()));
        QVERIFY(env.reporter.reports.isEmpty());
    }

    void silentBackEndGivesFalse()
    {
        network_access::setTransferTimeoutMs(300);
        server.enqueue(ScriptedResponse::silence());
        QVERIFY(!check(server.baseUrl()));
    }
};

QTEST_GUILESS_MAIN(TestAuthService)
#include "tst_auth_service.moc"
