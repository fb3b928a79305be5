#include "core/network/api_client.h"

#include "core/helpers/json.h"
#include "core/helpers/logger.h"
#include "core/network/api_context.h"
#include "core/network/network_access.h"
#include "core/network/request_url.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <memory>

namespace {

const QString hostLookupFailure = QStringLiteral("Failed host lookup. Connection error");
constexpr int hostLookupStatus = 10022;

bool isJsonContentType(const QByteArray &header)
{
    const QByteArray type = header.split(';').first().trimmed().toLower();
    return type == "application/json" || type == "text/json" || type.endsWith("+json");
}

Json decodeBody(const QByteArray &bytes, const QByteArray &contentType)
{
    if (isJsonContentType(contentType)) {
        if (bytes.trimmed().isEmpty())
            return nullptr;
        if (auto value = json::parse(bytes))
            return std::move(*value);
    }
    // QString::fromUtf8 replaces malformed bytes.
    return QString::fromUtf8(bytes).toStdString();
}

// The back end's "ErrorCode" of a failed answer, or "" when the body holds none.
QString errorCodeOf(const Json &body)
{
    const Json *object = &body;
    std::optional<Json> parsed;
    if (body.is_string()) {
        parsed = json::parse(QByteArray::fromStdString(body.get_ref<const std::string &>()));
        if (!parsed)
            return QString();
        object = &*parsed;
    }
    return json::textAt(*object, "ErrorCode").value_or(QString());
}

void reportFailure(const QString &path, const QString &status)
{
    if (auto *reporter = api_context::failureReporter())
        reporter->reportFailure(path, status);
}

ClientResponseModel transportFailure(const QString &path, QString message, bool hostNotFound)
{
    ClientResponseModel result;
    if (hostNotFound) {
        result.error = hostLookupFailure;
        result.statusCode = hostLookupStatus;
    } else {
        result.error = message.isEmpty() ? QStringLiteral("null") : std::move(message);
        result.statusCode = 0;
    }
    reportFailure(path, QStringLiteral("unknown"));
    return result;
}

struct ReplyDeleter {
    void operator()(QNetworkReply *reply) const { reply->deleteLater(); }
};

} // namespace

std::optional<QByteArray> authorizationHeader(const std::optional<QString> &loginToken,
                                              const std::optional<QString> &requestAccessToken)
{
    if (requestAccessToken && !requestAccessToken->isEmpty()) {
        if (requestAccessToken->contains(QLatin1String("Bearer")))
            return requestAccessToken->toUtf8();
        return QByteArrayLiteral("Bearer ") + requestAccessToken->toUtf8();
    }
    if (loginToken && !loginToken->isEmpty())
        return QByteArrayLiteral("Bearer ") + loginToken->toUtf8();
    return std::nullopt;
}

QCoro::Task<ClientResponseModel> apiClient(QString method, QString path, std::optional<Json> data,
                                           std::optional<int> langId, std::optional<QString> requestAccessToken)
{
    const ApiSession *session = api_context::session();
    const std::optional<QString> apiUrl = session ? session->requestBaseUrl() : std::nullopt;
    if (!apiUrl || apiUrl->isEmpty()) {
        ClientResponseModel noApi;
        noApi.error = QStringLiteral("no api");
        co_return noApi;
    }

    const std::optional<QUrl> url = requestUrl(*apiUrl, path, langId);
    if (!url)
        co_return transportFailure(path, QStringLiteral("Invalid request address"), false);

    QNetworkRequest request(*url);
    network_access::applyRequestDefaults(request);
    if (auto authorization = authorizationHeader(session->requestLoginToken(), requestAccessToken))
        request.setRawHeader(QByteArrayLiteral("Authorization"), *authorization);

    const QByteArray body = data ? json::dump(*data) : QByteArray();
    const QByteArray verb = method.toUpper().toLatin1();
    std::unique_ptr<QNetworkReply, ReplyDeleter> reply(network_access::send(request, verb, body));
    co_await reply.get();

    const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QNetworkReply::NetworkError networkError = reply->error();
    // Errors below 200 are the transport's (refused, closed, time-out, TLS, proxy); above are
    // HTTP statuses that Qt also reports as errors.
    const bool transportBroke = networkError != QNetworkReply::NoError && networkError < 200;
    if (!statusAttribute.isValid() || transportBroke) {
        co_return transportFailure(path, reply->errorString(), networkError == QNetworkReply::HostNotFoundError);
    }

    const int status = statusAttribute.toInt();
    const Json decoded = decodeBody(reply->readAll(), reply->rawHeader(QByteArrayLiteral("Content-Type")));
    ClientResponseModel result;
    if (status == 200 || status == 204) {
        result.statusCode = 200;
        result.data = HttpResponse{status, decoded};
        co_return result;
    }

    result.error = QString::number(status);
    result.statusCode = status;
    if (status >= 200 && status < 300)
        co_return result;

    result.errorMessage = errorCodeOf(decoded);
    if (!result.errorMessage->isEmpty())
        qCWarning(lcApi).noquote() << "ErrorCode" << *result.errorMessage << "for" << path;
    reportFailure(path, *result.error);
    co_return result;
}
