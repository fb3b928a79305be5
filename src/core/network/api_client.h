#pragma once
#include "core/helpers/json_fwd.h"
#include "core/network/client_response_model.h"
#include "core/network/network_access.h"

#include <QCoroTask>
#include <QString>

#include <optional>

namespace json {
class ArrayReader;
}

// Sends one JSON request to the back end and folds every outcome into a ClientResponseModel; it
// never throws for HTTP or transport failures.
//
// `path` is relative to the base address, with its arguments already appended through
// encodePathSegment. `langId` appends "?lng=<id>". `requestAccessToken` is a one-call permission
// token that takes the place of the login token for this call only.
//
// The headers are built for this call alone: its access token, else the login token, else no
// Authorization at all. Nothing carries over from one call to the next.
//
// A call that gets no answer fails with one of the transport_error texts (the host-lookup text
// for an unknown host); a 401 to a call made under the login token is reported to the session
// (ApiSession::loginRefused), so that the user is asked for the PIN again. `limit` chooses the
// transfer time-out (network_access.h).
//
// A JSON body is parsed once, here, when it has all come; unless the caller gives an element
// reader (`elements`, which must outlive the call): then the JSON body of a 200 answer goes to it
// piece by piece as it arrives, to be read one array element at a time while the rest is still
// on its way (HttpResponse::readByElement; response::RecordStream reads records so).
QCoro::Task<ClientResponseModel> apiClient(QString method, QString path, std::optional<Json> data = std::nullopt,
                                           std::optional<int> langId = std::nullopt,
                                           std::optional<QString> requestAccessToken = std::nullopt,
                                           network_access::TransferLimit limit = network_access::TransferLimit::ordinary,
                                           json::ArrayReader *elements = nullptr);

// How many requests that may change something on the back end (any method but GET) this run has
// sent so far: a load asked for again may wait for one already on its way only while this stays
// the same, since an answer prepared before a change would not show it.
quint64 apiChangeRequestsSent();

// The Authorization value for one call; nullopt for none.
std::optional<QByteArray> authorizationHeader(const std::optional<QString> &loginToken,
                                              const std::optional<QString> &requestAccessToken);
