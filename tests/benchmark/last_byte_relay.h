#pragma once
// A loopback relay in front of a back end, on a thread of its own, that notes when it has handed
// the last byte of an answer to the client's socket. A client that reads its answer while the
// bytes still come (a big catalogue read a category at a time) keeps its UI thread busy then, and
// a reply's own signals reach that thread only when it gets to them: timed from them, the last
// byte would seem to arrive as late as the client got round to it. The relay's thread is never
// busy with the client's work, so its time is when the last byte was there to be read.
#include <QElapsedTimer>
#include <QHostAddress>
#include <QMetaObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QUrl>

#include <atomic>
#include <memory>

class LastByteRelay {
public:
    // Times are read on `clock`, which must outlive the relay.
    explicit LastByteRelay(const QElapsedTimer &clock) : m_clock(clock) {}
    ~LastByteRelay()
    {
        if (m_context)
            QMetaObject::invokeMethod(m_context, [context = m_context] { delete context; }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
    LastByteRelay(const LastByteRelay &) = delete;
    LastByteRelay &operator=(const LastByteRelay &) = delete;

    // Listens on a free loopback port and relays every connection to `backendUrl` (http only).
    bool start(const QString &backendUrl)
    {
        const QUrl backend(backendUrl);
        m_thread.start();
        m_context = new QObject;
        m_context->moveToThread(&m_thread);
        quint16 port = 0;
        QMetaObject::invokeMethod(
            m_context,
            [&] {
                auto *server = new QTcpServer(m_context);
                if (!server->listen(QHostAddress::LocalHost))
                    return;
                port = server->serverPort();
                QObject::connect(server, &QTcpServer::newConnection, server, [this, server, backend] {
                    while (QTcpSocket *client = server->nextPendingConnection())
                        relay(client, backend.host(), quint16(backend.port()));
                });
            },
            Qt::BlockingQueuedConnection);
        if (port == 0)
            return false;
        m_baseUrl = QStringLiteral("http://127.0.0.1:%1").arg(port);
        return true;
    }

    QString baseUrl() const { return m_baseUrl; }

    // As a wire: the relay holds at most a few hundred kilobytes of an answer and reads on from
    // the back end only as the client takes them, so what the client has not read yet waits in
    // the back end and the sockets, as it would on a network. Otherwise (the default) it passes
    // on everything the back end sends at once, holding what the client has not read yet itself:
    // the bytes reach the client's socket as fast as the back end writes them, whatever the client
    // is busy with, and the last byte's time does not wait for the client's reading.
    void relayAsWire(bool asWire) { m_asWire.store(asWire); }

    // Nanoseconds on the clock when the client's socket took the last bytes of the answer given
    // last, and when the first byte of that answer came from the back end; -1 before any.
    qint64 lastByte() const { return m_lastByte.load(); }
    qint64 firstByte() const { return m_firstByte.load(); }

private:
    void relay(QTcpSocket *client, const QString &host, quint16 port)
    {
        auto *backend = new QTcpSocket(client);
        QObject::connect(client, &QTcpSocket::readyRead, backend, [this, client, backend] {
            // A new request: the answer to come is a new one.
            m_firstByte.store(-1);
            backend->write(client->readAll());
        });
        QObject::connect(backend, &QTcpSocket::readyRead, client, [this, client, backend] {
            if (m_firstByte.load() < 0)
                m_firstByte.store(m_clock.nsecsElapsed());
            forward(client, backend);
        });
        QObject::connect(client, &QTcpSocket::bytesWritten, client, [this, client, backend] {
            if (client->bytesToWrite() == 0)
                m_lastByte.store(m_clock.nsecsElapsed());
            forward(client, backend);
        });
        QObject::connect(backend, &QTcpSocket::disconnected, client, [client, backend] {
            client->write(backend->readAll());
            client->disconnectFromHost();
        });
        QObject::connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
        backend->connectToHost(host, port);
    }

    // Hands the client what the back end has sent; as a wire, only as much as the client takes.
    void forward(QTcpSocket *client, QTcpSocket *backend)
    {
        if (!m_asWire.load()) {
            backend->setReadBufferSize(0);
            client->write(backend->readAll());
            return;
        }
        backend->setReadBufferSize(wireBytes);
        while (client->bytesToWrite() < wireBytes && backend->bytesAvailable() > 0)
            client->write(backend->read(wireBytes - client->bytesToWrite()));
    }

    static constexpr qint64 wireBytes = qint64(256) << 10;

    std::atomic<bool> m_asWire{false};
    const QElapsedTimer &m_clock;
    QThread m_thread;
    QObject *m_context = nullptr;
    QString m_baseUrl;
    std::atomic<qint64> m_lastByte{-1};
    std::atomic<qint64> m_firstByte{-1};
};
