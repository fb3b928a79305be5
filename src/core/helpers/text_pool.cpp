#include "core/helpers/text_pool.h"

#include <QHashFunctions>

#include <cstring>
#include <utility>

namespace json {

namespace {

constexpr std::size_t firstSize = 256;

// Seeded per process, so that no answer can be written to make its texts collide.
std::uint32_t hashOf(std::string_view text)
{
    const std::size_t hash = qHashBits(text.data(), text.size(), QHashSeed::globalSeed());
    return std::uint32_t(hash ^ (std::uint64_t(hash) >> 32));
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
        && std::memcmp(entry.key, utf8.data(), utf8.size()) == 0)
        return entry.value;
    entry.hash = hash;
    entry.length = std::uint32_t(utf8.size());
    std::memcpy(entry.key, utf8.data(), utf8.size());
    entry.value = make(utf8);
    return entry.value;
}

// More places once the texts outnumber them; what is held moves along.
void TextPool::grow()
{
    const std::size_t size = m_size == 0 ? firstSize : m_size * 2;
    std::unique_ptr<Entry[]> entries(new Entry[size]);
    for (std::size_t i = 0; i < m_size; ++i) {
        Entry &entry = m_entries[i];
        if (!entry.value.isNull())
            entries[entry.hash & (size - 1)] = std::move(entry);
    }
    m_entries = std::move(entries);
    m_size = size;
    m_seen = 0;
}

} // namespace json
