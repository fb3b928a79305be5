#include "http/http_connection.h"

#include "http/raw_http_reply.h"

#include <QSslSocket>
#include <QTcpSocket>
#include <QUrl>

#include <sys/socket.h>

namespace {

// Answers are not read further ahead than this while the client leaves written ones unread.
constexpr qint64 maxUnreadAnswerBytes = 4 * 1024 * 1024;

} // namespace

HttpConnection::HttpConnection(QTcpSocket *socket, bool tls, const ConnectionLimits &limits, RequestHandler handler,
                               QObject *parent)
    : QObject(parent), m_socket(socket), m_limits(limits), m_handler(std::move(handler)), m_reader(limits), m_tls(tls)
{
    m_socket->setParent(this);
    // What Qt buffers of a client's bytes is bounded too: beyond it the kernel holds them back.
    m_socket->setReadBufferSize(m_limits.maxHeadBytes + m_limits.maxBodyBytes + 64 * 1024);
    m_deadline.setSingleShot(true);
    // Never early: a coarse timer may end up to 5 % before its time, and a client is promised
    // the whole time-out.
    m_deadline.setTimerType(Qt::PreciseTimer);
    connect(&m_deadline, &QTimer::timeout, this, &HttpConnection::onDeadline);
    connect(m_socket, &QTcpSocket::readyRead, this, &HttpConnection::onReadyRead);
    connect(m_socket, &QTcpSocket::bytesWritten, this, [this] {
        m_lastActivity.start();
        if (m_phase == Phase::idle || m_phase == Phase::head)
            serve();  // reading resumes once the client has taken its answers
        else if (m_phase == Phase::closing && m_endWhenWritten && m_socket->bytesToWrite() == 0)
            endSending();
    });
    connect(m_socket, &QTcpSocket::disconnected, this, &HttpConnection::onDisconnected);
    connect(m_socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        if (error != QAbstractSocket::RemoteHostClosedError || m_phase == Phase::handshake)
            drop();
    });
    m_lastActivity.start();
    if (tls) {
        auto *ssl = static_cast<QSslSocket *>(m_socket);
        connect(ssl, &QSslSocket::encrypted, this, [this] {
            enter(Phase::idle);
            serve();  // bytes that came with the handshake's last flight
        });
        connect(ssl, &QSslSocket::sslErrors, this, [this] { drop(); });
        m_phase = Phase::handshake;
    }
}

void HttpConnection::start()
{
    if (m_phase != Phase::handshake) {
        enter(Phase::idle);
        serve();
        return;
    }
    enter(Phase::handshake);
    static_cast<QSslSocket *>(m_socket)->startServerEncryption();
}

HttpConnection::~HttpConnection() = default;

bool HttpConnection::isIdle() const
{
    return m_phase == Phase::idle || m_phase == Phase::handshake || m_phase == Phase::closing
        || (m_phase == Phase::head && !m_reader.readingBody());
}

void HttpConnection::enter(Phase phase)
{
    const bool changed = phase != m_phase;
    m_phase = phase;
    int timeout = 0;
    switch (phase) {
    case Phase::handshake: timeout = m_limits.handshakeTimeoutMs; break;
    case Phase::idle: timeout = m_limits.idleTimeoutMs; break;
    case Phase::head: timeout = m_limits.headerTimeoutMs; break;
    case Phase::body: timeout = m_limits.bodyTimeoutMs; break;
    case Phase::closing: timeout = std::min(m_limits.idleTimeoutMs, 2000); break;
    case Phase::answering: break;
    }
    // A deadline runs from the start of its phase: a client that trickles headers a byte at a
    // time still has to finish them in time.
    if (phase == Phase::answering)
        m_deadline.stop();
    else if (changed || !m_deadline.isActive())
        m_deadline.start(timeout);
}

void HttpConnection::onReadyRead()
{
    m_lastActivity.start();
    if (m_phase == Phase::closing) {
        m_socket->readAll();  // what a refused client still sends is dropped
        return;
    }
    serve();
}

