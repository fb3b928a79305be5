#include "http/raw_http_reply.h"

#include <QTcpSocket>

namespace raw_http_reply {

namespace {

QByteArray reasonOf(int status)
{
    switch (status) {
    case 200: return "OK";
    case 204: return "No Content";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 409: return "Conflict";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

} // namespace

void write(QTcpSocket *socket, int status, const std::optional<QByteArray> &body, bool close)
{
    if (!socket || !socket->isOpen())
        return;
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonOf(status) + "\r\n";
    head += "Content-Type: application/json; charset=utf-8\r\n";
    const QByteArray content = body.value_or(QByteArray());
    if (status != 204)
        head += "Content-Length: " + QByteArray::number(content.size()) + "\r\n";
    if (close)
        head += "Connection: close\r\n";
    head += "\r\n";
    // Head and body in one write: written apart they leave in two segments, and the body then
    // waits for the client's delayed acknowledgement of the head, some 40 ms on every answer.
    if (status != 204)
        head += content;
    socket->write(head);
}

} // namespace raw_http_reply
