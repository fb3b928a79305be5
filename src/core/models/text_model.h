#pragma once
#include "core/models/qml_value.h"
#include "core/models/record.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// One localized text of a back-end record (a name in one language).
struct TextModel {
    Q_GADGET
    QML_VALUE_TYPE(textModel)
    PELLORY_QML_PROPERTY(language)
    PELLORY_QML_PROPERTY(text)
    PELLORY_QML_PROPERTY(abbreviation)
    PELLORY_QML_PROPERTY(shortDescription)
    PELLORY_QML_PROPERTY(longDescription)
    PELLORY_QML_PROPERTY(allergens)
    PELLORY_QML_PROPERTY(mayContain)

public:
    std::optional<QString> id;
    std::optional<int> language;  // the back end's language id
    std::optional<QString> text;  // the name screens show
    std::optional<QString> abbreviation;  // the unit of a weighed size
    std::optional<QString> shortDescription;
    std::optional<QString> longDescription;
    std::optional<QString> title;
    std::optional<QString> allergens;
    std::optional<QString> mayContain;

    PELLORY_RECORD(TextModel);
};

// The texts of a record, in the order received. Many records of one answer carry the very same
// texts (every product that offers an extra holds that extra's names in every language), so a
// list read from an answer shares its entries with an equal list read shortly before, and a copy
// of a list shares them too; a list that is changed gets entries of its own first. Otherwise it
// is a std::vector<TextModel>.
class TextList {
public:
    using Entries = std::vector<TextModel>;
    using value_type = TextModel;
    using size_type = std::size_t;
    using const_iterator = Entries::const_iterator;
    using iterator = Entries::iterator;
    using const_reference = const TextModel &;
    using reference = TextModel &;

    TextList() = default;
    TextList(std::initializer_list<TextModel> entries) : TextList(Entries(entries)) {}
    TextList(Entries entries);  // NOLINT(google-explicit-constructor): a vector of texts is one
    template <class It>
    TextList(It first, It last) : TextList(Entries(first, last))
    {
    }

    // The list read recently on this thread from a value of this `signature`
    // (json::DomValue::appendSignature), or none.
    static std::optional<TextList> readBefore(std::string_view signature);
    // `entries`, read from a value of this `signature`, kept for the lists read after it.
    static TextList remember(std::string_view signature, Entries entries);

    size_type size() const { return m_entries ? m_entries->size() : 0; }
    bool empty() const { return size() == 0; }
    const Entries &entries() const;
    const_iterator begin() const { return entries().begin(); }
    const_iterator end() const { return entries().end(); }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }
    const TextModel &front() const { return entries().front(); }
    const TextModel &back() const { return entries().back(); }
    const TextModel &operator[](size_type i) const { return entries()[i]; }
    const TextModel &at(size_type i) const { return entries().at(i); }

    // Changing access: the list's own entries first.
    iterator begin() { return own().begin(); }
    iterator end() { return own().end(); }
    TextModel &front() { return own().front(); }
    TextModel &back() { return own().back(); }
    TextModel &operator[](size_type i) { return own()[i]; }
    void push_back(TextModel entry) { own().push_back(std::move(entry)); }
    template <class... Args>
    TextModel &emplace_back(Args &&...args)
    {
        return own().emplace_back(std::forward<Args>(args)...);
    }
    void reserve(size_type n) { own().reserve(n); }
    void clear() { m_entries.reset(); }

    bool operator==(const TextList &other) const
    {
        return m_entries == other.m_entries || entries() == other.entries();
    }
    operator const Entries &() const { return entries(); }  // NOLINT(google-explicit-constructor)

private:
    Entries &own();

    std::shared_ptr<Entries> m_entries;  // none for an empty list
};

namespace record {

// A text list reads as a vector of texts, then shares an equal list's entries.
template <>
struct Codec<TextList> {
    template <json::Value V>
    static bool read(const V &v, TextList &out)
    {
        TextList::Entries entries;
        if constexpr (std::is_same_v<V, json::DomValue>) {
            // An answer repeats the same lists over and over: a list read before is shared
            // rather than read again.
            thread_local std::string signature;
            signature.clear();
            v.appendSignature(signature);
            if (auto before = TextList::readBefore(signature)) {
                out = std::move(*before);
                return true;
            }
            if (!Codec<TextList::Entries>::read(v, entries))
                return false;
            out = TextList::remember(signature, std::move(entries));
            return true;
        } else {
            if (!Codec<TextList::Entries>::read(v, entries))
                return false;
            out = TextList(std::move(entries));
            return true;
        }
    }
    PELLORY_CODEC_READS_TREES(TextList)
    static Json write(const TextList &value) { return Codec<TextList::Entries>::write(value.entries()); }
};

} // namespace record

// QML reads a text list as an array of textModel values.
template <>
inline QVariant qml::value(const TextList &list)
{
    return qml::value(list.entries());
}
