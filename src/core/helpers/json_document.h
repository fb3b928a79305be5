#pragma once
// A back-end answer parsed once, by simdjson: records read straight from it through their field
// tables (`json::DomValue`), so no nlohmann tree is built for what the back end sends.
#include "core/helpers/json_value.h"

#include <QByteArray>

#include <memory>

namespace json {

class Document {
public:
    // The bytes parsed as one JSON value; null when they are not exactly that: malformed or
    // truncated text, invalid UTF-8, containers nested deeper than 1024 levels, an integer
    // beyond 64 bits. Never throws.
    // The parser reads up to `padding` bytes past the end: when `bytes` has that much room
    // (reserveRoom), the text is parsed where it is, else it is copied first.
    static std::shared_ptr<const Document> parse(const QByteArray &bytes);
    static constexpr qsizetype padding = 64;
    static void reserveRoom(QByteArray &bytes) { bytes.reserve(bytes.size() + padding); }

    DomValue root() const { return DomValue(m_tape, m_strings, 1, nullptr); }
    // The root whose texts are made through `texts`, which must not outlive this document (it
    // keeps views of the document's texts). One pool per read of an answer: it is not shared
    // between threads.
    DomValue root(TextPool &texts) const { return DomValue(m_tape, m_strings, 1, &texts); }

    Document(const Document &) = delete;
    Document &operator=(const Document &) = delete;
    ~Document();

private:
    struct Parsed;
    explicit Document(std::unique_ptr<Parsed> parsed);

    std::unique_ptr<Parsed> m_parsed;
    const std::uint64_t *m_tape = nullptr;
    const std::uint8_t *m_strings = nullptr;
};

} // namespace json
