#include "core/network/network_access.h"

#include "core/network/demo_certificate.h"

#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <algorithm>
#include <cstring>

namespace network_access {

namespace {
int ordinaryTimeoutMs = PELLORY_REQUEST_TIMEOUT_MS;
int terminalTimeoutMs = PELLORY_TERMINAL_REQUEST_TIMEOUT_MS;

// A request body that can be read only once. Qt sends a request again, unasked, when its
// connection closes before the answer; a payment or an order sent twice is made twice. Every
// request but a GET therefore carries a body that Qt cannot read again, and a connection that
// closes before the answer reaches the caller as a failed request.
class OneShotBody final : public QIODevice {
public:
    explicit OneShotBody(QByteArray data) : m_data(std::move(data)) { open(QIODevice::ReadOnly); }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_data.size() - m_read + QIODevice::bytesAvailable(); }
    bool atEnd() const override { return m_read >= m_data.size() && QIODevice::bytesAvailable() == 0; }

protected:
    qint64 readData(char *out, qint64 max) override
    {
        const qint64 count = std::min<qint64>(max, m_data.size() - m_read);
        if (count <= 0)
            return m_read >= m_data.size() ? -1 : 0;
        std::memcpy(out, m_data.constData() + m_read, size_t(count));
        m_read += count;
        return count;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_data;
    qint64 m_read = 0;
};

} // namespace

int transferTimeoutMs(TransferLimit limit)
{
    return limit == TransferLimit::terminalFollowUp ? terminalTimeoutMs : ordinaryTimeoutMs;
}
void setTransferTimeoutMs(int milliseconds) { ordinaryTimeoutMs = milliseconds; }
void setTerminalTimeoutMs(int milliseconds) { terminalTimeoutMs = milliseconds; }
void resetTransferTimeouts()
{
    ordinaryTimeoutMs = PELLORY_REQUEST_TIMEOUT_MS;
    terminalTimeoutMs = PELLORY_TERMINAL_REQUEST_TIMEOUT_MS;
}

QNetworkAccessManager &shared()
{
    static QNetworkAccessManager *manager = new QNetworkAccessManager();
    return *manager;
}

QNetworkReply *send(const QNetworkRequest &request, const QByteArray &verb, const QByteArray &body)
{
    if (verb == "GET" && body.isEmpty())
        return shared().get(request);
    QNetworkRequest once = request;
    once.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    once.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    auto *device = new OneShotBody(body);
    QNetworkReply *reply = verb == "POST" ? shared().post(once, device)
                         : verb == "PUT"  ? shared().put(once, device)
                                          : shared().sendCustomRequest(once, verb, device);
    device->setParent(reply);
    return reply;
}

void applyRequestDefaults(QNetworkRequest &request, TransferLimit limit)
{
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    request.setTransferTimeout(transferTimeoutMs(limit));
    demo_certificate::applyTo(request);
}

} // namespace network_access
