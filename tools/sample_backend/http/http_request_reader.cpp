/*
 * Cuts a client's byte stream into HTTP/1.x requests and refuses malformed or ambiguous ones.
 * Bytes gather in m_buffer; next() looks for the end of the headers, has parseHead check them,
 * keeps the outcome in m_head and then waits for contentLength bytes of body. A call yields at
 * most one request and leaves later bytes for the following call, so callers repeat it, adding
 * bytes when the result is incomplete. A refusal is final for the reader.
 */
#include "http/http_request_reader.h"

#include <algorithm>

namespace {

bool isTokenChar(char c)
{
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return true;
    return QByteArrayView("!#$%&'*+-.^_`|~").contains(c);
}

bool isToken(QByteArrayView text) { return !text.isEmpty() && std::all_of(text.begin(), text.end(), isTokenChar); }

// Visible ASCII, space and tab, and bytes of UTF-8 text: no control characters.
bool isFieldValue(QByteArrayView text)
{
    return std::all_of(text.begin(), text.end(), [](char c) {
        // Compared as unsigned: where char is signed, UTF-8 bytes from 0x80 up would be negative
        // and fail the test.
        const auto u = static_cast<unsigned char>(c);
        return u == '\t' || (u >= 0x20 && u != 0x7f);
    });
}

// The target must begin with a slash, so an absolute URL or a lone * is refused.
bool isTarget(QByteArrayView target)
{
    return target.startsWith('/') && std::all_of(target.begin(), target.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u > 0x20 && u < 0x7f;
    });
}

QByteArray trimmed(QByteArrayView text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && (text[from] == ' ' || text[from] == '\t'))
        ++from;
    while (to > from && (text[to - 1] == ' ' || text[to - 1] == '\t'))
        --to;
    return text.sliced(from, to - from).toByteArray();
}

// The token must be given in lower case. A list such as "Upgrade, Keep-Alive" then contains
// keep-alive, whatever its case and the blanks around it.
bool hasToken(const QByteArray &list, QByteArrayView token)
{
    for (const QByteArray &part : list.split(','))
        if (trimmed(part).toLower() == token)
            return true;
    return false;
}

// Headers that decide where a request ends or who sends it: given twice they could be read two ways.
bool mustBeSingle(const QByteArray &name)
{
    return name == "content-length" || name == "host" || name == "authorization";
}

} // namespace

// Returns the first match. A null result means the header is absent, while one sent without a
// value is empty but not null; parseHead relies on the difference.
QByteArray HttpRequest::header(const QByteArray &lowerCaseName) const
{
    for (const auto &[name, value] : headers)
        if (name == lowerCaseName)
            return value;
    return QByteArray();
}

// Drops the buffered bytes and any half-read request, since after a malformed head nobody can tell
// where the next request starts. m_refused makes later calls to next() refuse too.
HttpRequestReader::Result HttpRequestReader::refuse(int status, const char *code)
{
    m_refused = true;
    m_buffer.clear();
    m_head.reset();
    Result result;
    result.kind = Result::Kind::refused;
    result.status = status;
    result.errorCode = code;
    return result;
}

HttpRequestReader::Result HttpRequestReader::next()
{
    if (m_refused)
        return refuse(400, "MalformedRequest");
    if (!m_head) {
        // Empty lines before a request line are allowed and skipped.
        qsizetype start = 0;
        while (m_buffer.size() >= start + 2 && m_buffer[start] == '\r' && m_buffer[start + 1] == '\n')
            start += 2;
        if (start > 0) {
            m_buffer.remove(0, start);
            m_scanned = 0;
        }
        // Resumes where the last search stopped, less 3 in case the four-byte end arrived in
        // pieces: with 40 bytes scanned that end in CR LF CR, the search starts at 37 and succeeds
        // once the LF is there.
        const qsizetype end = m_buffer.indexOf("\r\n\r\n", std::max<qsizetype>(0, m_scanned - 3));
        if (end < 0) {
            m_scanned = m_buffer.size();
            if (m_buffer.size() > m_limits.maxHeadBytes)
                return refuse(400, "HeadersTooLarge");
            return Result{};
        }
        // The four closing bytes count towards the limit: with 32768 allowed, end may be 32764 at
        // most.
        if (end + 4 > m_limits.maxHeadBytes)
            return refuse(400, "HeadersTooLarge");
        Result refusal;
        // end + 2 keeps the CRLF of the last header line, which parseHead needs to find where that
        // line ends.
        auto head = parseHead(m_buffer.left(end + 2), refusal);
        if (!head)
            return refuse(refusal.status, refusal.errorCode.constData());
        // Parsed once and kept, so calls made while the body arrives go straight to the length
        // test below.
        m_head = std::move(head);
        m_buffer.remove(0, end + 4);
        m_scanned = 0;
    }
    if (m_buffer.size() < m_head->contentLength)
        return Result{};
    Result result;
    result.kind = Result::Kind::request;
    result.request = std::move(m_head->request);
    // Takes exactly the body: with contentLength 5 and 12 bytes buffered, 7 stay as the start of
    // the next request.
    result.request.body = m_buffer.left(m_head->contentLength);
    m_buffer.remove(0, m_head->contentLength);
    m_head.reset();
    return result;
}

