#pragma once
// Back-end JSON as QML test code reads it: objects as maps, arrays as lists, numbers, texts,
// flags and null as themselves.
#include "core/helpers/json.h"

#include <QVariant>

namespace json_variant {

QVariant toVariant(const Json &value);
// A value from QML (a JS object or array, or a plain variant) as JSON; whole numbers come out as
// integers, as the back end writes them. Null when it is neither an object nor an array.
Json fromVariant(QVariant value);

} // namespace json_variant
