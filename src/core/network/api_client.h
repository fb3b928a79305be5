#pragma once
#include "core/helpers/json_fwd.h"
#include "core/network/client_response_model.h"
#include "core/network/network_access.h"

#include <QCoroTask>
#include <QString>

#include <optional>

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
// A JSON body is parsed once, here, unless `parsing` is `BodyParsing::byElement`: then a body that
// is a JSON array is handed over as its text (HttpResponse::arrayText), for the caller to read
// one element at a time (response::readBodyListByElement), and anything else is parsed as usual.
enum class BodyParsing { whole, byElement };
QCoro::Task<ClientResponseModel> apiClient(QString method, QString path, std::optional<Json> data = std::nullopt,
                                           std::optional<int> langId = std::nullopt,
                                           std::optional<QString> requestAccessToken = std::nullopt,
                                           network_access::TransferLimit limit = network_access::TransferLimit::ordinary,
                                           BodyParsing parsing = BodyParsing::whole);

// How many requests that may change something on the back end (any method but GET) this run has
// sent so far: a load asked for again may wait for one already on its way only while this stays
// the same, since an answer prepared before a change would not show it.
quint64 apiChangeRequestsSent();

// The Authorization value for one call; nullopt for none.
std::optional<QByteArray> authorizationHeader(const std::optional<QString> &loginToken,
                                              const std::optional<QString> &requestAccessToken);
