#include "core/network/api_client.h"

#include "core/helpers/json.h"
#include "core/helpers/json_array_reader.h"
#include "core/helpers/json_document.h"
#include "core/helpers/logger.h"
#include "core/network/api_context.h"
#include "core/network/network_access.h"
#include "core/network/request_url.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <algorithm>
#include <memory>

namespace {

const QString hostLookupFailure = QStringLiteral("Failed host lookup. Connection error");
// The PIN login: its 401 is a refused PIN, not an ended session.
const QString loginPath = QStringLiteral("User/loginWithPin");
constexpr int hostLookupStatus = 10022;

bool isJsonContentType(const QByteArray &header)
{
    const QByteArray type = header.split(';').first().trimmed().toLower();
    return type == "application/json" || type == "text/json" || type.endsWith("+json");
}

// Any body as the text it holds, malformed UTF-8 replaced.
std::string textOf(const QByteArray &bytes)
{
    return QString::fromUtf8(bytes).toStdString();
}

// A JSON body is parsed once, here; the records read straight from the parse.
HttpResponse decodeBody(int status, QByteArray bytes, const QByteArray &contentType)
{
    HttpResponse response;
    response.statusCode = status;
    if (isJsonContentType(contentType)) {
        const QByteArrayView trimmed = QByteArrayView(bytes).trimmed();
        if (trimmed.isEmpty())
            return response;
        if (bytes.capacity() - bytes.size() < json::Document::padding)
            json::Document::reserveRoom(bytes);
        if ((response.document = json::Document::parse(bytes)))
            return response;
    }
    response.text = textOf(bytes);
    return response;
}

// The text under `key` of an object (the last one, should the key come twice).
std::optional<std::string_view> textAt(json::DomValue object, std::string_view key)
{
    std::optional<std::string_view> found;
    if (!object.isObject())
        return found;
    object.forEachMember([&](std::string_view name, json::DomValue value) {
        if (name == key)
            found = value.isString() ? std::optional(value.text()) : std::nullopt;
        return true;
    });
    return found;
}

// The back end's "ErrorCode" of a failed answer, or "" when the body holds none. A JSON body is
// read as such (a JSON text that holds the object too); any other body, or JSON that does not
// parse, is tried as JSON text.
QString errorCodeOf(const QByteArray &bytes, const QByteArray &contentType)
{
    std::shared_ptr<const json::Document> document;
    if (isJsonContentType(contentType))
        document = json::Document::parse(bytes);
    if (!document)
        document = json::Document::parse(QByteArray::fromStdString(textOf(bytes)));
    // A JSON text that holds the object, as some servers send it.
    if (document && document->root().isString())
        document = json::Document::parse(QByteArray::fromStdString(std::string(document->root().text())));
    if (!document)
        return QString();
    const auto code = textAt(document->root(), "ErrorCode");
    return code ? QString::fromUtf8(code->data(), qsizetype(code->size())) : QString();
}

void reportFailure(const QString &path, const QString &status)
{
    if (auto *reporter = api_context::failureReporter())
        reporter->reportFailure(path, status);
}

// What became of a request that got no HTTP answer, by Qt's error.
const QString &transportErrorOf(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::SslHandshakeFailedError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::BackgroundRequestNotAllowedError:
        return transport_error::notConnected;
    // The transfer time-out ends a reply as cancelled; nothing else here cancels one.
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::ProxyTimeoutError:
        return transport_error::timedOut;
    default:
        return transport_error::connectionLost;
    }
}

ClientResponseModel transportFailure(const QString &path, const QString &error, bool hostNotFound)
{
    ClientResponseModel result;
    if (hostNotFound) {
        result.error = hostLookupFailure;
        result.statusCode = hostLookupStatus;
    } else {
        result.error = error;
        result.statusCode = 0;
    }
    reportFailure(path, QStringLiteral("unknown"));
    return result;
}

// Takes a reply's body over as it arrives. Left in the reply, a large answer (a whole catalogue)
// would sit in Qt's buffers until it has all come and then be copied out, and copied again to
// make the parser's room: three copies at once, and the copying after the last byte. So the body
// goes into one buffer sized by its Content-Length with that room; or, for a caller that reads
// the answer by element, the JSON body of a 200 answer goes to its element reader a slice at a
// time, to be read while the rest is on its way.
class BodyCollector {
public:
    BodyCollector(QNetworkReply *reply, json::ArrayReader *elements) : m_reply(reply), m_elements(elements)
    {
        m_connection = QObject::connect(reply, &QIODevice::readyRead, reply, [this] { take(); });
    }
    ~BodyCollector() { QObject::disconnect(m_connection); }
    BodyCollector(const BodyCollector &) = delete;
    BodyCollector &operator=(const BodyCollector &) = delete;

    // The whole body, once the reply has finished; empty when it went to the element reader,
    // which then has been told that it ended.
    QByteArray body()
    {
        take();
        if (m_mode == Mode::byElement)
            m_elements->finish();
        return std::move(m_body);
    }
    bool readByElement() const { return m_mode == Mode::byElement; }

private:
    enum class Mode { undecided, whole, byElement };

