#pragma once
// An HTTP proxy on 127.0.0.1 (a free port) in front of a back end, for the tests of lost answers:
// every request reaches the back end, which handles it as usual, and the answer of a chosen
// endpoint can then be spoiled on its way back (withheld, cut off, replaced by a 500 or by a body
// that is no JSON). The client thus meets the worst case: the back end did the work, the client
// never learnt it.
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QTcpServer>

class QTcpSocket;

class FaultProxy : public QObject {
    Q_OBJECT
public:
    enum class Fault {
        silence,          // the answer never comes (the client times out)
        closeConnection,  // the connection is closed instead of answered
        serverError,      // a 500 comes back instead
        malformedBody,    // a 200 whose body is cut off mid-JSON
    };

    explicit FaultProxy(QObject *parent = nullptr);
    ~FaultProxy() override;

    // Listens on a free loopback port and forwards to `target` ("http://127.0.0.1:<port>").
    bool listen(const QString &target);
    QString baseUrl() const;

    // The next `times` answers to requests whose path starts with `path` (case-insensitive
    // segments, as the back end's test control matches them) are spoiled by `fault`.
    void spoil(const QString &path, Fault fault, int times = 1);
    void clear()
    {
        m_rules.clear();
        m_spoiled.clear();
    }
    // The answers the back end gave to the spoiled requests, in order: what the client never saw.
    const QList<QByteArray> &spoiledAnswers() const { return m_spoiled; }

private:
    struct Rule {
        QString path;
        Fault fault;
        int times;
    };
    struct Pending;

    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);
    void forward(QTcpSocket *socket, const QByteArray &method, const QByteArray &target,
                 const QList<QPair<QByteArray, QByteArray>> &headers, const QByteArray &body);
    std::optional<Fault> takeFault(const QByteArray &target);

    QTcpServer m_server;
    QNetworkAccessManager m_client;
    QString m_target;
    QList<Rule> m_rules;
    QList<QByteArray> m_spoiled;
    QList<QPointer<QTcpSocket>> m_held;  // withheld answers: kept open until the proxy goes
};
