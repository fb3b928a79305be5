#pragma once
// Small pieces for the request bodies that services build by hand.
#include "core/helpers/json.h"

#include <optional>

namespace request_body {

// A value that the caller may not have (an order id of a table without an order) goes out as
// an explicit null, so the key is always there.
template <class T>
Json orNull(const std::optional<T> &value)
{
    return value ? Json(*value) : Json(nullptr);
}

} // namespace request_body
