#include "core/helpers/text_pool.h"

#include <cstring>
#include <utility>

namespace json {

namespace {

constexpr std::size_t firstSize = 256;

std::uint64_t word(const char *at)
{
    std::uint64_t w = 0;
    std::memcpy(&w, at, sizeof w);
    return w;
}

// The bytes after the last whole word of a text of `length` bytes (not a multiple of eight) in
// one word, read without going past its end: the last eight bytes (which overlap the word
// before) when it is that long, else its bytes gathered.
std::uint64_t rest(const char *text, std::size_t length)
{
    if (length >= 8)
        return word(text + length - 8);
    if (length >= 4) {
        std::uint32_t first = 0, last = 0;
        std::memcpy(&first, text, 4);
        std::memcpy(&last, text + length - 4, 4);
        return (std::uint64_t(first) << 32) | last;
    }
    const auto byte = [&](std::size_t i) { return std::uint64_t(static_cast<unsigned char>(text[i])); };
    return (byte(0) << 16) | (byte(length / 2) << 8) | byte(length - 1);
}

// A few multiply-and-shift rounds over eight bytes at a time: texts are short. No seed is needed:
// texts that collide only push each other out of the cache, which costs what no pool costs.
std::uint32_t hashOf(std::string_view text)
{
    std::uint64_t hash = 0x9E3779B97F4A7C15ull ^ text.size();
    const std::size_t whole = text.size() / 8 * 8;
    for (std::size_t at = 0; at < whole; at += 8) {
        hash = (hash ^ word(text.data() + at)) * 0xBF58476D1CE4E5B9ull;
        hash ^= hash >> 31;
    }
    if (whole < text.size()) {
        hash = (hash ^ rest(text.data(), text.size())) * 0x94D049BB133111EBull;
        hash ^= hash >> 29;
    }
    return std::uint32_t(hash ^ (hash >> 32));
}

// Whether two texts of `length` bytes are equal, a word at a time.
bool sameBytes(const char *a, const char *b, std::size_t length)
{
    const std::size_t whole = length / 8 * 8;
    for (std::size_t at = 0; at < whole; at += 8) {
        if (word(a + at) != word(b + at))
            return false;
    }
    return whole == length || rest(a, length) == rest(b, length);
}

bool isAscii(std::string_view text)
{
    unsigned char seen = 0;
    for (const char c : text)
        seen |= static_cast<unsigned char>(c);
    return seen < 0x80;
}

} // namespace

QString TextPool::make(std::string_view utf8)
{
    // ASCII is Latin-1 too, and Latin-1 widens without decoding.
    if (isAscii(utf8))
        return QString::fromLatin1(utf8.data(), qsizetype(utf8.size()));
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

QString TextPool::text(std::string_view utf8)
{
    // A view without bytes makes the null QString, which marks an empty place: never held.
    if (utf8.size() > pooledLength || utf8.data() == nullptr)
        return make(utf8);
    if (++m_seen > 2 * m_size && m_size < capacity)
        grow();
    const std::uint32_t hash = hashOf(utf8);
    Entry &entry = m_entries[hash & (m_size - 1)];
    if (!entry.value.isNull() && entry.hash == hash && entry.length == utf8.size()
        && sameBytes(entry.key, utf8.data(), utf8.size()))
        return entry.value;
    // Met for the first time (as far as a hash tells): made, and only noted.
    std::uint32_t &met = m_metOnce[hash & (2 * m_size - 1)];
    if (met != hash) {
        met = hash;
        return make(utf8);
    }
    entry.hash = hash;
    entry.length = std::uint32_t(utf8.size());
    std::memcpy(entry.key, utf8.data(), utf8.size());
    entry.value = make(utf8);
    return entry.value;
}

// More places once the texts outnumber them; what is held and what is noted moves along.
void TextPool::grow()
{
    const std::size_t size = m_size == 0 ? firstSize : m_size * 2;
    std::unique_ptr<Entry[]> entries(new Entry[size]);
    for (std::size_t i = 0; i < m_size; ++i) {
        Entry &entry = m_entries[i];
        if (!entry.value.isNull())
            entries[entry.hash & (size - 1)] = std::move(entry);
    }
    std::unique_ptr<std::uint32_t[]> metOnce(new std::uint32_t[2 * size]());
    for (std::size_t i = 0; m_metOnce && i < 2 * m_size; ++i) {
        if (const std::uint32_t hash = m_metOnce[i])
            metOnce[hash & (2 * size - 1)] = hash;
    }
    m_entries = std::move(entries);
    m_metOnce = std::move(metOnce);
    m_size = size;
    m_seen = 0;
}

} // namespace json
