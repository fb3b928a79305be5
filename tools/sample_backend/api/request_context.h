#pragma once
// What an endpoint gets: the restaurant to read and change, the request, the acting user and the
// language of the call.
#include "api/api_request.h"
#include "core/helpers/json.h"
#include "domain/restaurant_state.h"
#include "records/record_context.h"

#include <QDateTime>

#include <optional>

class CatalogueAnswers;

struct RequestContext {
    RequestContext(Restaurant &state, const ApiRequest &request) : state(state), request(request) {}

    Restaurant &state;
    const ApiRequest &request;
    QString argument;  // the id or text after the route's path, for routes that take one
    Json body;         // null for an empty body
    std::optional<User> user;
    std::optional<Session> session;
    QString token;
    bool viaPermissionToken = false;
    int language = 2;  // "?lng=" when given, else the branch's language
    bool languageAsked = false;  // "?lng=" was given
    CatalogueAnswers *catalogueAnswers = nullptr;  // the catalogue's answers kept as written
    QDateTime now;

    RecordContext records() const { return RecordContext{state, language}; }
    // The body as an object; 400 "ExpectedObject" for anything else.
    const Json &bodyObject() const;
    const Json &bodyArray() const;
    // The acting user; every endpoint behind a login has one.
    const User &actingUser() const;
    QString machineId() const { return session ? session->deviceId : QString(); }
};
