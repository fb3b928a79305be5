#pragma once
// A scripted HTTP/1.1 server on 127.0.0.1 (a free port) for tests: each request is recorded and
// answered by the next scripted response, or by a handler. Responses can be delayed, withheld
// (silence) or replaced by closing the connection.
#include "core/helpers/json.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QTcpServer>

#include <deque>
#include <functional>
#include <optional>

struct RecordedRequest {
    QByteArray method;
    QByteArray target;  // path and query as sent
    QByteArray path;    // without the query
    QByteArray query;   // without "?"
    QMap<QByteArray, QByteArray> headers;  // names in lower case
    QByteArray body;

    QByteArray header(const QByteArray &name) const { return headers.value(name.toLower()); }
    bool hasHeader(const QByteArray &name) const { return headers.contains(name.toLower()); }
    // The body parsed as JSON; nullopt when it is empty or not JSON.
    std::optional<Json> json() const;
};

struct ScriptedResponse {
    enum class Kind { respond, silence, close };

    int status = 200;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
    int delayMs = 0;
    Kind kind = Kind::respond;

    static ScriptedResponse json(int status, const QByteArray &body);
    static ScriptedResponse json(int status, const Json &body);
    static ScriptedResponse text(int status, const QByteArray &body, const QByteArray &contentType = "text/plain");
    static ScriptedResponse empty(int status);
    static ScriptedResponse silence();
    static ScriptedResponse closeConnection();
};

class ScriptedServer : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<ScriptedResponse(const RecordedRequest &)>;

    explicit ScriptedServer(QObject *parent = nullptr);
    ~ScriptedServer() override;

    bool listen();
    quint16 port() const;
    // "http://127.0.0.1:<port>"
    QString baseUrl() const;

    // Responses are used in order; with none left the handler answers, else 404.
    void enqueue(ScriptedResponse response);
    void setHandler(Handler handler);

    const QList<RecordedRequest> &requests() const { return m_requests; }
    void clearRequests() { m_requests.clear(); }
    // Spins the event loop until `count` requests arrived or `timeoutMs` passed.
    bool waitForRequests(int count, int timeoutMs = 5000);

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const RecordedRequest &request);
    static void writeResponse(QTcpSocket *socket, const ScriptedResponse &response);

    QTcpServer m_server;
    std::deque<ScriptedResponse> m_queue;
    Handler m_handler;
    QList<RecordedRequest> m_requests;
    QMap<QTcpSocket *, QByteArray> m_buffers;
};
