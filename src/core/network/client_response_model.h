#pragma once
#include "core/helpers/json.h"
#include "core/helpers/json_document.h"

#include <QString>

#include <memory>
#include <optional>
#include <string>

// The successful answer of one back-end call.
struct HttpResponse {
    int statusCode = 0;
    // A JSON body (by its content type) as parsed once; none for an empty one, for one that is
    // not JSON and for every other content type. Records read straight from it.
    std::shared_ptr<const json::Document> document;
    // The body of any other content type, or JSON that does not parse, as UTF-8 text with
    // malformed bytes replaced; none for an empty JSON body.
    std::optional<std::string> text;
    // A JSON array left unparsed, with the parser's room past its end, when the caller asked to
    // read it one element at a time (apiClient with BodyParsing::byElement); then `document` and
    // `text` are none.
    std::optional<QByteArray> arrayText;

    // The decoded body as a nlohmann tree: the JSON value (null for an empty body), else the
    // body as a JSON text. Built on first use, for code that holds answers as trees.
    const Json &body() const;

private:
    mutable std::shared_ptr<const Json> m_tree;
};

// The `error` of a call that got no HTTP answer (besides the host-lookup text and "no api"). Fixed
// texts, so that callers can tell what may have become of the request; a user never sees them
// (wire_failure.h words each in the user's language).
namespace transport_error {
// Nothing reached the back end: the connection was refused, its TLS handshake failed, or the
// address cannot be used.
inline const QString notConnected = QStringLiteral("Not connected");
// Sent, and no answer within the time-out: the back end may have acted on it.
inline const QString timedOut = QStringLiteral("Timed out");
// The connection closed or broke before the answer: the back end may have acted on it.
inline const QString connectionLost = QStringLiteral("Connection lost");
} // namespace transport_error

// The result of every back-end call: success exactly when `error` is absent.
struct ClientResponseModel {
    std::optional<HttpResponse> data;
    std::optional<QString> error;
    // 200 on success; the HTTP status of a failed answer; 10022 for a failed host lookup; 0 for any
    // other transport failure; absent when no back-end address is stored.
    std::optional<int> statusCode;
    // The back end's "ErrorCode" text (or "") for a failed answer that carries a status.
    std::optional<QString> errorMessage;

    bool succeeded() const { return !error.has_value(); }
    // A failure the back end cannot have acted on: the request never reached it (no address, no
    // connection, an unknown host) or it refused it (a 4xx status).
    bool certainlyNotApplied() const;
    // A failure after which the back end may have acted all the same: the request was sent and no
    // answer came (time-out, closed connection), or the back end failed on its way (a 5xx status).
    bool outcomeUnknown() const { return !succeeded() && !certainlyNotApplied(); }
    // The decoded body of a success as a tree; null JSON for a failure.
    const Json &body() const;
    // The parsed JSON body of a success; null for a failure, an empty body or one that is not JSON.
    const json::Document *document() const;
};
