#include "features/auth/service/auth_service.h"

#include "core/helpers/json.h"
#include "core/init/utils/secure_storage.h"
#include "core/network/demo_certificate.h"
#include "core/network/network_access.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <memory>

namespace {
// The coroutine resumes inside the reply's finished() emission, where neither the reply nor its
// manager may be deleted outright (a queued signal of theirs could still arrive).
struct LaterDeleter {
    void operator()(QObject *object) const { object->deleteLater(); }
};
} // namespace

QCoro::Task<bool> AuthService::checkHealth(QString url) const
{
    const QUrl healthUrl(url + QStringLiteral("/health"), QUrl::StrictMode);
    const QString scheme = healthUrl.scheme().toLower();
    if (!healthUrl.isValid() || healthUrl.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        co_return false;

    // A client of its own, without the session's headers, dropped afterwards (after the reply).
    std::unique_ptr<QNetworkAccessManager, LaterDeleter> client(new QNetworkAccessManager);
    QNetworkRequest request(healthUrl);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    request.setTransferTimeout(network_access::transferTimeoutMs());
    demo_certificate::applyTo(request);
    std::unique_ptr<QNetworkReply, LaterDeleter> reply(client->get(request));
    co_await reply.get();

    if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200
        || reply->error() != QNetworkReply::NoError)
        co_return false;
    const auto body = json::parse(reply->readAll());
    if (!body || !body->is_object())
        co_return false;
    const auto version = body->find("Pellory_V3_Version");
    if (version == body->end() || version->is_null())
        co_return false;

    SecureStorage().writeSecureData(url);
    co_return true;
}
