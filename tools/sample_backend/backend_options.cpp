/*
 * Declares the command line, lets Qt parse it, then checks the numbers and fills a BackendOptions.
 * Ports are checked first, then time-outs and the connection limit; the first group that fails
 * prints one line to stderr and gives nullopt. Nothing is opened or started here, so file paths
 * are passed on without a check that they exist.
 */
#include "backend_options.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include <cstdio>

namespace backend_options {

namespace {

// Accepts 1 to max inclusive; zero, a negative number, text that is no number and a number too
// large for int all give nullopt.
std::optional<int> positiveOf(const QString &text, int max)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < 1 || value > max)
        return std::nullopt;
    return value;
}

// Zero is allowed, as it asks for a free port. The number is read wide and tested before it is
// narrowed: 70000 would otherwise wrap to 4464.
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
    // The help texts and the default values are both taken from this one object, so they agree
    // with what ConnectionLimits holds.
    const ConnectionLimits defaults;
    // The fallback is handed over as text because the parser keeps defaults as strings; it later
    // passes through positiveOf just as a typed value does.
    auto milliseconds = [](const char *name, const char *what, int fallback) {
        return QCommandLineOption(QString::fromLatin1(name),
                                  QStringLiteral("%1, in milliseconds (default %2).").arg(QString::fromLatin1(what)).arg(fallback),
                                  QStringLiteral("ms"), QString::number(fallback));
    };
    const QCommandLineOption idleTimeout =
        milliseconds("idle-timeout", "How long a connection may wait between requests", defaults.idleTimeoutMs);
    const QCommandLineOption headerTimeout =
        milliseconds("header-timeout", "How long a request's headers may take", defaults.headerTimeoutMs);
    const QCommandLineOption bodyTimeout =
        milliseconds("body-timeout", "How long a request's body may take after its headers", defaults.bodyTimeoutMs);
    const QCommandLineOption handshakeTimeout =
        milliseconds("handshake-timeout", "How long a TLS handshake may take", defaults.handshakeTimeoutMs);
    const QCommandLineOption maxConnections(
        QStringLiteral("max-connections"),
        QStringLiteral("Connections open at once; beyond it the longest idle one is closed (default %1).")
            .arg(defaults.maxConnections),
        QStringLiteral("n"), QString::number(defaults.maxConnections));
    // Options have to be added before process runs, or the parser would take them for unknown
    // ones.
    parser.addOptions({port, tlsPort, noTls, certificate, key, seed, testControl, listEndpoints, idleTimeout,
                       headerTimeout, bodyTimeout, handshakeTimeout, maxConnections});
    // For --help or an unknown option this prints a message and ends the program, so the code
    // below sees only a command line that parsed.
    parser.process(app);

    BackendOptions options;
    // value gives the declared default when the option is absent, so without --port this reads
    // "7220".
    const auto httpPort = portOf(parser.value(port));
    const auto httpsPort = portOf(parser.value(tlsPort));
    if (!httpPort || !httpsPort) {
        std::fprintf(stderr, "pellory-sample-backend: a port is a number from 0 to 65535\n");
        return std::nullopt;
    }
    options.port = *httpPort;
    options.tlsPort = *httpsPort;
    // The port number alone can't tell a default 7221 from a typed one, so the difference is kept
    // here.
    options.tlsPortGiven = parser.isSet(tlsPort);
    options.tls = !parser.isSet(noTls);
    // Based on the program's own directory, not the working directory, so the defaults are found
    // wherever it is started from.
    const QString tlsDir = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("sample_backend_tls"));
    // Certificate and key are chosen separately: giving one option leaves the other file at its
    // default.
    options.certificateFile =
        parser.isSet(certificate) ? parser.value(certificate) : QDir(tlsDir).filePath(QStringLiteral("localhost.crt"));
    options.keyFile = parser.isSet(key) ? parser.value(key) : QDir(tlsDir).filePath(QStringLiteral("localhost.key"));
    // This option declares no default, so without --seed the path is empty.
    options.seedFile = parser.value(seed);
    options.testControl = parser.isSet(testControl);
    // Just recorded; printing the list and exiting is left to the caller.
    options.listEndpoints = parser.isSet(listEndpoints);

    // One hour: 60 * 60 * 1000 ms. The limit itself is accepted, 3600001 is not.
    constexpr int maxTimeoutMs = 3'600'000;
    const auto idle = positiveOf(parser.value(idleTimeout), maxTimeoutMs);
    const auto header = positiveOf(parser.value(headerTimeout), maxTimeoutMs);
    const auto body = positiveOf(parser.value(bodyTimeout), maxTimeoutMs);
    const auto handshake = positiveOf(parser.value(handshakeTimeout), maxTimeoutMs);
    const auto connections = positiveOf(parser.value(maxConnections), 1'000'000);
    // All five are read before this test, so one message covers them and options.limits is written
    // only when every value is good.
    if (!idle || !header || !body || !handshake || !connections) {
        std::fprintf(stderr, "pellory-sample-backend: a time-out is 1 to %d ms, and at least one connection is allowed\n",
                     maxTimeoutMs);
        return std::nullopt;
    }
    // The optionals may be dereferenced only past the check above.
    options.limits.idleTimeoutMs = *idle;
    options.limits.headerTimeoutMs = *header;
    options.limits.bodyTimeoutMs = *body;
    options.limits.handshakeTimeoutMs = *handshake;
    options.limits.maxConnections = *connections;
    return options;
}

} // namespace backend_options
