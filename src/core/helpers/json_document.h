#pragma once
// A back-end answer parsed once, by simdjson: records read straight from it through their field
// tables (`json::DomValue`), so no nlohmann tree is built for what the back end sends.
#include "core/helpers/json_value.h"

#include <QByteArray>

#include <functional>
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

    // Reads a JSON array one element at a time, for answers too large to hold parsed whole (a
    // big menu's catalogue): each element is parsed on its own, by one parser and into one
    // document that are reused, and handed to `read` (its texts made through `texts`) before the
    // next one is parsed. The parsed form of the whole never exists, and each element's stays in
    // the processor's cache while it is read. False when the bytes are not exactly one JSON array
    // (as parse() judges them; an element may nest 1024 levels below the array), or when `read`
    // returned false; the elements before that have been read.
    static bool forEachArrayElement(const QByteArray &bytes, TextPool &texts, const std::function<bool(DomValue)> &read);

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
