#pragma once
// What the services read from a ClientResponseModel. A success whose body has another shape than
// the one asked for (an object, an array of objects) reads like a failure: none.
#include "core/models/record.h"
#include "core/network/client_response_model.h"

#include <optional>
#include <vector>

namespace response {

// The body of a success read as one record.
template <record::JsonRecord R>
std::optional<R> readBody(const ClientResponseModel &result)
{
    if (!result.succeeded())
        return std::nullopt;
    return R::fromJson(result.body());
}

// The body of a success read as an array of records, in the order received.
template <record::JsonRecord R>
std::optional<std::vector<R>> readBodyList(const ClientResponseModel &result)
{
    if (!result.succeeded())
        return std::nullopt;
    return record::readList<R>(result.body());
}

// Whether a success came with a body: an empty answer (a 204, or 200 with nothing in it) decodes
// to null or to the empty text, depending on its content type.
inline bool hasBody(const ClientResponseModel &result)
{
    if (!result.succeeded())
        return false;
    const Json &body = result.body();
    return !body.is_null() && !(body.is_string() && body.get_ref<const std::string &>().empty());
}

} // namespace response
