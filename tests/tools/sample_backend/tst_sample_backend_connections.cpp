// The sample back end's connections under hostile and careless clients, over raw sockets: TLS
// handshakes that never happen or fail do not stop HTTPS, stalled requests and idle connections are
// closed when their time-outs end, thousands of idle connections neither lock others out nor keep
// a core busy, requests that could be read two ways are refused, and several requests on one
// connection are answered in order.
#include "core/helpers/json.h"
#include "core/network/demo_certificate.h"
#include "core/network/network_access.h"
#include "support/backend_calls.h"
#include "support/sample_backend.h"
#include "support/test_environment.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSslCertificateExtension>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

using namespace backend_calls;

namespace {

// The short time-outs the server runs with here.
constexpr int timeoutMs = 600;

quint16 portOf(const QString &baseUrl) { return quint16(QUrl(baseUrl).port()); }

// A client socket that keeps what it receives and notes when the server closed it.
struct RawClient {
    explicit RawClient(QTcpSocket *socket = new QTcpSocket) : socket(socket)
    {
        clock.start();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this] { received += this->socket->readAll(); });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, [this] { closedAfterMs = clock.elapsed(); });
    }

    bool connectTo(quint16 port)
    {
        socket->connectToHost(QHostAddress::LocalHost, port);
        return socket->waitForConnected(10'000);
    }
    void send(const QByteArray &bytes)
    {
        socket->write(bytes);
        socket->flush();
    }
    bool closed() const { return closedAfterMs >= 0; }
    // The status of the first answer received, 0 for none.
    int status() const { return received.startsWith("HTTP/1.1 ") ? received.mid(9, 3).toInt() : 0; }
    int answers() const { return int(received.count("HTTP/1.1 200")); }

    std::unique_ptr<QTcpSocket> socket;
    QByteArray received;
    QElapsedTimer clock;
    qint64 closedAfterMs = -1;
};

// CPU seconds the process has used so far (user and system), from /proc.
double cpuSecondsOf(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    // After the name: state is field 3, utime 14 and stime 15 of the whole line.
    return (fields.value(11).toDouble() + fields.value(12).toDouble()) / double(::sysconf(_SC_CLK_TCK));
}

// Raises this process's descriptor limit as far as allowed; returns the soft limit in force.
rlim_t raiseDescriptorLimit()
{
    rlimit limit{};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &limit);
    ::getrlimit(RLIMIT_NOFILE, &limit);
    return limit.rlim_cur;
}

} // namespace

class TestSampleBackendConnections : public QObject {
    Q_OBJECT

private:
    TestEnvironment env;
    SampleBackend backend;

