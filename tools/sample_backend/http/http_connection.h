#pragma once
// One client connection: its TLS handshake (when it came to the HTTPS port), then its requests
// one after the other, each answered before the next is read. Every phase has a deadline, so a
// client that stalls (a handshake never finished, headers or a body that never end, a connection
// left open) is closed instead of held for ever.
#include "api/api_request.h"
#include "api/backend_reply.h"
#include "http/connection_limits.h"
#include "http/http_request_reader.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

class QTcpSocket;
class QSslSocket;

using RequestHandler = std::function<BackendReply(const ApiRequest &)>;

class HttpConnection : public QObject {
    Q_OBJECT
public:
    // Takes `socket` over. A QSslSocket must have its configuration set.
    HttpConnection(QTcpSocket *socket, bool tls, const ConnectionLimits &limits, RequestHandler handler,
                   QObject *parent = nullptr);
    ~HttpConnection() override;

    // Starts the handshake, or the wait for the first request. `closed` may come from here on.
    void start();

    // No request is being read or answered: closing it loses nothing.
    bool isIdle() const;
    // How long since the connection last did something.
    qint64 idleForMs() const { return m_lastActivity.elapsed(); }
    // Closes at once.
    void drop();

signals:
    // The connection is gone; it deletes itself afterwards.
    void closed(HttpConnection *connection);

private:
    enum class Phase {
        handshake,  // TLS handshake running
        idle,       // waiting for a request
        head,       // a request's headers are arriving
        body,       // its body is arriving
        answering,  // handed to the back end, answer not written yet
        closing,    // the last answer is on its way; waiting for the close to finish
    };

    void enter(Phase phase);
    void onReadyRead();
    void serve();
    void answer(const BackendReply &reply, bool keepAlive, bool head);
    void refuse(int status, const QByteArray &errorCode);
    void closeGracefully(bool clientMaySend);
    void endSending();
    void onDeadline();
    void onDisconnected();
    ApiRequest toApiRequest(const HttpRequest &request) const;

    QTcpSocket *m_socket;
    ConnectionLimits m_limits;
    RequestHandler m_handler;
    HttpRequestReader m_reader;
    Phase m_phase = Phase::idle;
    QTimer m_deadline;
    QElapsedTimer m_lastActivity;
    bool m_tls = false;
    bool m_continueSent = false;
    bool m_endWhenWritten = false;
    bool m_gone = false;
};
