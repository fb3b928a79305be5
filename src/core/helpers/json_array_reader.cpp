#include "core/helpers/json_array_reader.h"

#include "core/helpers/json_document.h"

#include <simdjson.h>

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define PELLORY_JSON_SSE2 1
#endif

namespace json {

namespace {

constexpr std::size_t block = 64;
constexpr std::size_t padding = std::size_t(Document::padding);
static_assert(padding >= block, "a block read at the last byte stays within the padding");
static_assert(padding >= simdjson::SIMDJSON_PADDING);
// Enough for a category of a few hundred products; more is taken when an element needs it.
constexpr std::size_t firstCapacity = std::size_t(1) << 20;
// A whole array may nest as deep as simdjson allows: its elements one level less.
constexpr std::size_t elementDepth = simdjson::DEFAULT_MAX_DEPTH - 1;

bool isSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

// One bit per byte of a block of 64, for the bytes that shape a JSON text.
struct Marks {
    std::uint64_t quotes = 0;
    std::uint64_t backslashes = 0;
    std::uint64_t opens = 0;   // '{' and '['
    std::uint64_t closes = 0;  // '}' and ']'
};

Marks marksOf(const char *at)
{
    Marks marks;
#ifdef PELLORY_JSON_SSE2
    // '[' and '{' differ only in the bit 0x20, as do ']' and '}'.
    const __m128i quote = _mm_set1_epi8('"'), backslash = _mm_set1_epi8('\\');
    const __m128i lower = _mm_set1_epi8(0x20), open = _mm_set1_epi8('{'), close = _mm_set1_epi8('}');
    for (int i = 0; i < 4; ++i) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(at + 16 * i));
        const __m128i folded = _mm_or_si128(bytes, lower);
        const auto bits = [&](__m128i equal) { return std::uint64_t(std::uint16_t(_mm_movemask_epi8(equal))) << (16 * i); };
        marks.quotes |= bits(_mm_cmpeq_epi8(bytes, quote));
        marks.backslashes |= bits(_mm_cmpeq_epi8(bytes, backslash));
        marks.opens |= bits(_mm_cmpeq_epi8(folded, open));
        marks.closes |= bits(_mm_cmpeq_epi8(folded, close));
    }
#else
    for (std::size_t i = 0; i < block; ++i) {
        const char c = at[i];
        const std::uint64_t bit = std::uint64_t(1) << i;
        marks.quotes |= c == '"' ? bit : 0;
        marks.backslashes |= c == '\\' ? bit : 0;
        marks.opens |= (c | 0x20) == '{' ? bit : 0;
        marks.closes |= (c | 0x20) == '}' ? bit : 0;
    }
#endif
    return marks;
}

// Bit i set when an odd number of bits at or below i are set: with the quotes, the bytes inside
// a string (its opening quote included).
std::uint64_t prefixParity(std::uint64_t bits)
{
    bits ^= bits << 1;
    bits ^= bits << 2;
    bits ^= bits << 4;
    bits ^= bits << 8;
    bits ^= bits << 16;
    bits ^= bits << 32;
    return bits;
}

} // namespace

struct ArrayReader::Parsing {
    simdjson::dom::parser parser;
    simdjson::dom::document element;
};

ArrayReader::ArrayReader(TextPool &texts, std::function<bool(DomValue)> read)
    : m_texts(texts), m_read(std::move(read))
{
}

ArrayReader::~ArrayReader() = default;

char *ArrayReader::room(std::size_t size)
{
    const std::size_t needed = size + padding;
    if (m_capacity - m_size >= needed)
        return m_buffer.get() + m_size;
    // What lies before the element in progress has been read: the bytes held move to the front.
    const bool inElement = m_phase == Phase::inContainer || m_phase == Phase::inString || m_phase == Phase::inScalar;
    const std::size_t keep = inElement ? m_start : m_at;
    if (keep > 0) {
        std::memmove(m_buffer.get(), m_buffer.get() + keep, m_size - keep);
        m_size -= keep;
        m_at -= keep;
        m_start = m_start > keep ? m_start - keep : 0;
    }
    if (m_capacity - m_size < needed) {
        const std::size_t capacity = std::max({m_size + needed, 2 * m_capacity, firstCapacity});
        std::unique_ptr<char[]> buffer(new char[capacity]);
        if (m_size > 0)
            std::memcpy(buffer.get(), m_buffer.get(), m_size);
        m_buffer = std::move(buffer);
        m_capacity = capacity;
    }
    return m_buffer.get() + m_size;
}

bool ArrayReader::take(std::size_t size)
{
    if (m_phase == Phase::failed)
        return false;
    m_size += size;
    // Spaces past the bytes held: neither a block read at the end nor the parser sees a text
    // that is not there.
    std::memset(m_buffer.get() + m_size, ' ', padding);
    return advance(false);
}

bool ArrayReader::append(const char *bytes, std::size_t size)
{
    if (m_phase == Phase::failed)
        return false;
    char *at = room(size);
    if (size > 0)
        std::memcpy(at, bytes, size);
    return take(size);
}

bool ArrayReader::finish()
{
    m_finished = true;
    if (m_phase == Phase::failed)
        return false;
    // No byte at all is no array.
    if (!m_buffer)
        return fail();
    return advance(true) && m_phase == Phase::afterArray;
}

bool ArrayReader::fail()
{
    m_phase = Phase::failed;
    return false;
}

