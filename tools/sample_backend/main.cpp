// pellory-sample-backend: the back end of the local demo and the peer of the end-to-end tests.
#include "api/dispatcher.h"
#include "backend_options.h"
#include "core/helpers/json.h"
#include "domain/seed_loader.h"
#include "http/http_server.h"

#include <QCoreApplication>
#include <QFile>
#include <QSslConfiguration>
#include <QSslKey>

#include <algorithm>
#include <cstdio>
#include <optional>

#include <sys/resource.h>

namespace {

void say(const QString &line)
{
    std::fprintf(stdout, "pellory-sample-backend: %s\n", qPrintable(line));
    // Stdout is buffered in blocks when it is a pipe: without the flush, a process waiting for a
    // line such as "ready" would not see it in time.
    std::fflush(stdout);
}

int failWith(const QString &why)
{
    std::fprintf(stderr, "pellory-sample-backend: %s\n", qPrintable(why));
    return 1;
}

// Gives nullopt only when the file cannot be opened; an empty file yields an empty array, which
// the callers' parsing has to catch. Qt resource paths (":/...") work too.
std::optional<QByteArray> readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

std::optional<QSslConfiguration> tlsConfiguration(const BackendOptions &options)
{
    const auto certificate = readFile(options.certificateFile);
    const auto key = readFile(options.keyFile);
    // A missing file and an unparsable one end in the same nullopt; main decides whether that is
    // fatal.
    if (!certificate || !key)
        return std::nullopt;
    const QList<QSslCertificate> chain = QSslCertificate::fromData(*certificate, QSsl::Pem);
    // Read as an RSA key in PEM form, with no passphrase given. A key that cannot be decoded that
    // way comes out null and is caught below.
    const QSslKey privateKey(*key, QSsl::Rsa, QSsl::Pem);
    if (chain.isEmpty() || privateKey.isNull())
        return std::nullopt;
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificateChain(chain);
    configuration.setPrivateKey(privateKey);
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);  // clients are not asked for certificates
    return configuration;
}

// Every open connection takes a descriptor: the soft limit goes up to the hard one, and the
// connection cap stays below what is left, so accepting never runs out of descriptors.
int connectionsTheSystemAllows(int wanted)
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return wanted;
    // Raising the soft limit up to the hard one needs no privilege. If it fails, the count below
    // goes by the old soft limit.
    if (limit.rlim_cur < limit.rlim_max) {
        rlimit raised = limit;
        raised.rlim_cur = limit.rlim_max;
        if (::setrlimit(RLIMIT_NOFILE, &raised) == 0)
            limit = raised;
    }
    constexpr rlim_t reserved = 64;  // listeners, files, the standard streams
    if (limit.rlim_cur == RLIM_INFINITY)
        return wanted;
    // With a limit of 4096 and 10000 wanted, 4032 connections are allowed. The rlimit type is
    // unsigned, so subtracting from a limit of 64 or less would wrap round to a huge number or
    // give 0; 1 is used instead.
    const rlim_t usable = limit.rlim_cur > reserved ? limit.rlim_cur - reserved : 1;
    return int(std::min<rlim_t>(rlim_t(wanted), usable));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("pellory-sample-backend"));
    const auto options = backend_options::parse(app);
    // Exit code 2 means the options were not accepted; failures after this point exit with 1
    // through failWith.
    if (!options)
        return 2;

    const QString seedPath = options->seedFile.isEmpty() ? QStringLiteral(":/sample_backend/seed.json") : options->seedFile;
    const auto seedBytes = readFile(seedPath);
    if (!seedBytes)
        return failWith(QStringLiteral("cannot read the seed %1").arg(seedPath));
    const auto seed = json::parse(*seedBytes);
    if (!seed)
        return failWith(QStringLiteral("the seed %1 is not JSON").arg(seedPath));

    // Optional so that it can be built inside the try block and used after it. It is declared
    // before the HTTP server, whose handler refers to it, and is therefore destroyed after it.
    std::optional<Dispatcher> dispatcher;
    try {
        dispatcher.emplace(*seed, seed_loader::load, options->testControl);
    } catch (const SeedError &e) {
        return failWith(QStringLiteral("broken seed: %1").arg(QString::fromStdString(e.what())));
    }
    // The routes come from the dispatcher's router, so even the listing needs a seed that loads.
    // It ends before any port is opened.
    if (options->listEndpoints) {
        for (const Route &route : dispatcher->router().routes())
            std::fprintf(stdout, "%-6s %s\n", route.method.constData(), qPrintable(route.path));
        return 0;
    }

    ConnectionLimits limits = options->limits;
    limits.maxConnections = connectionsTheSystemAllows(limits.maxConnections);
    // Takes the dispatcher's own body limit, so that the HTTP side and the dispatcher agree on the
    // largest body.
    limits.maxBodyBytes = Dispatcher::maxBodyBytes;
    HttpServer http(limits, [&dispatcher](const ApiRequest &request) { return dispatcher->handle(request); });
    const auto httpPort = http.listen(QHostAddress::LocalHost, options->port);
    if (!httpPort)
        return failWith(QStringLiteral("cannot listen on 127.0.0.1:%1").arg(options->port));
    // Prints the port actually bound, which differs from the option when that is 0.
    say(QStringLiteral("http://127.0.0.1:%1").arg(*httpPort));

    if (options->tls) {
        const auto configuration = tlsConfiguration(*options);
        if (!configuration) {
            const QString why = QStringLiteral("no usable certificate and key at %1 and %2")
                                    .arg(options->certificateFile, options->keyFile);
            // A TLS port asked for explicitly must work or the start fails; without one, a missing
            // certificate only costs HTTPS.
            if (options->tlsPortGiven)
                return failWith(why);
            say(why + QStringLiteral("; serving HTTP only"));
        } else {
            // localhost is 127.0.0.1 and, where the machine has it, ::1 on the same port.
            const auto tlsPort = http.listen(QHostAddress::LocalHost, options->tlsPort, configuration);
            if (!tlsPort)
                return failWith(QStringLiteral("cannot listen on localhost:%1").arg(options->tlsPort));
            // Reuses the port bound above, since the option may be 0. The result is ignored
            // because a machine without IPv6 is still served on 127.0.0.1.
            http.listen(QHostAddress::LocalHostIPv6, *tlsPort, configuration);
            say(QStringLiteral("https://localhost:%1").arg(*tlsPort));
        }
    }
    if (options->testControl)
        say(QStringLiteral("test control on"));
    // Comes after the listening calls: a client that connects on seeing this line waits in the
    // kernel's queue until the event loop runs.
    say(QStringLiteral("ready"));
    return QCoreApplication::exec();
}
