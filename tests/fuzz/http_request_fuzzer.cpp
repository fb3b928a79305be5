// Feeds arbitrary bytes to the sample back end's HTTP request reader as a connection receives
// them, and every body it hands over to the body reader. Beyond "no crash, no sanitizer report" it
// checks that the bytes read in pieces give the very requests (and the same refusal) that they
// give read whole, that a request never takes more than it was sent and its body exactly its
// Content-Length, that a refusal is final, and that a body read as JSON holds no NUL byte and
// writes out as text that reads back to the same value.
//
// The first byte of the input chooses where the pieces end; the rest are the bytes of the
// connection. The limits are small, so that inputs of a few kilobytes reach them.
#include "api/body_parser.h"
#include "http/http_request_reader.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

[[noreturn]] void fail(const char *what, const QByteArray &bytes)
{
    std::fprintf(stderr, "%s\ninput (%lld bytes): %s\n", what, static_cast<long long>(bytes.size()), bytes.toPercentEncoding().constData());
    std::abort();
}

ConnectionLimits smallLimits()
{
    ConnectionLimits limits;
    limits.maxHeadBytes = 512;
    limits.maxBodyBytes = 2048;
    return limits;
}

struct Outcome {
    std::vector<HttpRequest> requests;
    bool refused = false;
    int status = 0;
    QByteArray errorCode;
};

bool same(const HttpRequest &a, const HttpRequest &b)
{
    return a.method == b.method && a.target == b.target && a.http10 == b.http10 && a.headers == b.headers && a.body == b.body
        && a.keepAlive == b.keepAlive;
}

// Takes every whole request the reader holds; true once it has refused.
bool drain(HttpRequestReader &reader, Outcome &outcome, const QByteArray &input)
{
    for (;;) {
        HttpRequestReader::Result result = reader.next();
        switch (result.kind) {
        case HttpRequestReader::Result::Kind::incomplete:
            return false;
        case HttpRequestReader::Result::Kind::refused:
            outcome.refused = true;
            outcome.status = result.status;
            outcome.errorCode = result.errorCode;
            // Once refused, always refused: the reader no longer knows where a request starts.
            reader.append(QByteArrayLiteral("GET / HTTP/1.1\r\nHost: x\r\n\r\n"));
            if (reader.next().kind != HttpRequestReader::Result::Kind::refused)
                fail("a refused connection read another request", input);
            return true;
        case HttpRequestReader::Result::Kind::request:
            outcome.requests.push_back(std::move(result.request));
            break;
        }
    }
}

Outcome readWhole(const QByteArray &bytes)
{
    HttpRequestReader reader(smallLimits());
    Outcome outcome;
    reader.append(bytes);
    drain(reader, outcome, bytes);
    return outcome;
}

// The pieces end after 1, 2, ... 8 bytes in turn, from a start the pattern byte chooses.
Outcome readInPieces(const QByteArray &bytes, std::uint8_t pattern)
{
    HttpRequestReader reader(smallLimits());
    Outcome outcome;
    qsizetype at = 0;
    int step = pattern % 8;
    while (at < bytes.size()) {
        const qsizetype length = std::min<qsizetype>(bytes.size() - at, 1 + (step++ % 8));
        reader.append(bytes.mid(at, length));
        at += length;
        if (drain(reader, outcome, bytes))
            break;
    }
    return outcome;
}

void checkRequest(const HttpRequest &request, const QByteArray &input)
{
    const QByteArray length = request.header("content-length");
    const qint64 expected = length.isNull() ? 0 : length.toLongLong();
    if (request.body.size() != expected)
        fail("a body other than its Content-Length", input);
    if (request.body.size() > smallLimits().maxBodyBytes)
        fail("a body above the limit", input);
    if (request.method.isEmpty() || !request.target.startsWith('/'))
        fail("a request without a method or a path", input);

    const std::optional<Json> body = body_parser::parse(request.body);
    if (!body)
        return;
    if (request.body.contains('\0'))
        fail("a body holding a NUL byte was read as JSON", input);
    const QByteArray written = json::dump(*body);
    const std::optional<Json> again = body_parser::parse(written);
    if (!again || *again != *body)
        fail("a body read as JSON does not read back from what it writes", input);
    (void)json::dump(body_parser::masked(*body));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::uint8_t pattern = data[0];
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));

    const Outcome whole = readWhole(bytes);
    const Outcome pieces = readInPieces(bytes, pattern);
    if (whole.requests.size() != pieces.requests.size() || whole.refused != pieces.refused || whole.status != pieces.status
        || whole.errorCode != pieces.errorCode)
        fail("the bytes read in pieces end otherwise than read whole", bytes);
    qsizetype taken = 0;
    for (std::size_t i = 0; i < whole.requests.size(); ++i) {
        if (!same(whole.requests[i], pieces.requests[i]))
            fail("a request read in pieces differs from the one read whole", bytes);
        taken += whole.requests[i].body.size();
        checkRequest(whole.requests[i], bytes);
    }
    if (taken > bytes.size())
        fail("the requests took more bytes than were sent", bytes);
    return 0;
}