    void take()
    {
        if (m_reply->bytesAvailable() <= 0)
            return;
        if (m_mode == Mode::undecided) {
            // The status and the headers have come with the first bytes.
            const bool success = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200;
            m_mode = m_elements && success && isJsonContentType(m_reply->rawHeader(QByteArrayLiteral("Content-Type")))
                         ? Mode::byElement
                         : Mode::whole;
        }
        if (m_mode == Mode::byElement)
            takeSlices();
        else
            takeWhole();
    }

    void takeWhole()
    {
        const qint64 available = m_reply->bytesAvailable();
        if (m_body.isEmpty()) {
            const qint64 announced = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
            // A length beyond any real answer is not taken at its word: the buffer grows as the
            // bytes come instead.
            if (announced > 0 && announced <= maxReserved)
                m_body.reserve(qsizetype(std::max(announced, available)) + json::Document::padding);
        }
        const qsizetype had = m_body.size();
        m_body.resize(had + qsizetype(available));
        const qint64 read = m_reply->read(m_body.data() + had, available);
        m_body.resize(had + qsizetype(std::max<qint64>(read, 0)));
    }

    // Slices, so that the reader holds little more than the element in progress however much
    // has come meanwhile. A body the reader has refused is read on and dropped.
    void takeSlices()
    {
        while (true) {
            const qint64 available = std::min<qint64>(m_reply->bytesAvailable(), slice);
            if (available <= 0)
                return;
            const qint64 read = m_reply->read(m_elements->room(std::size_t(available)), available);
            if (read <= 0)
                return;
            m_elements->take(std::size_t(read));
        }
    }

    static constexpr qint64 maxReserved = qint64(512) << 20;
    static constexpr qint64 slice = qint64(256) << 10;

    QNetworkReply *m_reply;
    json::ArrayReader *m_elements;
    Mode m_mode = Mode::undecided;
    QByteArray m_body;
    QMetaObject::Connection m_connection;
};

struct ReplyDeleter {
    void operator()(QNetworkReply *reply) const { reply->deleteLater(); }
};

quint64 changeRequests = 0;

} // namespace

quint64 apiChangeRequestsSent() { return changeRequests; }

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
                                           std::optional<int> langId, std::optional<QString> requestAccessToken,
                                           network_access::TransferLimit limit, json::ArrayReader *elements)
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
        co_return transportFailure(path, transport_error::notConnected, false);

    QNetworkRequest request(*url);
    network_access::applyRequestDefaults(request, limit);
    const bool underAccessToken = requestAccessToken && !requestAccessToken->isEmpty();
    // The login this call is made under, to tell the session which login a 401 refused.
    const std::optional<QString> loginToken = underAccessToken ? std::nullopt : session->requestLoginToken();
    if (auto authorization = authorizationHeader(session->requestLoginToken(), requestAccessToken))
        request.setRawHeader(QByteArrayLiteral("Authorization"), *authorization);

    const QByteArray body = data ? json::dump(*data) : QByteArray();
    const QByteArray verb = method.toUpper().toLatin1();
    if (verb != "GET")
        ++changeRequests;
    std::unique_ptr<QNetworkReply, ReplyDeleter> reply(network_access::send(request, verb, body));
    BodyCollector answer(reply.get(), elements);
    co_await reply.get();

    const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QNetworkReply::NetworkError networkError = reply->error();
    // Errors below 200 are the transport's (refused, closed, time-out, TLS, proxy); above are
    // HTTP statuses that Qt also reports as errors.
    const bool transportBroke = networkError != QNetworkReply::NoError && networkError < 200;
    if (!statusAttribute.isValid() || transportBroke) {
        qCInfo(lcApi).noquote() << "no answer for" << path << ":" << reply->errorString();
        co_return transportFailure(path, transportErrorOf(networkError), networkError == QNetworkReply::HostNotFoundError);
    }

    const int status = statusAttribute.toInt();
    const QByteArray contentType = reply->rawHeader(QByteArrayLiteral("Content-Type"));
    ClientResponseModel result;
    if (status == 200 || status == 204) {
        result.statusCode = 200;
        QByteArray body = answer.body();
        if (answer.readByElement()) {
            result.data = HttpResponse{};
            result.data->statusCode = status;
            result.data->readByElement = true;
        } else {
            result.data = decodeBody(status, std::move(body), contentType);
        }
        co_return result;
    }

    result.error = QString::number(status);
    result.statusCode = status;
    if (status >= 200 && status < 300)
        co_return result;

    result.errorMessage = errorCodeOf(answer.body(), contentType);
    if (!result.errorMessage->isEmpty())
        qCWarning(lcApi).noquote() << "ErrorCode" << *result.errorMessage << "for" << path;
    reportFailure(path, *result.error);
    if (status == 401 && loginToken && !loginToken->isEmpty() && path != loginPath) {
        // Read again: the session may have gone while the call was on its way.
        if (ApiSession *current = api_context::session())
            current->loginRefused(*loginToken);
    }
    co_return result;
}
