#pragma once
// The listening side: plain and TLS ports, and every open connection. Accepting never stops for
// good: a TLS handshake runs on its connection without holding the listener, the number of open
// connections is capped (at the cap the connection idle the longest is closed to make room), and
// a failed accept (no descriptors left) only pauses accepting briefly.
#include "http/connection_limits.h"
#include "http/http_connection.h"

#include <QHostAddress>
#include <QObject>
#include <QSet>
#include <QSslConfiguration>

#include <optional>

class HttpServer : public QObject {
    Q_OBJECT
public:
    HttpServer(const ConnectionLimits &limits, RequestHandler handler, QObject *parent = nullptr);

    // Listens on `address` and `port` (0 picks a free one); with `tls` the port speaks HTTPS.
    // Returns the port, or nullopt when it cannot listen.
    std::optional<quint16> listen(const QHostAddress &address, quint16 port,
                                  const std::optional<QSslConfiguration> &tls = std::nullopt);

    qsizetype connectionCount() const { return m_connections.size(); }

private:
    void accept(qintptr descriptor, const std::optional<QSslConfiguration> &tls);
    bool makeRoom();

    ConnectionLimits m_limits;
    RequestHandler m_handler;
    QSet<HttpConnection *> m_connections;
};
