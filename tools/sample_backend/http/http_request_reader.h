#pragma once
// Reads HTTP/1.1 requests from the bytes of one connection, one after the other. Strict on what
// could be read two ways: a Content-Length (or Host, or Authorization) given twice, any
// Transfer-Encoding, header lines folded or not ending in CRLF, and a target that is not a path
// are refused rather than guessed at.
#include "http/connection_limits.h"

#include <QByteArray>
#include <QList>

#include <optional>
#include <utility>

struct HttpRequest {
    QByteArray method;  // as sent: upper-case letters
    QByteArray target;  // "/path?query", as sent
    bool http10 = false;
    QList<std::pair<QByteArray, QByteArray>> headers;  // names in lower case, values trimmed
    QByteArray body;
    bool keepAlive = true;

    // The value of a header (by its lower-case name); a null QByteArray when absent.
    QByteArray header(const QByteArray &lowerCaseName) const;
};

class HttpRequestReader {
public:
    explicit HttpRequestReader(const ConnectionLimits &limits) : m_limits(limits) {}

    void append(const QByteArray &bytes) { m_buffer.append(bytes); }

    struct Result {
        enum class Kind { incomplete, request, refused } kind = Kind::incomplete;
        HttpRequest request;  // for `request`
        int status = 400;     // for `refused`
        QByteArray errorCode;
    };
    // The next whole request the bytes hold. After `refused` the connection is to be closed: the
    // reader no longer knows where a request starts.
    Result next();

    // Some bytes of a request that is not whole yet.
    bool hasPartialRequest() const { return m_head.has_value() || !m_buffer.isEmpty(); }
    // The headers of the pending request are in; its body is still arriving.
    bool readingBody() const { return m_head.has_value(); }
    // The pending request asked for "100 Continue" before it sends its body.
    bool expectsContinue() const { return m_head && m_head->expectsContinue; }
    qsizetype bufferedBytes() const { return m_buffer.size(); }

private:
    struct Head {
        HttpRequest request;
        qint64 contentLength = 0;
        bool expectsContinue = false;
    };
    Result refuse(int status, const char *code);
    std::optional<Head> parseHead(const QByteArray &head, Result &refusal) const;

    ConnectionLimits m_limits;
    QByteArray m_buffer;
    qsizetype m_scanned = 0;  // the end of the headers is not before this offset
    std::optional<Head> m_head;
    bool m_refused = false;
};