std::optional<HttpRequestReader::Head> HttpRequestReader::parseHead(const QByteArray &head, Result &refusal) const
{
    auto fail = [&refusal](int status, const char *code) {
        refusal.status = status;
        refusal.errorCode = code;
        return std::nullopt;
    };
    // Every line ends in CRLF; a lone CR or LF anywhere is refused.
    QList<QByteArray> lines;
    qsizetype from = 0;
    while (from < head.size()) {
        // Not -1 here, because the head handed in ends with CRLF.
        const qsizetype end = head.indexOf("\r\n", from);
        const QByteArray line = head.mid(from, end - from);
        if (line.contains('\r') || line.contains('\n'))
            return fail(400, "MalformedRequest");
        lines.append(line);
        from = end + 2;
    }
    if (lines.isEmpty())
        return fail(400, "MalformedRequest");

    // split keeps empty parts, so a doubled space gives four parts and the line is refused.
    const QList<QByteArray> parts = lines.first().split(' ');
    if (parts.size() != 3 || parts[0].isEmpty() || !std::all_of(parts[0].begin(), parts[0].end(), [](char c) {
            return c >= 'A' && c <= 'Z';
        }))
        return fail(400, "MalformedRequest");
    if (!isTarget(parts[1]))
        return fail(400, "MalformedRequest");
    // HTTP/2.0 gets status 505 and FTP/1.0 gets 400, both with the same error code.
    if (parts[2] != "HTTP/1.1" && parts[2] != "HTTP/1.0")
        return fail(parts[2].startsWith("HTTP/") ? 505 : 400, "UnsupportedHttpVersion");

    Head parsed;
    HttpRequest &request = parsed.request;
    request.method = parts[0];
    request.target = parts[1];
    request.http10 = parts[2] == "HTTP/1.0";
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray &line = lines[i];
        const qsizetype colon = line.indexOf(':');
        // No folded lines, and no space between a name and its colon.
        if (colon <= 0 || !isToken(QByteArrayView(line).first(colon)))
            return fail(400, "MalformedHeader");
        const QByteArray name = line.left(colon).toLower();
        const QByteArray value = trimmed(QByteArrayView(line).sliced(colon + 1));
        if (!isFieldValue(value))
            return fail(400, "MalformedHeader");
        if (mustBeSingle(name) && !request.header(name).isNull())
            return fail(400, name == "content-length" ? "DuplicateContentLength" : "DuplicateHeader");
        // Other headers may repeat and are stored in order of arrival; header() then finds the
        // first.
        request.headers.append({name, value});
    }

    // With transfer encodings refused, Content-Length alone decides where a body ends.
    if (!request.header("transfer-encoding").isNull())
        return fail(400, "UnsupportedTransferEncoding");
    if (const QByteArray length = request.header("content-length"); !length.isNull()) {
        // A number of at most 18 digits fits a qint64, so toLongLong cannot overflow. The digit
        // test also refuses signs and inner blanks.
        if (length.isEmpty() || length.size() > 18
            || !std::all_of(length.begin(), length.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return fail(400, "InvalidContentLength");
        parsed.contentLength = length.toLongLong();
        if (parsed.contentLength > m_limits.maxBodyBytes)
            return fail(400, "RequestTooLarge");
    }
    const QByteArray connection = request.header("connection");
    // HTTP/1.1 stays open unless the client says close; HTTP/1.0 closes unless it asks for
    // keep-alive.
    request.keepAlive = request.http10 ? hasToken(connection, "keep-alive") : !hasToken(connection, "close");
    // The expectation is ignored for HTTP/1.0 and for requests without a body, where no interim
    // answer is due.
    parsed.expectsContinue = !request.http10 && parsed.contentLength > 0
                          && request.header("expect").toLower() == "100-continue";
    return parsed;
}
