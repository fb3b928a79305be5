#pragma once
// Declarative JSON mapping for the back end's records.
//
// A record is a plain struct whose members carry their defaults as member initialisers
// (`bool isDefault = false;`, `double totalPrice = 0.0;`, `std::optional<QString> id;`), plus one
// field table that names, per member, the key it is read from, the key it is written under and
// when it is written:
//
//     static const auto &fields()
//     {
//         using namespace record;
//         static const auto table = std::tuple{
//             field(&TextModel::id, "Id"),
//             field(&TextModel::text, "Text").emptyWhenNone(),
//             field(&OrderModel::dtInitial, "DTInitial").writtenAs("DTtInitial").whenSet(),
//             field(&OrderModel::totalPrice, "TotalPrice").whenSet().absentReadsAs(0.0),
//             field(&OrderModel::paidAmount, "PaidAmount").absentReadsAs(0.0).noneWritesAs(0.0),
//             field(&TableModel::dtStampOrderCreated, "DTStampOrderCreated").withCodec<LenientDateTime>(),
//         };
//         return table;
//     }
//
// Reading is checked: a key of the table holding another JSON type than its member fails the read
// of the whole record, while keys outside the table are never looked at. An absent or null key
// leaves the member at its default. Writing follows the table's order.
//
// Records that the client also builds in code keep such members optional, so a record built
// field by field holds none, and give the read default in the table (`absentReadsAs`).
#include "core/helpers/json.h"

#include <QDateTime>
#include <QStringList>

