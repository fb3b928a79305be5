/*
 * Answers HTTP/1.1 requests on a loopback port with responses a test has prepared. Bytes gather in
 * one buffer per socket until a whole request is there; it is then parsed, recorded and matched
 * with a response, which is written at once or after a delay. The connections of one server share
 * its queue, handler and record of requests. All of it runs on signals, so the event loop must
 * spin, and listen() must come before the port or base URL is read.
 */
#include "support/scripted_server.h"

#include "core/helpers/json.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpSocket>
#include <QTimer>

std::optional<Json> RecordedRequest::json() const
{
    if (body.isEmpty())
        return std::nullopt;
    return json::parse(body);
}

ScriptedResponse ScriptedResponse::json(int status, const QByteArray &body)
{
    ScriptedResponse r;
    r.status = status;
    r.body = body;
    r.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json; charset=utf-8")));
    return r;
}

ScriptedResponse ScriptedResponse::json(int status, const Json &body) { return json(status, json::dump(body)); }

ScriptedResponse ScriptedResponse::text(int status, const QByteArray &body, const QByteArray &contentType)
{
    ScriptedResponse r;
    r.status = status;
    r.body = body;
    r.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray(contentType)));
    return r;
}

// Has no headers of its own; with status 200, for instance, it goes out with "Content-Length: 0".
ScriptedResponse ScriptedResponse::empty(int status)
{
    ScriptedResponse r;
    r.status = status;
    return r;
}

ScriptedResponse ScriptedResponse::silence()
{
    ScriptedResponse r;
    r.kind = Kind::silence;
    return r;
}

// The status is ignored, but a delayMs set on the result still holds the close back.
ScriptedResponse ScriptedResponse::closeConnection()
{
    ScriptedResponse r;
    r.kind = Kind::close;
    return r;
}

ScriptedServer::ScriptedServer(QObject *parent) : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &ScriptedServer::onNewConnection);
}

ScriptedServer::~ScriptedServer() = default;

bool ScriptedServer::listen() { return m_server.listen(QHostAddress::LocalHost, 0); }

quint16 ScriptedServer::port() const { return m_server.serverPort(); }

QString ScriptedServer::baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(port()); }

void ScriptedServer::enqueue(ScriptedResponse response) { m_queue.push_back(std::move(response)); }

void ScriptedServer::setHandler(Handler handler) { m_handler = std::move(handler); }

// Counts the requests recorded since the last clearRequests(), so earlier ones count towards
// `count` too.
bool ScriptedServer::waitForRequests(int count, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (m_requests.size() < count && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return m_requests.size() >= count;
}

void ScriptedServer::onNewConnection()
{
    // One signal may stand for several waiting connections, so the queue is drained.
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            // Buffers are keyed by address, which a later socket may reuse, so the entry goes with
            // its socket.
            m_buffers.remove(socket);
            socket->deleteLater();
        });
    }
}

void ScriptedServer::onReadyRead(QTcpSocket *socket)
{
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    for (;;) {
        const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        RecordedRequest request;
        const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        request.method = requestLine.value(0);
        request.target = requestLine.value(1);
        const qsizetype queryStart = request.target.indexOf('?');
        request.path = queryStart >= 0 ? request.target.left(queryStart) : request.target;
        request.query = queryStart >= 0 ? request.target.mid(queryStart + 1) : QByteArray();
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            // Lines without a colon or a name are skipped; a repeated header keeps its last value.
            if (colon > 0)
                request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
        }
        const qsizetype length = request.headers.value("content-length", "0").toLongLong();
        // With headerEnd 50 and length 10 a request takes 64 bytes: at 60 this waits for the next
        // readyRead, at 80 the body is bytes 54 to 63 and 16 bytes stay for the next round.
        if (buffer.size() < headerEnd + 4 + length)
            return;
        request.body = buffer.mid(headerEnd + 4, length);
        buffer.remove(0, headerEnd + 4 + length);
        m_requests.append(request);
        answer(socket, request);
    }
}

void ScriptedServer::answer(QTcpSocket *socket, const RecordedRequest &request)
{
    ScriptedResponse response;
    // A queued response is used up by one request, a silent one included; the handler stays for
    // later requests.
    if (!m_queue.empty()) {
        response = std::move(m_queue.front());
        m_queue.pop_front();
    } else if (m_handler) {
        response = m_handler(request);
    } else {
        response = ScriptedResponse::empty(404);
    }

    if (response.kind == ScriptedResponse::Kind::silence)
        return;
    // The client may hang up during the delay, which deletes the socket; the guarded pointer is
    // then null and nothing is sent.
    QPointer<QTcpSocket> target(socket);
    auto send = [target, response] {
        if (!target)
            return;
        if (response.kind == ScriptedResponse::Kind::close) {
            target->abort();
            return;
        }
        writeResponse(target, response);
    };
    if (response.delayMs > 0)
        QTimer::singleShot(response.delayMs, this, send);
    else
        send();
}

void ScriptedServer::writeResponse(QTcpSocket *socket, const ScriptedResponse &response)
{
    QByteArray out = "HTTP/1.1 " + QByteArray::number(response.status) + " Scripted\r\n";
    for (const auto &[name, value] : response.headers)
        out += name + ": " + value + "\r\n";
    // The connection stays open after a response, so the length tells the client where the body
    // ends; a 204 has neither length nor body.
    if (response.status != 204 && response.status >= 200)
        out += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    out += "\r\n";
    if (response.status != 204)
        out += response.body;
    socket->write(out);
    socket->flush();
}
