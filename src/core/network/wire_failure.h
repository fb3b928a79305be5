#pragma once
// What a failed back-end call means to the user, and how it is told in the user's language. Qt's
// own messages and the back end's error codes are for the log only; a screen shows these.
#include "core/network/client_response_model.h"

#include <QString>

namespace wire_failure {

enum class Kind {
    none,            // not a failure
    notConnected,    // nothing reached the back end (no connection, unknown host, no address)
    timedOut,        // sent, no answer in time: the back end may have acted on it
    connectionLost,  // sent, the connection broke before the answer: it may have acted on it
    sessionEnded,    // 401: the back end no longer knows the login
    answered,        // any other failed answer: a refusal, a 5xx, a body that does not read
};

Kind of(const ClientResponseModel &response);
// The same from a call's `error` text alone, as the services that hand on only that give it.
Kind ofError(const std::optional<QString> &error);

// Whether the back end may have acted on a call that failed with `error` all the same: it was
// sent and no answer came (time-out, closed connection), or a status other than a 4xx came back
// (a 5xx, an unexpected 2xx or 3xx). A call that never left, or that a 4xx refused, did nothing.
bool outcomeUnknown(const QString &error);

// The notice for `kind`; `otherwise` for a failed answer (and for none), which only the caller
// can word.
QString text(Kind kind, const QString &otherwise);

} // namespace wire_failure
