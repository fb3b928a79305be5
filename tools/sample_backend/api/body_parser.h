#pragma once
// Request bodies as the endpoints and the request log read them.
#include "core/helpers/json.h"

#include <QByteArray>

#include <optional>

namespace body_parser {

// Bodies nest no deeper than this.
constexpr int maxDepth = 32;

// A request body as JSON; nullopt for text that is not JSON, that holds anything but white space
// after its value (a NUL byte included), that nests deeper than maxDepth, or that gives a key
// twice in one object ({"pin":"2222","pin":"1111"} is ambiguous, not the last).
std::optional<Json> parse(const QByteArray &body);

// `value` with the values of secret keys ("pin", "password", and keys ending in "token", in any
// letter case) replaced by "***", at every level.
Json masked(Json value);

// `text` with the same secrets replaced, for bodies that are not JSON.
QString maskedText(const QString &text);

} // namespace body_parser
