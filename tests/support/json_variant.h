#pragma once
// Back-end JSON as QML test code reads it: objects as maps, arrays as lists, numbers, texts,
// flags and null as themselves.
#include "core/helpers/json.h"

#include <QVariant>

namespace json_variant {

QVariant toVariant(const Json &value);

} // namespace json_variant
