#include "core/network/network_access.h"

#include "core/network/demo_certificate.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace network_access {

namespace {
int timeoutMs = 60'000;
}

int transferTimeoutMs() { return timeoutMs; }
void setTransferTimeoutMs(int milliseconds) { timeoutMs = milliseconds; }

QNetworkAccessManager &shared()
{
    static QNetworkAccessManager *manager = new QNetworkAccessManager();
    return *manager;
}

QNetworkReply *send(const QNetworkRequest &request, const QByteArray &verb, const QByteArray &body)
{
    if (verb == "GET" && body.isEmpty())
        return shared().get(request);
    if (verb == "POST")
        return shared().post(request, body);
    if (verb == "PUT")
        return shared().put(request, body);
    return shared().sendCustomRequest(request, verb, body);
}

void applyRequestDefaults(QNetworkRequest &request)
{
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    request.setTransferTimeout(timeoutMs);
    demo_certificate::applyTo(request);
}

} // namespace network_access
