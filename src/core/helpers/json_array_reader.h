#pragma once
// Reads a JSON array one element at a time while its text is still coming: the request function
// hands it each piece of an answer as it arrives, and every element the bytes complete is parsed
// (by one simdjson parser and into one document, both reused) and handed on at once. So a big
// menu's catalogue is mostly read by the time its last byte is in, its parsed form never exists
// whole, and only the element in progress is held as text.
//
// The elements are found in one pass over the bytes, 64 at a time: where the strings are (quotes
// not escaped), and the brackets outside them, which give the depth. Each element's text is then
// checked by the parser and the bytes between elements (spaces and one comma) here, so the bytes
// read exactly as a parse of the whole array would: the same elements, and refused whenever that
// parse refuses them (an element may nest as deep as an element of the whole array may).
#include "core/helpers/json_value.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

namespace json {

class ArrayReader {
public:
    // `read` takes each element (its texts made through `texts`) and returns false to refuse it,
    // which ends the read. `texts` must outlive the reader.
    ArrayReader(TextPool &texts, std::function<bool(DomValue)> read);
    ~ArrayReader();
    ArrayReader(const ArrayReader &) = delete;
    ArrayReader &operator=(const ArrayReader &) = delete;

    // Room for the next `size` bytes of the text, to be written there and then handed over with
    // `take(written)`. Valid until the next call.
    char *room(std::size_t size);
    // Reads the elements that the `size` bytes just written into room() complete; false once the
    // text cannot be the start of exactly one JSON array or an element has been refused.
    bool take(std::size_t size);
    // The same for bytes held elsewhere.
    bool append(const char *bytes, std::size_t size);
    // The text has ended: whether it was exactly one JSON array, every element read.
    bool finish();

    bool failed() const { return m_phase == Phase::failed; }
    // Whether the text has ended as exactly one JSON array, every element read.
    bool readWhole() const { return m_finished && m_phase == Phase::afterArray; }

private:
    enum class Phase { beforeArray, firstElement, nextElement, inContainer, inString, inScalar, afterElement, afterArray, failed };
    struct Parsing;

    // Reads from `m_at` as far as the bytes held go; `final` when no more will come.
    bool advance(bool final);
    // Moves `m_at` to the end of the container element begun at `m_start`, or as far as whole
    // blocks of 64 bytes reach (`final`: to the end of the bytes); true when it ended.
    bool scanContainer(bool final);
    bool scanString();
    bool scanScalar(bool final);
    // Parses the element [m_start, m_at) and hands it on.
    bool readElement();
    bool fail();

    TextPool &m_texts;
    std::function<bool(DomValue)> m_read;
    std::unique_ptr<Parsing> m_parsing;

    // The text from the element in progress on; the parser reads `padding` bytes past an
    // element's end, kept as spaces past the bytes held.
    std::unique_ptr<char[]> m_buffer;
    std::size_t m_capacity = 0;
    std::size_t m_size = 0;   // bytes held
    std::size_t m_start = 0;  // where the element in progress began
    std::size_t m_at = 0;     // how far the bytes have been read
    Phase m_phase = Phase::beforeArray;
    bool m_finished = false;
    // Within a container element: its depth at m_at, whether m_at is inside a string, and whether
    // the byte at m_at is escaped.
    std::int64_t m_depth = 0;
    bool m_inString = false;
    bool m_escaped = false;
};

} // namespace json
