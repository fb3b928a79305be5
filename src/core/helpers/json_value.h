#pragma once
// Two read-only views of one JSON value with the same small interface, so that a record's field
// table reads either:
//
// - `json::DomValue`, a value inside a parsed answer (`json::Document`): what the request
//   function hands to the records. It walks the parser's tape in place, without copying.
// - `json::TreeValue`, a value of a nlohmann tree (`Json`): what code that builds or stores JSON
//   itself holds. It converts to `const Json &`, so a reader written for `Json` takes it as well.
//
// Both give: isNull, isBool, boolean, isString, text (UTF-8, valid as long as the value),
// isNumber, number (a double), isInteger, isUnsigned, unsignedValue, signedValue (integers
// follow the nlohmann tree: every integer of 0 or more counts as unsigned), isArray, isObject,
// sizeHint, forEachElement(f) and forEachMember(f) (f returns false to stop; the call then gives
// false), and Json toJson().
//
// A parsed answer's value may carry a text pool (`json::TextPool`, see Document::root), which its
// elements and members carry too: the text codecs then make each repeated text once.
#include "core/helpers/json_fwd.h"

#include <nlohmann/json.hpp>

#include <concepts>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace json {

class Document;
class TextPool;

class DomValue {
public:
    bool isNull() const { return word() == tag('n'); }
    bool isBool() const { return word() == tag('t') || word() == tag('f'); }
    bool boolean() const { return word() == tag('t'); }
    bool isString() const { return type() == '"'; }
    std::string_view text() const
    {
        const std::uint8_t *at = m_strings + (word() & payloadMask);
        std::uint32_t length = 0;
        std::memcpy(&length, at, sizeof length);
        return {reinterpret_cast<const char *>(at + sizeof length), length};
    }
    bool isNumber() const
    {
        const std::uint64_t w = word();
        return w == tag('l') || w == tag('u') || w == tag('d');
    }
    bool isInteger() const { return word() == tag('l') || word() == tag('u'); }
    bool isUnsigned() const { return word() == tag('u') || (word() == tag('l') && next<std::int64_t>() >= 0); }
    std::uint64_t unsignedValue() const { return next<std::uint64_t>(); }
    std::int64_t signedValue() const { return next<std::int64_t>(); }
    double number() const
    {
        switch (type()) {
        case 'd': return next<double>();
        case 'u': return double(next<std::uint64_t>());
        default: return double(next<std::int64_t>());
        }
    }
    bool isArray() const { return type() == '['; }
    bool isObject() const { return type() == '{'; }
    // The number of elements or members of a container (a lower bound past 16 million).
    std::size_t sizeHint() const { return std::size_t((word() >> 32) & 0xFFFFFF); }

    template <class F>
    bool forEachElement(F &&f) const
    {
        const std::uint32_t end = std::uint32_t(word()) - 1;
        for (std::uint32_t i = m_index + 1; i < end; i = after(i)) {
            if (!f(at(i)))
                return false;
        }
        return true;
    }
    // f(std::string_view key, DomValue value). Keys come in the order written, repeats included.
    template <class F>
    bool forEachMember(F &&f) const
    {
        const std::uint32_t end = std::uint32_t(word()) - 1;
        for (std::uint32_t i = m_index + 1; i < end; i = after(i + 1)) {
            if (!f(at(i).text(), at(i + 1)))
                return false;
        }
        return true;
    }

    // A nlohmann tree of the same value (repeated keys: the last one counts, as in a parsed tree).
    Json toJson() const;

