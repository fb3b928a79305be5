/*
 * Turns a request parsed by Qt into an ApiRequest, has the dispatcher answer it and writes the
 * reply on the socket: at once, after a delay, or not at all. The dispatcher is held by reference,
 * so it must outlive the server. Requests that handleRequest does not take get a fixed 404.
 */
#include "http/sample_http_server.h"

#include "api/api_request.h"
#include "api/dispatcher.h"
#include "http/raw_http_reply.h"
#include "http/request_size_guard.h"

#include <QHttpServerRequest>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

namespace {

QByteArray methodName(QHttpServerRequest::Method method)
{
    switch (method) {
    case QHttpServerRequest::Method::Get: return "GET";
    case QHttpServerRequest::Method::Put: return "PUT";
    case QHttpServerRequest::Method::Delete: return "DELETE";
    case QHttpServerRequest::Method::Post: return "POST";
    case QHttpServerRequest::Method::Head: return "HEAD";
    case QHttpServerRequest::Method::Options: return "OPTIONS";
    case QHttpServerRequest::Method::Patch: return "PATCH";
    default: return "UNKNOWN";
    }
}

ApiRequest toApiRequest(const QHttpServerRequest &request)
{
    ApiRequest api;
    api.method = methodName(request.method());
    const QUrl url = request.url();
    // Path and query stay percent-encoded, so an escaped slash (%2F) is not mistaken for a
    // separator when the path is split into segments.
    api.path = url.path(QUrl::FullyEncoded);
    while (api.path.startsWith(QLatin1Char('/')))
        api.path.remove(0, 1);
    api.segments = api_request::segmentsOf(api.path);
    api.query = url.query(QUrl::FullyEncoded);
    for (const auto &[name, value] : request.headers())
        if (name.compare("authorization", Qt::CaseInsensitive) == 0)
            api.authorization = value;
    api.body = request.body();
    return api;
}

} // namespace

SampleHttpServer::SampleHttpServer(Dispatcher &dispatcher, QObject *parent)
    : QAbstractHttpServer(parent), m_dispatcher(dispatcher)
{
}

bool SampleHttpServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    // Resets the guard's byte count before anything else. Otherwise the requests of a kept-alive
    // connection would add up, and a small one would be refused once the sum passes 557056 bytes.
    request_size_guard::requestCompleted(socket);
    const BackendReply reply = m_dispatcher.handle(toApiRequest(request));
    // True without an answer: the request counts as handled, so no 404 is sent and the client is
    // left waiting.
    if (reply.silence)
        return true;
    if (reply.delayMs <= 0) {
        raw_http_reply::write(socket, reply.status, reply.body);
        return true;
    }
    QPointer<QTcpSocket> target(socket);
    // The socket is the timer's context, so its destruction cancels the answer. The reply is
    // captured by copy because the local one is gone when the timer fires.
    QTimer::singleShot(reply.delayMs, socket, [target, reply] {
        if (target)
            raw_http_reply::write(target, reply.status, reply.body);
    });
    return true;
}

void SampleHttpServer::missingHandler(const QHttpServerRequest &, QTcpSocket *socket)
{
    raw_http_reply::write(socket, 404, QByteArrayLiteral("{\"ErrorCode\":\"NotFound\"}"));
}
