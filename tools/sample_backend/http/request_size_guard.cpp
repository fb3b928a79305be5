#include "http/request_size_guard.h"

#include "http/raw_http_reply.h"

#include <QTcpSocket>
#include <QTimer>

namespace request_size_guard {

namespace {
const char *const pendingBytes = "pelloryPendingRequestBytes";
}

void watch(QTcpSocket *socket)
{
    QObject::connect(socket, &QIODevice::readyRead, socket, [socket] {
        const qint64 pending = socket->property(pendingBytes).toLongLong() + socket->bytesAvailable();
        socket->setProperty(pendingBytes, pending);
        if (pending <= maxRequestBytes)
            return;
        // Nobody else reads this request any more: the rest of it is read and dropped, so that the
        // connection closes cleanly (closing with unread data would reset it before the client has
        // read the answer).
        QObject::disconnect(socket, &QIODevice::readyRead, nullptr, nullptr);
        if (socket->isTransactionStarted())
            socket->commitTransaction();
        socket->readAll();
        QObject::connect(socket, &QIODevice::readyRead, socket, [socket] { socket->readAll(); });
        raw_http_reply::write(socket, 400, QByteArrayLiteral("{\"ErrorCode\":\"RequestTooLarge\"}"), true);
        QTimer::singleShot(2000, socket, [socket] { socket->disconnectFromHost(); });
    });
}

void requestCompleted(QTcpSocket *socket) { socket->setProperty(pendingBytes, qint64(0)); }

} // namespace request_size_guard
