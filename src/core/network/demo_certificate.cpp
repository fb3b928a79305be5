/*
 * Compares a request's origin with the demo address and, on a match, adds the bundled authority to
 * that request's TLS settings alone. The address sits in one static that setDemoAddress overwrites
 * and each check parses afresh, so a new one holds from the next applyTo on.
 */
#include "core/network/demo_certificate.h"

#include "core/helpers/logger.h"

#include <QFile>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QUrl>

#include <optional>

namespace demo_certificate {

namespace {

QString &demoAddress()
{
    static QString address = QStringLiteral(PELLORY_DEMO_API_URL);
    return address;
}

struct Origin {
    QString scheme;
    QString host;
    int port = -1;
};

std::optional<Origin> originOf(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    const QString scheme = url.scheme().toLower();
    return Origin{scheme, url.host().toLower(), url.port(scheme == QLatin1String("https") ? 443 : 80)};
}

const QList<QSslCertificate> &certificate()
{
    // Loaded once; a failed load is kept as an empty list, and applyTo then leaves requests
    // unchanged.
    static const QList<QSslCertificate> loaded = [] {
        QFile file(QStringLiteral(":/pellory/tls/demo_ca.crt"));
        if (!file.open(QIODevice::ReadOnly)) {
            qCWarning(lcApi) << "the demo back end's certificate authority is missing from the build";
            return QList<QSslCertificate>();
        }
        return QSslCertificate::fromData(file.readAll(), QSsl::Pem);
    }();
    return loaded;
}

} // namespace

bool isDemoOrigin(const QUrl &url)
{
    const auto origin = originOf(url);
    const auto demo = originOf(QUrl(demoAddress()));
    return origin && demo && origin->scheme == QLatin1String("https") && origin->scheme == demo->scheme
        && origin->host == demo->host && origin->port == demo->port;
}

void applyTo(QNetworkRequest &request)
{
    if (!isDemoOrigin(request.url()) || certificate().isEmpty())
        return;
    // Starting from the request's own configuration keeps the authorities it already has.
    QSslConfiguration configuration = request.sslConfiguration();
    configuration.addCaCertificates(certificate());
    request.setSslConfiguration(configuration);
}

void setDemoAddress(const QString &address) { demoAddress() = address; }

QString address() { return demoAddress(); }

} // namespace demo_certificate
