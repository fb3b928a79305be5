#include "backend_options.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include <cstdio>

namespace backend_options {

namespace {

std::optional<quint16> portOf(const QString &text)
{
    bool ok = false;
    const uint port = text.toUInt(&ok);
    if (!ok || port > 65535)
        return std::nullopt;
    return quint16(port);
}

} // namespace

std::optional<BackendOptions> parse(const QCoreApplication &app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Pellory POS sample back end: an in-memory restaurant that speaks the back end's HTTP/JSON API."));
    parser.addHelpOption();
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("HTTP port on 127.0.0.1 (0: a free one)."),
                                  QStringLiteral("port"), QStringLiteral("7220"));
    const QCommandLineOption tlsPort(QStringLiteral("tls-port"),
                                     QStringLiteral("HTTPS port on localhost (0: a free one)."), QStringLiteral("port"),
                                     QStringLiteral("7221"));
    const QCommandLineOption noTls(QStringLiteral("no-tls"), QStringLiteral("Serve HTTP only."));
    const QCommandLineOption certificate(QStringLiteral("tls-cert"), QStringLiteral("PEM certificate for HTTPS."),
                                         QStringLiteral("file"));
    const QCommandLineOption key(QStringLiteral("tls-key"), QStringLiteral("PEM private key for HTTPS."),
                                 QStringLiteral("file"));
    const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("Seed file instead of the built-in one."),
                                  QStringLiteral("file"));
    const QCommandLineOption testControl(QStringLiteral("test-control"),
                                         QStringLiteral("Serve the /test-control/ paths for tests."));
    const QCommandLineOption listEndpoints(QStringLiteral("list-endpoints"),
                                           QStringLiteral("Print the endpoints and exit."));
    parser.addOptions({port, tlsPort, noTls, certificate, key, seed, testControl, listEndpoints});
    parser.process(app);

    BackendOptions options;
    const auto httpPort = portOf(parser.value(port));
    const auto httpsPort = portOf(parser.value(tlsPort));
    if (!httpPort || !httpsPort) {
        std::fprintf(stderr, "pellory-sample-backend: a port is a number from 0 to 65535\n");
        return std::nullopt;
    }
    options.port = *httpPort;
    options.tlsPort = *httpsPort;
    options.tlsPortGiven = parser.isSet(tlsPort);
    options.tls = !parser.isSet(noTls);
    const QString tlsDir = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("sample_backend_tls"));
    options.certificateFile =
        parser.isSet(certificate) ? parser.value(certificate) : QDir(tlsDir).filePath(QStringLiteral("localhost.crt"));
    options.keyFile = parser.isSet(key) ? parser.value(key) : QDir(tlsDir).filePath(QStringLiteral("localhost.key"));
    options.seedFile = parser.value(seed);
    options.testControl = parser.isSet(testControl);
    options.listEndpoints = parser.isSet(listEndpoints);
    return options;
}

} // namespace backend_options
