#pragma once
#include "core/helpers/json.h"

#include <QString>

#include <optional>

// The successful answer of one back-end call.
struct HttpResponse {
    int statusCode = 0;
    // The decoded body: a JSON value for JSON content types (null for an empty body), else the
    // body as a JSON text.
    Json body;
};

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
    // The decoded body of a success; null JSON for a failure.
    const Json &body() const;
};
