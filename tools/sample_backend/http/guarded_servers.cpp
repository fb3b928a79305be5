#include "http/guarded_servers.h"

#include "http/request_size_guard.h"

#include <QSslSocket>
#include <QTcpSocket>

void GuardedTcpServer::incomingConnection(qintptr handle)
{
    auto *socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(handle)) {
        delete socket;
        return;
    }
    request_size_guard::watch(socket);
    addPendingConnection(socket);
}

GuardedSslServer::GuardedSslServer(QObject *parent) : QSslServer(parent)
{
    // The TLS socket is handed to the HTTP server only after its handshake, so the guard goes on
    // while the handshake starts.
    connect(this, &QSslServer::startedEncryptionHandshake, this,
            [](QSslSocket *socket) { request_size_guard::watch(socket); });
}
