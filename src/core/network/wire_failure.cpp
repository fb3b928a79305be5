/*
 * Sorts the error text of a call into a Kind, from which the user's wording is picked and the
 * chance that the back end acted is judged. Fixed texts are matched first, then "401"; whatever is
 * left counts as answered.
 */
#include "core/network/wire_failure.h"

#include "core/localization/lang.h"

namespace wire_failure {

namespace {

// ofError compares whole strings, so a different wording here would turn these failures into
// answered ones.
const QString hostLookupFailure = QStringLiteral("Failed host lookup. Connection error");
const QString noAddress = QStringLiteral("no api");

} // namespace

Kind ofError(const std::optional<QString> &error)
{
    if (!error)
        return Kind::none;
    if (*error == transport_error::notConnected || *error == hostLookupFailure || *error == noAddress)
        return Kind::notConnected;
    if (*error == transport_error::timedOut)
        return Kind::timedOut;
    if (*error == transport_error::connectionLost)
        return Kind::connectionLost;
    if (*error == QLatin1String("401"))
        return Kind::sessionEnded;
    return Kind::answered;
}

Kind of(const ClientResponseModel &response) { return ofError(response.error); }

bool outcomeUnknown(const QString &error)
{
    switch (ofError(error)) {
    case Kind::timedOut:
    case Kind::connectionLost: return true;
    case Kind::none:
    case Kind::notConnected:
    case Kind::sessionEnded: return false;
    case Kind::answered: break;
    }
    // An answered error may be a status number: "503" gives true, "404" gives false, and text that
    // is no number gives false.
    bool isStatus = false;
    const int status = error.toInt(&isStatus);
    return isStatus && (status < 400 || status >= 500);
}

QString text(Kind kind, const QString &otherwise)
{
    const Lang lang = Lang::current();
    switch (kind) {
    case Kind::notConnected: return lang.error_no_connection();
    case Kind::timedOut: return lang.error_no_answer();
    case Kind::connectionLost: return lang.error_connection_lost();
    case Kind::sessionEnded: return lang.session_ended();
    case Kind::none:
    case Kind::answered: break;
    }
    // No error, or an answered one, has no wording here, so the caller's text stands.
    return otherwise;
}

} // namespace wire_failure
