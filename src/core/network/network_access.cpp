#include "core/network/network_access.h"

#include "core/network/demo_certificate.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <algorithm>
#include <cstring>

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

namespace {

// A request body that can be read once only. Qt sends a request again on its own when the
// connection closes before any answer came; for a POST that may have been carried out already
// (an order placed twice) it must not: with a body that cannot be read again, Qt reports the
// closed connection instead.
class OneShotBody final : public QIODevice {
public:
    explicit OneShotBody(QByteArray bytes) : m_bytes(std::move(bytes)) { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override { return m_bytes.size() - m_read + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 n = std::min(maxSize, qint64(m_bytes.size()) - m_read);
        std::memcpy(data, m_bytes.constData() + m_read, size_t(n));
        m_read += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_read = 0;
};

} // namespace

QNetworkReply *send(const QNetworkRequest &request, const QByteArray &verb, const QByteArray &body)
{
    if (verb == "GET" && body.isEmpty())
        return shared().get(request);
    QNetworkRequest once(request);
    once.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    once.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    auto *device = new OneShotBody(body);
    QNetworkReply *reply = verb == "POST" ? shared().post(once, device)
                           : verb == "PUT" ? shared().put(once, device)
                                           : shared().sendCustomRequest(once, verb, device);
    device->setParent(reply);
    return reply;
}

void applyRequestDefaults(QNetworkRequest &request)
{
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    request.setTransferTimeout(timeoutMs);
    demo_certificate::applyTo(request);
}

} // namespace network_access