bool ArrayReader::advance(bool final)
{
    const char *text = m_buffer.get();
    const auto skipSpaces = [&] {
        while (m_at < m_size && isSpace(text[m_at]))
            ++m_at;
        return m_at < m_size;
    };
    while (true) {
        switch (m_phase) {
        case Phase::failed:
            return false;
        case Phase::beforeArray:
            if (!skipSpaces())
                return true;
            if (text[m_at] != '[')
                return fail();
            ++m_at;
            m_phase = Phase::firstElement;
            break;
        case Phase::firstElement:
        case Phase::nextElement: {
            if (!skipSpaces())
                return true;
            const char c = text[m_at];
            if (c == ']') {
                // "[]" is an empty array; "[1,]" is no array.
                if (m_phase == Phase::nextElement)
                    return fail();
                ++m_at;
                m_phase = Phase::afterArray;
                break;
            }
            m_start = m_at;
            if (c == '{' || c == '[') {
                m_phase = Phase::inContainer;
                m_depth = 0;
                m_inString = false;
                m_escaped = false;
            } else if (c == '"') {
                m_phase = Phase::inString;
                ++m_at;
                m_escaped = false;
            } else {
                m_phase = Phase::inScalar;
            }
            break;
        }
        case Phase::inContainer:
            if (!scanContainer(final))
                return final ? fail() : true;
            if (!readElement())
                return fail();
            break;
        case Phase::inString:
            if (!scanString())
                return final ? fail() : true;
            if (!readElement())
                return fail();
            break;
        case Phase::inScalar:
            if (!scanScalar(final))
                return true;
            if (m_at == m_start || !readElement())
                return fail();
            break;
        case Phase::afterElement:
            if (!skipSpaces())
                return true;
            if (text[m_at] == ',')
                m_phase = Phase::nextElement;
            else if (text[m_at] == ']')
                m_phase = Phase::afterArray;
            else
                return fail();
            ++m_at;
            break;
        case Phase::afterArray:
            if (skipSpaces())
                return fail();
            return true;
        }
    }
}

bool ArrayReader::scanContainer(bool final)
{
    const char *text = m_buffer.get();
    while (m_at < m_size) {
        const std::size_t left = m_size - m_at;
        // A block that is not all there waits for its bytes, unless none will come: then the
        // spaces past the end fill it.
        if (left < block && !final)
            return false;
        const Marks marks = marksOf(text + m_at);

        // Escaped bytes: those after a backslash that is not escaped itself. Backslashes are rare
        // in an answer, so they are taken one by one.
        std::uint64_t escaped = 0;
        std::uint64_t backslashes = marks.backslashes;
        if (m_escaped) {
            escaped = 1;
            backslashes &= ~std::uint64_t(1);
        }
        bool escapesNext = false;
        while (backslashes) {
            const int i = std::countr_zero(backslashes);
            if (i == int(block) - 1) {
                escapesNext = true;
                break;
            }
            escaped |= std::uint64_t(2) << i;
            backslashes &= ~(std::uint64_t(3) << i);
        }

        std::uint64_t inside = prefixParity(marks.quotes & ~escaped);
        if (m_inString)
            inside = ~inside;
        const std::uint64_t opens = marks.opens & ~inside;
        const std::uint64_t closes = marks.closes & ~inside;
        const int closeCount = std::popcount(closes);
        if (m_depth > closeCount) {
            // The element cannot end in this block.
            m_depth += std::popcount(opens) - closeCount;
        } else {
            for (std::uint64_t brackets = opens | closes; brackets; brackets &= brackets - 1) {
                const std::uint64_t bit = brackets & (~brackets + 1);
                if (opens & bit) {
                    ++m_depth;
                } else if (--m_depth == 0) {
                    m_at += std::size_t(std::countr_zero(bit)) + 1;
                    return true;
                }
            }
        }
        m_inString = (inside >> (block - 1)) != 0;
        m_escaped = escapesNext;
        m_at += std::min(left, block);
    }
    return false;
}

bool ArrayReader::scanString()
{
    const char *text = m_buffer.get();
    for (; m_at < m_size; ++m_at) {
        if (m_escaped)
            m_escaped = false;
        else if (text[m_at] == '\\')
            m_escaped = true;
        else if (text[m_at] == '"') {
            ++m_at;
            return true;
        }
    }
    return false;
}

bool ArrayReader::scanScalar(bool final)
{
    const char *text = m_buffer.get();
    while (m_at < m_size) {
        const char c = text[m_at];
        if (isSpace(c) || c == ',' || c == ']' || c == '}')
            return true;
        ++m_at;
    }
    return final;
}

bool ArrayReader::readElement()
{
    if (!m_parsing) {
        m_parsing = std::make_unique<Parsing>();
        if (m_parsing->parser.allocate(firstCapacity, elementDepth) != simdjson::SUCCESS)
            return false;
    }
    // The bytes after the element (the rest of the array, then the spaces) are the parser's room.
    Parsing &parsing = *m_parsing;
    if (parsing.parser.parse_into_document(parsing.element, reinterpret_cast<const std::uint8_t *>(m_buffer.get() + m_start),
                                           m_at - m_start, false)
            .error())
        return false;
    m_phase = Phase::afterElement;
    m_start = m_at;
    return m_read(DomValue(parsing.element.tape.get(), parsing.element.string_buf.get(), 1, &m_texts));
}

} // namespace json
