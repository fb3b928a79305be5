#pragma once
// The HTTP front of the sample back end: QtHttpServer parses the requests, the dispatcher answers.
#include <QAbstractHttpServer>

class Dispatcher;

class SampleHttpServer : public QAbstractHttpServer {
    Q_OBJECT
public:
    explicit SampleHttpServer(Dispatcher &dispatcher, QObject *parent = nullptr);

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    Dispatcher &m_dispatcher;
};
