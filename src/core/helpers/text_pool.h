#pragma once
// The texts of one answer as QStrings, each repeated short text made once. A catalogue repeats
// the same names, codes, colours, icons and ids thousands of times; making each a QString of its
// own is what reading an answer costs most, in time and in memory. A pool hands out one
// implicitly shared QString per text it holds instead, so the records share them.
//
// The pool is a cache of the texts seen last, not a table of all of them: an answer's repeats
// are either few texts met all the time (colours, units, the modifiers' names) or texts met again
// within one record (a name in three languages), and both stay in a cache small enough to stay
// in the processor's cache. A text enters the cache when it is met the second time: ids and
// other texts met once never push out one that repeats. A text pushed out by another is made
// anew when it comes back: equal texts then end up in two strings, which costs memory, never a
// wrong text.
#include <QString>

#include <cstdint>
#include <memory>
#include <string_view>

namespace json {

class TextPool {
public:
    TextPool() = default;
    TextPool(const TextPool &) = delete;
    TextPool &operator=(const TextPool &) = delete;

    // `utf8` as a QString, malformed bytes replaced as QString::fromUtf8 does. A text of up to
    // `pooledLength` bytes that the pool holds comes back as the QString made when it entered.
    QString text(std::string_view utf8);

    // `utf8` as a new QString, as QString::fromUtf8 makes it; ASCII, the common case, is widened
    // straight away.
    static QString make(std::string_view utf8);

    // Longer texts (descriptions, notes) seldom repeat: they are made without looking them up.
    // An id of 36 characters (a GUID) is still pooled.
    static constexpr std::size_t pooledLength = 48;
    // The most texts held; a read starts with few places and adds more as its texts come.
    static constexpr std::size_t capacity = 8192;

private:
    // One place of the cache: the text's bytes beside its string, so that a lookup reads one
    // entry and the string it hands out, and nothing of the (large) answer.
    struct Entry {
        std::uint32_t hash = 0;
        std::uint32_t length = 0;
        QString value;  // null: an empty place
        char key[pooledLength];
    };
    void grow();

    std::unique_ptr<Entry[]> m_entries;
    // The hashes of texts met once and not held, twice as many places as m_entries.
    std::unique_ptr<std::uint32_t[]> m_metOnce;
    std::size_t m_size = 0;  // places in m_entries, a power of two
    std::size_t m_seen = 0;  // texts looked up since the last growth
};

} // namespace json
