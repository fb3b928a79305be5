#pragma once
// Writes one HTTP/1.1 response on a socket. The server writes its answers itself rather than
// through QHttpServerResponder so that an answer can go out later (a test's forced delay) on a
// socket that may be gone by then.
#include <QByteArray>
#include <optional>

class QTcpSocket;

namespace raw_http_reply {

// `body` is JSON text; nullopt sends an empty body. `close` asks the client to close the connection.
void write(QTcpSocket *socket, int status, const std::optional<QByteArray> &body, bool close = false);

} // namespace raw_http_reply
