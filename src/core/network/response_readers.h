#pragma once
// What the services read from a ClientResponseModel. A success whose body has another shape than
// the one asked for (an object, an array of objects) reads like a failure: none. Records read a
// JSON body straight from its parse; no tree is built for them. Each read makes the answer's
// texts through a pool of its own, so the records share the texts that repeat.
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
    if (const json::Document *document = result.document()) {
        json::TextPool texts;
        return record::Codec<R>::readRecord(document->root(texts));
    }
    return R::fromJson(result.body());
}

// The body of a success read as an array of records, in the order received.
template <record::JsonRecord R>
std::optional<std::vector<R>> readBodyList(const ClientResponseModel &result)
{
    if (!result.succeeded())
        return std::nullopt;
    if (const json::Document *document = result.document()) {
        json::TextPool texts;
        return record::readList<R>(document->root(texts));
    }
    return record::readList<R>(result.body());
}

// The same for an answer asked for element by element (BodyParsing::byElement): each element is
// parsed and read before the next, so a large list is never held parsed whole beside its records.
// A list that does not read whole reads as none, as above.
template <record::JsonRecord R>
std::optional<std::vector<R>> readBodyListByElement(const ClientResponseModel &result)
{
    if (!result.succeeded() || !result.data || !result.data->arrayText)
        return readBodyList<R>(result);
    json::TextPool texts;
    std::vector<R> out;
    const bool whole = json::Document::forEachArrayElement(*result.data->arrayText, texts, [&](json::DomValue element) {
        if (element.isNull())
            return false;
        auto item = record::Codec<R>::readRecord(element);
        if (!item)
            return false;
        out.push_back(std::move(*item));
        return true;
    });
    return whole ? std::optional(std::move(out)) : std::nullopt;
}

// The body of a success read as one value of a codec's type (a bare number, a flag, a text).
template <class T>
std::optional<T> readValue(const ClientResponseModel &result)
{
    if (!result.succeeded())
        return std::nullopt;
    T value{};
    json::TextPool texts;
    const bool read = result.document() ? record::Codec<T>::read(result.document()->root(texts), value)
                                        : record::Codec<T>::read(result.body(), value);
    return read ? std::optional<T>(std::move(value)) : std::nullopt;
}

// Whether a success came with a body: an empty answer (a 204, or 200 with nothing in it) decodes
// to null or to the empty text, depending on its content type.
inline bool hasBody(const ClientResponseModel &result)
{
    if (!result.succeeded() || !result.data)
        return false;
    if (const json::Document *document = result.document())
        return !document->root().isNull();
    return result.data->text && !result.data->text->empty();
}

} // namespace response
