/*
 * Accepts HTTP requests on loopback, sends each complete one on to the target and writes the
 * answer back, or does what a matching rule says instead. Bytes gather in a property of the socket
 * until the headers and the announced body are there. The fault is chosen when the request is
 * forwarded and applied once the back end has answered, so the work behind a spoiled answer is
 * already done. Everything runs on signals, so the owner's thread needs a running event loop.
 */
#include "support/fault_proxy.h"

#include <QHostAddress>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTcpSocket>
#include <QUrl>

namespace {

// What a socket has sent so far that is not yet a whole request.
const char *bufferProperty = "faultProxyBuffer";

QByteArray statusLine(int status)
{
    return "HTTP/1.1 " + QByteArray::number(status) + (status == 200 ? " OK" : " Error") + "\r\n";
}

// The length is computed from the body given here, so a shortened or replaced body still makes a
// well-formed HTTP answer. Each connection carries one answer: disconnectFromHost closes it after
// the pending bytes are written.
void writeAnswer(QTcpSocket *socket, int status, const QByteArray &contentType, const QByteArray &body)
{
    QByteArray out = statusLine(status);
    if (!contentType.isEmpty())
        out += "Content-Type: " + contentType + "\r\n";
    out += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    out += "Connection: close\r\n\r\n";
    out += body;
    socket->write(out);
    socket->disconnectFromHost();
}

// Compares whole segments from the start and ignores the query: "/Table/GetById" matches
// "/table/getbyid/7?x=1" but not "/Table/GetByIds". A rule path without segments matches every
// request.
bool pathMatches(const QString &rulePath, const QByteArray &target)
{
    const QString path = QString::fromUtf8(target.split('?').first());
    const QStringList wanted = rulePath.split(u'/', Qt::SkipEmptyParts);
    const QStringList segments = path.split(u'/', Qt::SkipEmptyParts);
    if (wanted.size() > segments.size())
        return false;
    for (qsizetype i = 0; i < wanted.size(); ++i)
        if (wanted[i].compare(segments[i], Qt::CaseInsensitive) != 0)
            return false;
    return true;
}

} // namespace

FaultProxy::FaultProxy(QObject *parent) : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &FaultProxy::onNewConnection);
}

FaultProxy::~FaultProxy()
{
    for (const auto &socket : m_held)
        if (socket)
            socket->abort();
}

bool FaultProxy::listen(const QString &target)
{
    m_target = target;
    // Port 0 lets the system pick a free port, so baseUrl() is meaningful only after this call
    // succeeds.
    return m_server.listen(QHostAddress::LocalHost, 0);
}

QString FaultProxy::baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }

void FaultProxy::spoil(const QString &path, Fault fault, int times) { m_rules.append(Rule{path, fault, times}); }

// The earliest added rule that matches wins and is used up before a later one for the same path.
// With times 2 it spoils two answers: the count goes to 1, then to 0, and the rule is removed.
std::optional<FaultProxy::Fault> FaultProxy::takeFault(const QByteArray &target)
{
    for (qsizetype i = 0; i < m_rules.size(); ++i) {
        if (!pathMatches(m_rules[i].path, target))
            continue;
        // Copied out first, because removeAt destroys the rule.
        const Fault fault = m_rules[i].fault;
        if (--m_rules[i].times <= 0)
            m_rules.removeAt(i);
        return fault;
    }
    return std::nullopt;
}

void FaultProxy::onNewConnection()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void FaultProxy::onReadyRead(QTcpSocket *socket)
{
    // A request may arrive in several pieces, so each call joins what was kept with what is new
    // and parses from the start again.
    QByteArray buffer = socket->property(bufferProperty).toByteArray() + socket->readAll();
    const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0) {
        socket->setProperty(bufferProperty, buffer);
        return;
    }
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    QList<QPair<QByteArray, QByteArray>> headers;
    qsizetype contentLength = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = line.left(colon).trimmed();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name.compare("content-length", Qt::CaseInsensitive) == 0)
            contentLength = value.toLongLong();
        headers.append({name, value});
    }
    const qsizetype bodyStart = headerEnd + 4;
    // With a body announced as 10 bytes and only 6 received, everything is kept and the next
    // readyRead tries again.
    if (buffer.size() - bodyStart < contentLength) {
        socket->setProperty(bufferProperty, buffer);
        return;
    }
    socket->setProperty(bufferProperty, buffer.mid(bodyStart + contentLength));
    forward(socket, requestLine.value(0), requestLine.value(1), headers, buffer.mid(bodyStart, contentLength));
}

void FaultProxy::forward(QTcpSocket *socket, const QByteArray &method, const QByteArray &target,
                         const QList<QPair<QByteArray, QByteArray>> &headers, const QByteArray &body)
{
    QNetworkRequest request(QUrl(m_target + QString::fromUtf8(target)));
    for (const auto &[name, value] : headers) {
        // Only these two headers are passed on; the network manager writes its own for the new
        // connection, such as Host and Content-Length.
        if (name.compare("authorization", Qt::CaseInsensitive) == 0 || name.compare("content-type", Qt::CaseInsensitive) == 0)
            request.setRawHeader(name, value);
    }
    QNetworkReply *reply = m_client.sendCustomRequest(request, method, body);
    const std::optional<Fault> fault = takeFault(target);
    // The client may hang up before the back end answers. The pointer is then null, and the answer
    // is neither written nor recorded as spoiled.
    QPointer<QTcpSocket> client(socket);
    connect(reply, &QNetworkReply::finished, this, [this, reply, client, fault] {
        reply->deleteLater();
        if (!client)
            return;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QByteArray answer = reply->readAll();
        if (!fault) {
            // The status is 0 when no HTTP answer came from the target, and the client then gets a
            // 502.
            writeAnswer(client, status == 0 ? 502 : status, reply->rawHeader("Content-Type"), answer);
            return;
        }
        m_spoiled.append(answer);
        switch (*fault) {
        case Fault::silence:
            m_held.append(client);
            break;
        case Fault::closeConnection:
            client->abort();
            break;
        case Fault::serverError:
            writeAnswer(client, 500, "application/json", R"({"ErrorCode":"InternalError"})");
            break;
        case Fault::malformedBody:
            // A 100-byte answer goes out as its first 50 bytes with a Content-Length of 50, so the
            // transfer succeeds and the fault shows only when the JSON is parsed.
            writeAnswer(client, 200, "application/json", answer.left(answer.size() / 2));
            break;
        }
    });
}
