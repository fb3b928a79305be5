#pragma once
// What the services read from a ClientResponseModel. A success whose body has another shape than
// the one asked for (an object, an array of objects) reads like a failure: none. Records read a
// JSON body straight from its parse; no tree is built for them. Each read makes the answer's
// texts through a pool of its own, so the records share the texts that repeat.
#include "core/helpers/json_array_reader.h"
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

// A JSON array of records read while its bytes come: hand `elements()` to apiClient, then take
// the records from its result. Each element becomes a record as soon as its bytes are in, so a
// large list (a big menu's catalogue) is mostly read by the time its last byte comes, and is never
// held parsed whole beside its records. Reads exactly as readBodyList would.
template <record::JsonRecord R>
class RecordStream {
public:
    RecordStream()
        : m_reader(m_texts, [this](json::DomValue element) {
            if (element.isNull())
                return false;
            auto item = record::Codec<R>::readRecord(element);
            if (!item)
                return false;
            m_records.push_back(std::move(*item));
            return true;
        })
    {
    }
    RecordStream(const RecordStream &) = delete;
    RecordStream &operator=(const RecordStream &) = delete;

    json::ArrayReader *elements() { return &m_reader; }

    // The records of a success, in the order received; none when the call failed or its body is
    // not an array of such records. A body that did not go to the reader (not JSON) is read as
    // readBodyList reads it.
    std::optional<std::vector<R>> take(const ClientResponseModel &result)
    {
        if (!result.succeeded() || !result.data || !result.data->readByElement)
            return readBodyList<R>(result);
        if (!m_reader.readWhole())
            return std::nullopt;
        return std::move(m_records);
    }

private:
    json::TextPool m_texts;
    std::vector<R> m_records;
    json::ArrayReader m_reader;
};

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