#include <algorithm>
#include <concepts>
#include <array>
#include <limits>
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace record {

// A type with `static std::optional<R> fromJson(const Json &)` and `Json toJson() const`.
template <class R>
concept JsonRecord = requires(const Json &j, const R &r) {
    { R::fromJson(j) } -> std::same_as<std::optional<R>>;
    { r.toJson() } -> std::same_as<Json>;
};

// How one C++ type is read from a non-null JSON value and written back.
template <class T>
struct Codec;

template <>
struct Codec<QString> {
    static bool read(const Json &v, QString &out)
    {
        if (!v.is_string())
            return false;
        out = json::toQString(v.get_ref<const std::string &>());
        return true;
    }
    static Json write(const QString &value) { return value.toStdString(); }
};

template <>
struct Codec<bool> {
    static bool read(const Json &v, bool &out)
    {
        if (!v.is_boolean())
            return false;
        out = v.get<bool>();
        return true;
    }
    static Json write(bool value) { return value; }
};

// Integers accept JSON integers only: a real such as 2.5 (or 2.0) under an integer key is malformed.
template <class I>
    requires std::is_integral_v<I> && (!std::is_same_v<I, bool>)
struct Codec<I> {
    static bool read(const Json &v, I &out)
    {
        if (v.is_number_unsigned()) {
            const auto n = v.get<std::uint64_t>();
            if (n > std::uint64_t(std::numeric_limits<I>::max()))
                return false;
            out = I(n);
            return true;
        }
        if (v.is_number_integer()) {
            const auto n = v.get<std::int64_t>();
            if (n < std::int64_t(std::numeric_limits<I>::min()) || n > std::int64_t(std::numeric_limits<I>::max()))
                return false;
            out = I(n);
            return true;
        }
        return false;
    }
    static Json write(I value) { return value; }
};

// Numbers and money: any JSON number, an integral one read as a real (12 gives 12.0).
template <>
struct Codec<double> {
    static bool read(const Json &v, double &out)
    {
        if (!v.is_number())
            return false;
        out = v.get<double>();
        return true;
    }
    static Json write(double value) { return value; }
};

template <>
struct Codec<QStringList> {
    static bool read(const Json &v, QStringList &out)
    {
        auto texts = json::textList(v);
        if (!texts)
            return false;
        out = std::move(*texts);
        return true;
    }
    static Json write(const QStringList &value) { return json::fromTextList(value); }
};

// An ISO 8601 date-time text, for an optional member. A text that is not a date-time reads as
// absent without failing the record (another JSON type still does); written with milliseconds.
struct LenientDateTime {
    static bool read(const Json &v, std::optional<QDateTime> &out)
    {
        if (!v.is_string())
            return false;
        QDateTime value = QDateTime::fromString(json::toQString(v.get_ref<const std::string &>()), Qt::ISODateWithMs);
        out = value.isValid() ? std::optional(std::move(value)) : std::nullopt;
        return true;
    }
    static Json write(const QDateTime &value) { return value.toString(Qt::ISODateWithMs).toStdString(); }
};

// A key whose value the exchange fixes (the origin code of a request body): nothing to set, and
// always written as `N`. Read back, only `N` itself is accepted.
template <int N>
struct Fixed {
    static constexpr int value = N;
    bool operator==(const Fixed &) const = default;
};

template <int N>
struct Codec<Fixed<N>> {
    static bool read(const Json &v, Fixed<N> &)
    {
        int number = 0;
        return Codec<int>::read(v, number) && number == N;
    }
    static Json write(Fixed<N>) { return N; }
};

// Any record, read or not: records the client only builds and writes (request bodies, local form
// records) have a table and toJson but no fromJson.
template <class R>
concept WrittenRecord = requires(const R &r) {
    { r.toJson() } -> std::same_as<Json>;
};

// A nested record goes through its own fromJson/toJson, so its field table stays in its own .cpp.
template <WrittenRecord R>
struct Codec<R> {
    static bool read(const Json &v, R &out)
        requires JsonRecord<R>
    {
        auto value = R::fromJson(v);
        if (!value)
            return false;
        out = std::move(*value);
        return true;
    }
    static Json write(const R &value) { return value.toJson(); }
};

// A list of records or values: an array whose elements are read one by one, in order.
template <class T>
struct Codec<std::vector<T>> {
    static bool read(const Json &v, std::vector<T> &out)
    {
        if (!v.is_array())
            return false;
        out.clear();
        out.reserve(v.size());
        for (const auto &element : v) {
            T item{};
            if (element.is_null() || !Codec<T>::read(element, item))
                return false;
            out.push_back(std::move(item));
        }
        return true;
    }
    static Json write(const std::vector<T> &value)
    {
        Json array = Json::array();
        for (const auto &item : value)
            array.push_back(Codec<T>::write(item));
        return array;
    }
};

template <class T>
struct Unwrap {
    using type = T;
    static constexpr bool optional = false;
};
template <class T>
struct Unwrap<std::optional<T>> {
    using type = T;
    static constexpr bool optional = true;
};

enum class Written {
    always,   // the key is always written; an absent value as null, or as the field's stand-in
    whenSet,  // the key is left out while the value is absent
    never,    // read only
};

template <class R, class M, class C = Codec<typename Unwrap<M>::type>>
struct Field {
    using Value = typename Unwrap<M>::type;
    static constexpr bool isOptional = Unwrap<M>::optional;

    M R::*member;
    const char *key;
    const char *writeKey = nullptr;
    Written written = Written::always;
    // For optional members, which hold none when a record is built in code: what a read gives
    // when the key is absent or null, and what is written in place of an absent value.
    std::optional<Value> absentRead;
    std::optional<Value> noneWritten;
    bool (*leftOut)(const Value &) = nullptr;  // a set value that is not written either

    Field writtenAs(const char *otherKey) const
    {
        Field f = *this;
        f.writeKey = otherKey;
        return f;
    }
    Field whenSet() const
    {
        static_assert(isOptional, "only an optional member can be left out when absent");
        Field f = *this;
        f.written = Written::whenSet;
        return f;
    }
    // Written always, `value` standing in for an absent one (`"RemainingPrice": 0.0`).
    Field noneWritesAs(Value value) const
    {
        static_assert(isOptional, "only an optional member can be absent");
        Field f = *this;
        f.written = Written::always;
        f.noneWritten = std::move(value);
        return f;
    }
    Field emptyWhenNone() const
    {
        static_assert(std::is_same_v<Value, QString>, "only an optional text is written as \"\"");
        return noneWritesAs(QString());
    }
    // The key absent or null reads as `value` (money as 0.0), while a record built in code holds none.
    Field absentReadsAs(Value value) const
    {
        static_assert(isOptional, "a plain member takes its read default from its initialiser");
        Field f = *this;
        f.absentRead = std::move(value);
        return f;
    }
    // A set value for which `skip` is true is left out like an absent one ("0%" discounts).
    Field leftOutWhen(bool (*skip)(const Value &)) const
    {
        static_assert(isOptional, "only an optional member can be left out");
        Field f = *this;
        f.written = Written::whenSet;
        f.leftOut = skip;
        return f;
    }
    Field readOnly() const
    {
        Field f = *this;
        f.written = Written::never;
        return f;
    }
    template <class OtherCodec>
    Field<R, M, OtherCodec> withCodec() const
    {
        return {member, key, writeKey, written, absentRead, noneWritten, leftOut};
    }

    void applyReadDefault(R &out) const
    {
        if constexpr (isOptional) {
            if (absentRead)
                out.*member = *absentRead;
        }
    }

    // `v` is the value under `key`; null leaves the default in place. A codec may read into the
    // optional member itself, which lets a value it cannot use read as absent without an error.
    bool read(R &out, const Json &v) const
    {
        if (v.is_null())
            return true;
        if constexpr (requires(const Json &j, M &m) { { C::read(j, m) } -> std::same_as<bool>; }) {
            return C::read(v, out.*member);
        } else {
            Value value{};
            if (!C::read(v, value))
                return false;
            out.*member = std::move(value);
            return true;
        }
    }

    void write(const R &in, Json &object) const
    {
        if (written == Written::never)
            return;
        const char *name = writeKey ? writeKey : key;
        const M &value = in.*member;
        if constexpr (isOptional) {
            if (value && !(leftOut && leftOut(*value))) {
                object[name] = C::write(*value);
            } else if (!value && written == Written::always) {
                object[name] = noneWritten ? C::write(*noneWritten) : Json(nullptr);
            }
        } else {
            object[name] = C::write(value);
        }
    }
};

template <class R, class M>
Field<R, M> field(M R::*member, const char *key)
{
    Field<R, M> f{};
    f.member = member;
    f.key = key;
    return f;
}

// Sorted (key, field position) pairs of one record type, built once, for reading by key.
template <class R>
const std::vector<std::pair<std::string_view, std::size_t>> &keyIndex()
{
    static const auto index = [] {
        std::vector<std::pair<std::string_view, std::size_t>> keys;
        std::size_t position = 0;
        std::apply([&](const auto &...f) { (keys.emplace_back(f.key, position++), ...); }, R::fields());
        std::sort(keys.begin(), keys.end());
        return keys;
    }();
    return index;
}

template <class R>
using FieldReader = bool (*)(R &, const Json &);

template <class R>
const auto &fieldReaders()
{
    using Table = std::remove_cvref_t<decltype(R::fields())>;
    static const auto readers = []<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<FieldReader<R>, sizeof...(I)>{
            +[](R &out, const Json &v) { return std::get<I>(R::fields()).read(out, v); }...};
    }(std::make_index_sequence<std::tuple_size_v<Table>>{});
    return readers;
}

