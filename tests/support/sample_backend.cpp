/*
 * Runs the back end as a child process and talks to its test control over HTTP. start() learns the
 * addresses from the lines the process prints, and control() builds its URLs from them, so a start
 * has to succeed before any control call. The small methods turn a control answer into a flag or a
 * JSON value. Each control call blocks its caller in a local event loop, during which other events
 * of the thread are still handled.
 */
#include "support/sample_backend.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QTimer>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/prctl.h>
#endif

SampleBackend::~SampleBackend() { stop(); }

QString SampleBackend::executable() { return QStringLiteral(PELLORY_SAMPLE_BACKEND_PATH); }

QString SampleBackend::demoAuthorityFile()
{
    return QFileInfo(executable()).dir().filePath(QStringLiteral("sample_backend_tls/demo_ca.crt"));
}

bool SampleBackend::start(const QStringList &extraArguments, bool testControl)
{
    // Ends an earlier process first, so a second start replaces it.
    stop();
    // With port 0 the back end chooses free ports itself, which is why its output has to be
    // searched for them.
    QStringList arguments{QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--tls-port"), QStringLiteral("0")};
    if (testControl)
        arguments.append(QStringLiteral("--test-control"));
    m_process.setProgram(executable());
    m_process.setArguments(arguments + extraArguments);
    // Keeps error output apart from the lines searched below, so that it can be quoted when the
    // start fails.
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
#ifdef Q_OS_LINUX
    // A test that crashes must not leave its back end behind.
    m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
#endif
    m_process.start();
    if (!m_process.waitForStarted(5000)) {
        m_startError = QStringLiteral("cannot start %1").arg(executable());
        return false;
    }
    static const QRegularExpression http(QStringLiteral("(http://127\\.0\\.0\\.1:\\d+)"));
    static const QRegularExpression https(QStringLiteral("(https://localhost:\\d+)"));
    QDeadlineTimer deadline(15'000);
    while (!deadline.hasExpired()) {
        // Lines already buffered are taken before waiting, because waitForReadyRead returns only
        // for new data. It gives false when the time is up or the process has ended, and both end
        // the search.
        if (!m_process.canReadLine() && !m_process.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime()))))
            break;
        // One read may bring several lines or part of one; an unfinished line stays buffered until
        // its rest arrives.
        while (m_process.canReadLine()) {
            const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
            if (auto m = http.match(line); m.hasMatch())
                m_baseUrl = m.captured(1);
            if (auto m = https.match(line); m.hasMatch())
                m_tlsBaseUrl = m.captured(1);
            // The addresses have to be printed before this line, since nothing after it is read.
            // Only the plain address is required; a missing TLS address does not fail the start.
            if (line.endsWith(QLatin1String(": ready")))
                return !m_baseUrl.isEmpty();
        }
    }
    m_startError = QStringLiteral("the sample back end did not get ready: %1")
                       .arg(QString::fromUtf8(m_process.readAllStandardError()));
    stop();
    return false;
}

void SampleBackend::stop()
{
    m_running = false;
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    // A process that ignores the polite request for 5 s is killed, then waited for again so that
    // it is gone before a new start.
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

std::optional<Json> SampleBackend::control(const QByteArray &method, const QString &path, const std::optional<Json> &body)
{
    QNetworkAccessManager client;
    QNetworkRequest request(QUrl(m_baseUrl + QStringLiteral("/test-control/") + path));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    request.setTransferTimeout(10'000);
    QNetworkReply *reply = client.sendCustomRequest(request, method, body ? json::dump(*body) : QByteArray());
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // Ends in every case: finished is also emitted for errors, and the transfer timeout aborts a
    // call that stalls for 10 s.
    loop.exec();
    reply->deleteLater();
    // An HTTP error status such as 404 counts as an error here too, not only a lost connection.
    if (reply->error() != QNetworkReply::NoError)
        return std::nullopt;
    return json::parse(reply->readAll());
}

bool SampleBackend::reset() { return control("POST", QStringLiteral("reset")).has_value(); }

// A failed call reads as an empty list, just like a back end that has recorded nothing.
Json SampleBackend::requests() { return control("GET", QStringLiteral("requests")).value_or(Json::array()); }

Json SampleBackend::payments() { return control("GET", QStringLiteral("payments")).value_or(Json::array()); }

Json SampleBackend::state(const QString &tableId)
{
    // Encoded so that an id with special characters stays one value: "a&b" is sent as "a%26b".
    const QString path = tableId.isEmpty() ? QStringLiteral("state")
                                           : QStringLiteral("state?tableId=") + QString::fromLatin1(QUrl::toPercentEncoding(tableId));
    return control("GET", path).value_or(Json::object());
}

bool SampleBackend::clearRequests() { return control("DELETE", QStringLiteral("requests")).has_value(); }

bool SampleBackend::clearForced() { return control("DELETE", QStringLiteral("force")).has_value(); }

bool SampleBackend::dropSessions() { return control("POST", QStringLiteral("drop-sessions")).has_value(); }

bool SampleBackend::force(const Json &rule) { return control("POST", QStringLiteral("force"), rule).has_value(); }

bool SampleBackend::scriptTerminal(const Json &script)
{
    return control("POST", QStringLiteral("terminal"), script).has_value();
}

bool SampleBackend::startOnce()
{
    if (m_running)
        return true;
    // Set only after start() returns, because start() passes through stop(), which clears the
    // flag.
    m_running = start();
    if (!m_running)
        qWarning("sample back end: %s", qPrintable(m_startError));
    return m_running;
}