    bool healthAnswers(const QString &baseUrl)
    {
        env.session.url = baseUrl;
        return call("GET", "health").succeeded();
    }

private slots:
    void initTestCase()
    {
        const QString ms = QString::number(timeoutMs);
        QVERIFY2(backend.start({"--idle-timeout", ms, "--header-timeout", ms, "--body-timeout", ms, "--handshake-timeout", ms}),
                 qPrintable(backend.startError()));
        env.installApiContext();
        network_access::setTransferTimeoutMs(20'000);
        demo_certificate::setDemoAddress(backend.tlsBaseUrl());
    }

    void handshakesThatNeverHappenDoNotStopHttps()
    {
        const quint16 tlsPort = portOf(backend.tlsBaseUrl());
        // Closed before any handshake, in numbers that once filled the listener's queue for good.
        for (int i = 0; i < 40; ++i) {
            RawClient client;
            QVERIFY(client.connectTo(tlsPort));
            client.socket->abort();
        }
        // Plain HTTP spoken to the TLS port: the handshake fails and the connection goes.
        std::vector<std::unique_ptr<RawClient>> wrongProtocol;
        for (int i = 0; i < 5; ++i) {
            wrongProtocol.push_back(std::make_unique<RawClient>());
            QVERIFY(wrongProtocol.back()->connectTo(tlsPort));
            wrongProtocol.back()->send("GET /health HTTP/1.1\r\nHost: localhost\r\n\r\n");
        }
        // Handshakes begun and abandoned: they must not hold the port while they wait.
        std::vector<std::unique_ptr<RawClient>> silent;
        for (int i = 0; i < 5; ++i) {
            silent.push_back(std::make_unique<RawClient>());
            QVERIFY(silent.back()->connectTo(tlsPort));
        }
        QVERIFY(healthAnswers(backend.tlsBaseUrl()));
        for (auto &client : wrongProtocol)
            QTRY_VERIFY_WITH_TIMEOUT(client->closed(), 10'000);
        for (auto &client : silent) {
            QTRY_VERIFY_WITH_TIMEOUT(client->closed(), 10'000);
            QVERIFY2(client->closedAfterMs >= timeoutMs, qPrintable(QString::number(client->closedAfterMs)));
            QVERIFY(client->received.isEmpty());
        }
        network_access::shared().clearConnectionCache();
        QVERIFY(healthAnswers(backend.tlsBaseUrl()));
        QVERIFY(healthAnswers(backend.baseUrl()));
        network_access::shared().clearConnectionCache();
    }

    void theCertificateIsALeafForLocalhost()
    {
        QSslSocket socket;
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        QFile authority(SampleBackend::demoAuthorityFile());
        QVERIFY(authority.open(QIODevice::ReadOnly));
        configuration.setCaCertificates(QSslCertificate::fromData(authority.readAll(), QSsl::Pem));
        socket.setSslConfiguration(configuration);
        socket.connectToHostEncrypted(QStringLiteral("localhost"), portOf(backend.tlsBaseUrl()));
        QVERIFY2(socket.waitForEncrypted(10'000), qPrintable(socket.errorString()));

        const QList<QSslCertificate> chain = socket.peerCertificateChain();
        QVERIFY(!chain.isEmpty());
        const QSslCertificate leaf = chain.first();
        QCOMPARE(leaf.subjectInfo(QSslCertificate::CommonName), QStringList{"localhost"});
        QVERIFY(leaf.issuerInfo(QSslCertificate::CommonName) != leaf.subjectInfo(QSslCertificate::CommonName));
        bool sawConstraints = false;
        for (const QSslCertificateExtension &extension : leaf.extensions()) {
            if (extension.name() != QLatin1String("basicConstraints"))
                continue;
            sawConstraints = true;
            QCOMPARE(extension.value().toMap().value(QStringLiteral("ca")).toBool(), false);
        }
        QVERIFY(sawConstraints);
    }

    void stalledRequestsAndIdleConnectionsAreClosed_data()
    {
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<bool>("trickle");  // one more header line every 100 ms, never the end
        QTest::addColumn<int>("status");    // the answer before the close, 0 for none
        QTest::newRow("nothing sent") << QByteArray() << false << 0;
        QTest::newRow("headers sent slowly") << QByteArray("GET /health HTTP/1.1\r\nHost: localhost\r\n") << true << 408;
        QTest::newRow("headers that never end") << QByteArray("GET /health HTTP/1.1\r\nHost: loc") << false << 408;
        QTest::newRow("a body shorter than its length")
            << QByteArray("POST /User/loginWithPin HTTP/1.1\r\nHost: localhost\r\nContent-Length: 100\r\n\r\n{\"pin\":") << false << 408;
        QTest::newRow("idle after an answer") << QByteArray("GET /health HTTP/1.1\r\nHost: localhost\r\n\r\n") << false << 200;
    }

    void stalledRequestsAndIdleConnectionsAreClosed()
    {
        QFETCH(QByteArray, sent);
        QFETCH(bool, trickle);
        QFETCH(int, status);
        // Timed from before the connection is made: the server's timers, precise, start later.
        RawClient client;
        QVERIFY(client.connectTo(portOf(backend.baseUrl())));
        client.send(sent);
        QTimer trickler;
        QObject::connect(&trickler, &QTimer::timeout, [&client] {
            if (!client.closed())
                client.send("X-Slow: 1\r\n");
        });
        if (trickle)
            trickler.start(100);
        QTRY_VERIFY_WITH_TIMEOUT(client.closed(), 15'000);
        QVERIFY2(client.closedAfterMs >= timeoutMs, qPrintable(QString::number(client.closedAfterMs)));
        QCOMPARE(client.status(), status);
        QVERIFY(healthAnswers(backend.baseUrl()));
    }

    void thousandsOfIdleConnectionsNeitherLockOutNorSpin()
    {
        const rlim_t descriptors = raiseDescriptorLimit();
        const int count = int(std::min<rlim_t>(1500, descriptors > 300 ? descriptors - 200 : 100));
        const int cap = count * 2 / 3;
        SampleBackend crowded;
        QVERIFY2(crowded.start({"--max-connections", QString::number(cap), "--idle-timeout", "120000"}),
                 qPrintable(crowded.startError()));
        const quint16 port = portOf(crowded.baseUrl());

        std::vector<std::unique_ptr<RawClient>> idle;
        for (int i = 0; i < count; ++i) {
            idle.push_back(std::make_unique<RawClient>());
            idle.back()->socket->connectToHost(QHostAddress::LocalHost, port);
        }
        auto settled = [&idle] {
            return std::all_of(idle.begin(), idle.end(), [](const auto &c) {
                return c->socket->state() == QAbstractSocket::ConnectedState || c->closed();
            });
        };
        QTRY_VERIFY_WITH_TIMEOUT(settled(), 30'000);
        // Beyond the cap the longest idle connections made room; everyone else got in.
        auto closedCount = [&idle] { return std::count_if(idle.begin(), idle.end(), [](const auto &c) { return c->closed(); }); };
        QTRY_VERIFY_WITH_TIMEOUT(closedCount() >= count - cap, 10'000);
        QVERIFY(healthAnswers(crowded.baseUrl()));

        // Held open and idle, they cost the server next to nothing.
        const double before = cpuSecondsOf(crowded.processId());
        QElapsedTimer wall;
        wall.start();
        QTest::qWait(1500);
        const double used = cpuSecondsOf(crowded.processId()) - before;
        QVERIFY2(before >= 0 && used < 0.5 * double(wall.elapsed()) / 1000.0, qPrintable(QString::number(used)));
        QVERIFY(healthAnswers(crowded.baseUrl()));
        idle.clear();
        crowded.stop();
    }

    void requestsThatReadTwoWaysAreRefused_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QString>("errorCode");
        const QByteArray line = "POST /User/loginWithPin HTTP/1.1\r\nHost: localhost\r\n";
        const QByteArray body = R"({"pin":"1111"})";  // 14 bytes
        QTest::newRow("Content-Length twice, the same")
            << line + "Content-Length: 14\r\nContent-Length: 14\r\n\r\n" + body << "DuplicateContentLength";
        QTest::newRow("Content-Length twice, different")
            << line + "Content-Length: 14\r\ncontent-length: 4\r\n\r\n" + body << "DuplicateContentLength";
        QTest::newRow("Content-Length as a list") << line + "Content-Length: 14, 14\r\n\r\n" + body << "InvalidContentLength";
        QTest::newRow("a negative Content-Length") << line + "Content-Length: -1\r\n\r\n" << "InvalidContentLength";
        QTest::newRow("chunked") << line + "Transfer-Encoding: chunked\r\n\r\ne\r\n" + body + "\r\n0\r\n\r\n"
                                 << "UnsupportedTransferEncoding";
        QTest::newRow("Authorization twice")
            << QByteArray("GET /Initialize HTTP/1.1\r\nHost: localhost\r\nAuthorization: Bearer a\r\nAuthorization: Bearer b\r\n\r\n")
            << "DuplicateHeader";
        QTest::newRow("a folded header") << line + "Content-Length: 14\r\nX-Note: one\r\n two\r\n\r\n" + body << "MalformedHeader";
        QTest::newRow("a space before the colon") << line + "Content-Length : 14\r\n\r\n" + body << "MalformedHeader";
        QTest::newRow("bare line feeds") << QByteArray("GET /health HTTP/1.1\nHost: localhost\n\r\n\r\n") << "MalformedRequest";
        QTest::newRow("not a path") << QByteArray("GET health HTTP/1.1\r\nHost: localhost\r\n\r\n") << "MalformedRequest";
        QTest::newRow("headers too large")
            << QByteArray("GET /health HTTP/1.1\r\nX-Big: ") + QByteArray(40 * 1024, 'a') + "\r\n\r\n" << "HeadersTooLarge";
    }

    void requestsThatReadTwoWaysAreRefused()
    {
        QFETCH(QByteArray, request);
        QFETCH(QString, errorCode);
        RawClient client;
        QVERIFY(client.connectTo(portOf(backend.baseUrl())));
        client.send(request);
        QTRY_VERIFY_WITH_TIMEOUT(client.closed(), 15'000);
        QCOMPARE(client.status(), 400);
        const QByteArray body = client.received.mid(client.received.indexOf("\r\n\r\n") + 4);
        QCOMPARE(json::textAt(json::parse(body).value_or(Json()), "ErrorCode").value_or(QString()), errorCode);
        QVERIFY(healthAnswers(backend.baseUrl()));
    }

    void severalRequestsOnOneConnection()
    {
        RawClient client;
        QVERIFY(client.connectTo(portOf(backend.baseUrl())));
        // Two requests in one write: both answered, in order, and the connection stays.
        client.send("GET /health HTTP/1.1\r\nHost: localhost\r\n\r\nGET /Nothing HTTP/1.1\r\nHost: localhost\r\n\r\n");
        QTRY_VERIFY_WITH_TIMEOUT(client.received.contains("HTTP/1.1 404"), 10'000);
        QVERIFY(client.received.indexOf("HTTP/1.1 200") < client.received.indexOf("HTTP/1.1 404"));
        QVERIFY(!client.closed());

        // A client that waits for "100 Continue" before its body gets it, then the answer.
        client.received.clear();
        const QByteArray body = R"({"pin":"1111","deviceName":"raw","deviceId":"raw"})";
        client.send("POST /User/loginWithPin HTTP/1.1\r\nHost: localhost\r\nExpect: 100-continue\r\nContent-Length: "
                    + QByteArray::number(body.size()) + "\r\n\r\n");
        QTRY_VERIFY_WITH_TIMEOUT(client.received.startsWith("HTTP/1.1 100 Continue\r\n\r\n"), 10'000);
        client.send(body);
        QTRY_VERIFY_WITH_TIMEOUT(client.answers() == 1 && client.received.contains("AccessToken"), 10'000);

        // "Connection: close" is honoured once the answer is out.
        client.received.clear();
        client.send("GET /health HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n\r\n");
        QTRY_VERIFY_WITH_TIMEOUT(client.closed(), 10'000);
        QCOMPARE(client.status(), 200);
    }
};

QTEST_GUILESS_MAIN(TestSampleBackendConnections)
#include "tst_sample_backend_connections.moc"