// Reads the table's keys of `object` into `out` (which holds its defaults); false when `object`
// is not an object or one of its keys holds a value of the wrong type.
template <class R>
bool readInto(const Json &object, R &out)
{
    if (!object.is_object())
        return false;
    const auto &index = keyIndex<R>();
    const auto &readers = fieldReaders<R>();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const std::string_view key = it.key();
        auto match = std::lower_bound(index.begin(), index.end(), key,
                                      [](const auto &entry, std::string_view k) { return entry.first < k; });
        for (; match != index.end() && match->first == key; ++match) {
            if (!readers[match->second](out, it.value()))
                return false;
        }
    }
    return true;
}

// A record as a read of an empty object gives it: member initialisers, then the table's
// read defaults. Built once per type; every read starts from a copy.
template <class R>
const R &readDefaults()
{
    static const R defaults = [] {
        R out{};
        std::apply([&](const auto &...f) { (f.applyReadDefault(out), ...); }, R::fields());
        return out;
    }();
    return defaults;
}

template <class R>
std::optional<R> read(const Json &object)
{
    R out = readDefaults<R>();
    if (!readInto(object, out))
        return std::nullopt;
    return out;
}

// Reads an array of records; nullopt when `value` is not an array or any element is malformed.
template <class R>
std::optional<std::vector<R>> readList(const Json &value)
{
    std::vector<R> out;
    if (!Codec<std::vector<R>>::read(value, out))
        return std::nullopt;
    return out;
}

template <class R>
Json writeRecord(const R &value)
{
    Json object = Json::object();
    std::apply([&](const auto &...f) { (f.write(value, object), ...); }, R::fields());
    return object;
}

template <class R>
Json writeList(const std::vector<R> &values)
{
    return Codec<std::vector<R>>::write(values);
}

// The copy the stores make by writing a record and reading the written map back. It is not the
// copy constructor: keys written under another name than they are read, values written in
// another form and defaults applied on reading all change the copy, as each record documents.
template <JsonRecord R>
R roundTripCopy(const R &value)
{
    auto copy = R::fromJson(value.toJson());
    // A written map always reads back; keep the original rather than lose it should it not.
    Q_ASSERT(copy);
    return copy ? std::move(*copy) : value;
}

} // namespace record

// The three members every record has; the field table itself is defined in the record's .cpp.
#define PELLORY_RECORD(Type)                                   \
    static const auto &fields();                               \
    static std::optional<Type> fromJson(const Json &object);   \
    Json toJson() const;                                       \
    bool operator==(const Type &) const = default

// A record that is only written: its table gives toJson, and nothing reads it.
#define PELLORY_WRITTEN_RECORD(Type)      \
    static const auto &fields();          \
    Json toJson() const;                  \
    bool operator==(const Type &) const = default

#define PELLORY_WRITTEN_RECORD_JSON(Type) \
    Json Type::toJson() const { return record::writeRecord(*this); }

// Defines fromJson and toJson from the table; use in the .cpp after `fields()`.
#define PELLORY_RECORD_JSON(Type)                                                           \
    std::optional<Type> Type::fromJson(const Json &object) { return record::read<Type>(object); } \
    Json Type::toJson() const { return record::writeRecord(*this); }