void HttpConnection::serve()
{
    while (!m_gone && (m_phase == Phase::idle || m_phase == Phase::head || m_phase == Phase::body)) {
        if (m_socket->bytesToWrite() > maxUnreadAnswerBytes)
            return;
        m_reader.append(m_socket->readAll());
        HttpRequestReader::Result result = m_reader.next();
        switch (result.kind) {
        case HttpRequestReader::Result::Kind::incomplete:
            if (m_reader.readingBody()) {
                if (m_reader.expectsContinue() && !m_continueSent) {
                    m_socket->write("HTTP/1.1 100 Continue\r\n\r\n");
                    m_continueSent = true;
                }
                enter(Phase::body);
            } else if (m_reader.hasPartialRequest()) {
                enter(Phase::head);
            }
            return;
        case HttpRequestReader::Result::Kind::refused:
            refuse(result.status, result.errorCode);
            return;
        case HttpRequestReader::Result::Kind::request: {
            m_continueSent = false;
            enter(Phase::answering);
            const HttpRequest &request = result.request;
            const BackendReply reply = m_handler(toApiRequest(request));
            const bool keepAlive = request.keepAlive;
            const bool isHead = request.method == "HEAD";
            if (reply.silence)
                return;  // a back end that hangs: this connection answers nothing more
            if (reply.drop) {
                closeGracefully(false);  // a back end that breaks off: closed with no answer
                return;
            }
            if (reply.delayMs > 0) {
                QTimer::singleShot(reply.delayMs, Qt::PreciseTimer, this, [this, reply, keepAlive, isHead] {
                    answer(reply, keepAlive, isHead);
                    serve();
                });
                return;
            }
            answer(reply, keepAlive, isHead);
            break;
        }
        }
    }
}

void HttpConnection::answer(const BackendReply &reply, bool keepAlive, bool head)
{
    if (m_gone)
        return;
    raw_http_reply::write(m_socket, reply.status, head ? std::nullopt : reply.body, !keepAlive);
    m_lastActivity.start();
    if (keepAlive)
        enter(Phase::idle);
    else
        closeGracefully(false);
}

void HttpConnection::refuse(int status, const QByteArray &errorCode)
{
    raw_http_reply::write(m_socket, status, QByteArray("{\"ErrorCode\":\"" + errorCode + "\"}"), true);
    closeGracefully(true);
}

void HttpConnection::closeGracefully(bool clientMaySend)
{
    enter(Phase::closing);
    if (!clientMaySend) {
        m_socket->disconnectFromHost();  // after the answer has left
        return;
    }
    // A refused client may still be sending (the rest of a body): closing with its bytes unread
    // would reset the connection and could lose the answer on the way. Once the answer is out,
    // only the sending side ends; the client's bytes are read and dropped until it closes too, or
    // the closing deadline ends it.
    m_socket->readAll();
    m_endWhenWritten = true;
    if (m_socket->bytesToWrite() == 0)
        endSending();
}

void HttpConnection::endSending()
{
    m_endWhenWritten = false;
    if (m_tls)
        m_socket->disconnectFromHost();  // TLS has no half-close: its closing alert, then the close
    else
        ::shutdown(int(m_socket->socketDescriptor()), SHUT_WR);
}

void HttpConnection::onDeadline()
{
    switch (m_phase) {
    case Phase::head:
    case Phase::body:
        refuse(408, "RequestTimeout");
        break;
    case Phase::idle:
        closeGracefully(false);
        break;
    case Phase::handshake:
    case Phase::closing:
    case Phase::answering:
        drop();
        break;
    }
}

void HttpConnection::drop()
{
    if (m_gone)
        return;
    m_socket->abort();
    onDisconnected();
}

void HttpConnection::onDisconnected()
{
    if (m_gone)
        return;
    m_gone = true;
    m_deadline.stop();
    emit closed(this);
    deleteLater();
}

ApiRequest HttpConnection::toApiRequest(const HttpRequest &request) const
{
    ApiRequest api;
    api.method = request.method;
    // Resolved against an origin, so that a target starting with "//" stays a path.
    const QUrl url = QUrl::fromEncoded("http://localhost" + request.target);
    api.path = url.path(QUrl::FullyEncoded);
    while (api.path.startsWith(QLatin1Char('/')))
        api.path.remove(0, 1);
    api.segments = api_request::segmentsOf(api.path);
    api.query = url.query(QUrl::FullyEncoded);
    api.authorization = request.header("authorization");
    api.body = request.body;
    return api;
}
