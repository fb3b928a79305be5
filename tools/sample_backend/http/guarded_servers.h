#pragma once
// The listening sockets of the HTTP and HTTPS ports; each accepted connection gets its request size
// guard before the HTTP server reads from it.
#include <QSslServer>
#include <QTcpServer>

class GuardedTcpServer : public QTcpServer {
    Q_OBJECT
public:
    using QTcpServer::QTcpServer;

protected:
    void incomingConnection(qintptr handle) override;
};

class GuardedSslServer : public QSslServer {
    Q_OBJECT
public:
    explicit GuardedSslServer(QObject *parent = nullptr);
};