    // Appends the value's content to `out`, its tokens in order with every text spelled out: two
    // values with the same signature are the same JSON, so they read alike (repeated keys too).
    void appendSignature(std::string &out) const
    {
        const char first = type();
        const std::uint32_t end = first == '[' || first == '{' ? std::uint32_t(word()) : m_index + 1;
        for (std::uint32_t i = m_index; i < end; ++i) {
            const std::uint64_t w = m_tape[i];
            const char t = char(w >> 56);
            out += t;
            if (t == '"') {
                const std::string_view bytes = at(i).text();
                const std::uint32_t length = std::uint32_t(bytes.size());
                out.append(reinterpret_cast<const char *>(&length), sizeof length);
                out.append(bytes);
            } else if (t == 'l' || t == 'u' || t == 'd') {
                out.append(reinterpret_cast<const char *>(&m_tape[i + 1]), sizeof(std::uint64_t));
                ++i;
            }
        }
    }

    // The pool that the texts of this value are made through; null: each text is made anew.
    TextPool *texts() const { return m_texts; }
    DomValue withTexts(TextPool *texts) const
    {
        DomValue value = *this;
        value.m_texts = texts;
        return value;
    }

private:
    friend class Document;
    DomValue(const std::uint64_t *tape, const std::uint8_t *strings, std::uint32_t index, TextPool *texts)
        : m_tape(tape), m_strings(strings), m_texts(texts), m_index(index)
    {
    }
    static constexpr std::uint64_t payloadMask = 0x00FFFFFFFFFFFFFF;
    static constexpr std::uint64_t tag(char c) { return std::uint64_t(std::uint8_t(c)) << 56; }
    std::uint64_t word() const { return m_tape[m_index]; }
    char type() const { return char(word() >> 56); }
    template <class T>
    T next() const
    {
        T value;
        std::memcpy(&value, &m_tape[m_index + 1], sizeof value);
        return value;
    }
    std::uint32_t after(std::uint32_t i) const
    {
        switch (char(m_tape[i] >> 56)) {
        case '[':
        case '{': return std::uint32_t(m_tape[i]);
        case 'l':
        case 'u':
        case 'd': return i + 2;
        default: return i + 1;
        }
    }
    DomValue at(std::uint32_t i) const { return DomValue(m_tape, m_strings, i, m_texts); }

    const std::uint64_t *m_tape;
    const std::uint8_t *m_strings;
    TextPool *m_texts;
    std::uint32_t m_index;
};

class TreeValue {
public:
    explicit TreeValue(const Json &value) : m_value(&value) {}
    operator const Json &() const { return *m_value; }

    bool isNull() const { return m_value->is_null(); }
    bool isBool() const { return m_value->is_boolean(); }
    bool boolean() const { return m_value->get<bool>(); }
    bool isString() const { return m_value->is_string(); }
    std::string_view text() const { return m_value->get_ref<const std::string &>(); }
    bool isNumber() const { return m_value->is_number(); }
    bool isInteger() const { return m_value->is_number_integer(); }
    bool isUnsigned() const { return m_value->is_number_unsigned(); }
    std::uint64_t unsignedValue() const { return m_value->get<std::uint64_t>(); }
    std::int64_t signedValue() const { return m_value->get<std::int64_t>(); }
    double number() const { return m_value->get<double>(); }
    bool isArray() const { return m_value->is_array(); }
    bool isObject() const { return m_value->is_object(); }
    std::size_t sizeHint() const { return m_value->size(); }

    template <class F>
    bool forEachElement(F &&f) const
    {
        for (const auto &element : *m_value) {
            if (!f(TreeValue(element)))
                return false;
        }
        return true;
    }
    template <class F>
    bool forEachMember(F &&f) const
    {
        for (auto it = m_value->begin(); it != m_value->end(); ++it) {
            if (!f(std::string_view(it.key()), TreeValue(it.value())))
                return false;
        }
        return true;
    }

    Json toJson() const { return *m_value; }

private:
    const Json *m_value;
};

// A view that field tables read from.
template <class V>
concept Value = std::same_as<V, DomValue> || std::same_as<V, TreeValue>;

inline TreeValue view(const Json &value) { return TreeValue(value); }
inline DomValue view(DomValue value) { return value; }
inline TreeValue view(TreeValue value) { return value; }

} // namespace json
