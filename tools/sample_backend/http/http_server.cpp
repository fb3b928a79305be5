#include "http/http_server.h"

#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <functional>

namespace {

// A listening socket that hands each accepted descriptor on, instead of queueing a socket.
class Listener : public QTcpServer {
public:
    Listener(std::function<void(qintptr)> onAccepted, QObject *parent)
        : QTcpServer(parent), m_onAccepted(std::move(onAccepted))
    {
        // Qt stops accepting after a failed accept (a full descriptor table, a client gone before
        // it was accepted): accepting resumes shortly after, so the port never stays deaf.
        connect(this, &QTcpServer::acceptError, this, [this] {
            QTimer::singleShot(100, this, [this] { resumeAccepting(); });
        });
    }

protected:
    void incomingConnection(qintptr descriptor) override { m_onAccepted(descriptor); }

private:
    std::function<void(qintptr)> m_onAccepted;
};

} // namespace

HttpServer::HttpServer(const ConnectionLimits &limits, RequestHandler handler, QObject *parent)
    : QObject(parent), m_limits(limits), m_handler(std::move(handler))
{
}

std::optional<quint16> HttpServer::listen(const QHostAddress &address, quint16 port,
                                          const std::optional<QSslConfiguration> &tls)
{
    auto *listener = new Listener([this, tls](qintptr descriptor) { accept(descriptor, tls); }, this);
    listener->setListenBacklogSize(1024);  // a burst of connections waits in the kernel, not refused
    if (!listener->listen(address, port)) {
        delete listener;
        return std::nullopt;
    }
    return listener->serverPort();
}

void HttpServer::accept(qintptr descriptor, const std::optional<QSslConfiguration> &tls)
{
    QTcpSocket *socket = tls ? new QSslSocket : new QTcpSocket;
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    if (!makeRoom()) {
        socket->abort();
        delete socket;
        return;
    }
    if (tls)
        static_cast<QSslSocket *>(socket)->setSslConfiguration(*tls);
    auto *connection = new HttpConnection(socket, tls.has_value(), m_limits, m_handler, this);
    m_connections.insert(connection);
    connect(connection, &HttpConnection::closed, this, [this](HttpConnection *closed) { m_connections.remove(closed); });
    connection->start();
}

bool HttpServer::makeRoom()
{
    if (m_connections.size() < m_limits.maxConnections)
        return true;
    HttpConnection *longestIdle = nullptr;
    for (HttpConnection *c : std::as_const(m_connections))
        if (c->isIdle() && (!longestIdle || c->idleForMs() > longestIdle->idleForMs()))
            longestIdle = c;
    if (!longestIdle)
        return false;  // every connection is in the middle of a request: the newcomer is turned away
    longestIdle->drop();
    return true;
}
