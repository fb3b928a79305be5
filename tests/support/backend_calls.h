#pragma once
// Calls to a back end through the real request function, for the tests that talk to the sample
// back end: the session's address and login token decide where and as whom.
#include "core/helpers/json.h"
#include "core/network/client_response_model.h"
#include "support/test_environment.h"

#include <QString>

#include <optional>

namespace backend_calls {

ClientResponseModel call(const QString &method, const QString &path, std::optional<Json> data = std::nullopt,
                         std::optional<int> langId = std::nullopt, std::optional<QString> accessToken = std::nullopt);

// PIN login; the token becomes the session's login token. Returns it, or "" when the login failed.
QString login(TestEnvironment &env, const QString &pin);

// The body of a successful call, or null JSON for a failed one.
Json body(const ClientResponseModel &result);

// The open order of a table (its "DineInOrder"), or null JSON.
Json tableOrder(const QString &tableId);
Json table(const QString &tableId);

// The line of `order` with product `productId` (the first), or null JSON.
Json lineOf(const Json &order, const QString &productId);

// A new line as the client builds it: status 0, a fresh cart id, quantity `quantity`.
Json newLine(const QString &productId, int quantity = 1, const QString &sizeId = {});

// A dine-in order as the client places it, holding `lines`, for `tableId`.
Json dineInOrder(const QString &tableId, const Json &lines, const std::optional<QString> &orderId = std::nullopt);

double number(const Json &object, const char *key);

} // namespace backend_calls
