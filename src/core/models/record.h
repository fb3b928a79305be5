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
#include "core/helpers/json_value.h"
#include "core/helpers/text_pool.h"

#include <QDateTime>
#include <QStringList>

#include <algorithm>
#include <concepts>
#include <array>
#include <cstdint>
#include <cstring>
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
//
// A codec's `read` takes the value as a view (`json::DomValue` of a parsed answer, or
// `json::TreeValue` of a nlohmann tree), so the one table reads both:
//
//     template <json::Value V> static bool read(const V &v, double &out);
//
// A codec written for a nlohmann value alone (`static bool read(const Json &v, T &out)`) still
// works: a tree view passes as the `Json` it wraps, and a parsed answer's value is copied into a
// small tree first, which costs time on that field only.
template <class T>
struct Codec;

// Reads `v` (not null) into `out` with codec C; see Codec.
template <class C, class V, class T>
bool decode(const V &v, T &out)
{
    if constexpr (requires { { C::read(v, out) } -> std::same_as<bool>; }) {
        return C::read(v, out);
    } else {
        static_assert(std::is_same_v<V, json::DomValue>, "the codec has no read for this value");
        const Json tree = v.toJson();
        return C::read(tree, out);
    }
}

// Codecs take `const Json &` too, for code that holds a tree (services reading a bare number).
#define PELLORY_CODEC_READS_TREES(T)                                                            \
    static bool read(const Json &v, T &out) { return read(json::TreeValue(v), out); }

inline QString toQString(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// A text value (isString) as a QString: through the answer's text pool when the value has one,
// so that repeated texts share one QString.
template <json::Value V>
QString textOf(const V &v)
{
    if constexpr (std::is_same_v<V, json::DomValue>) {
        if (json::TextPool *pool = v.texts())
            return pool->text(v.text());
    }
    return toQString(v.text());
}

template <>
struct Codec<QString> {
    template <json::Value V>
    static bool read(const V &v, QString &out)
    {
        if (!v.isString())
            return false;
        out = textOf(v);
        return true;
    }
    PELLORY_CODEC_READS_TREES(QString)
    static Json write(const QString &value) { return value.toStdString(); }
};

template <>
struct Codec<bool> {
    template <json::Value V>
    static bool read(const V &v, bool &out)
    {
        if (!v.isBool())
            return false;
        out = v.boolean();
        return true;
    }
    PELLORY_CODEC_READS_TREES(bool)
    static Json write(bool value) { return value; }
};

// Integers accept JSON integers only: a real such as 2.5 (or 2.0) under an integer key is malformed.
template <class I>
    requires std::is_integral_v<I> && (!std::is_same_v<I, bool>)
struct Codec<I> {
    template <json::Value V>
    static bool read(const V &v, I &out)
    {
        if (v.isUnsigned()) {
            const std::uint64_t n = v.unsignedValue();
            if (n > std::uint64_t(std::numeric_limits<I>::max()))
                return false;
            out = I(n);
            return true;
        }
        if (v.isInteger()) {
            const std::int64_t n = v.signedValue();
            if (n < std::int64_t(std::numeric_limits<I>::min()) || n > std::int64_t(std::numeric_limits<I>::max()))
                return false;
            out = I(n);
            return true;
        }
        return false;
    }
    PELLORY_CODEC_READS_TREES(I)
    static Json write(I value) { return value; }
};

// Numbers and money: any JSON number, an integral one read as a real (12 gives 12.0).
template <>
struct Codec<double> {
    template <json::Value V>
    static bool read(const V &v, double &out)
    {
        if (!v.isNumber())
            return false;
        out = v.number();
        return true;
    }
    PELLORY_CODEC_READS_TREES(double)
    static Json write(double value) { return value; }
};

template <>
struct Codec<QStringList> {
    template <json::Value V>
    static bool read(const V &v, QStringList &out)
    {
        if (!v.isArray())
            return false;
        QStringList texts;
        texts.reserve(qsizetype(v.sizeHint()));
        if (!v.forEachElement([&](const V &element) {
                if (!element.isString())
                    return false;
                texts.append(textOf(element));
                return true;
            }))
            return false;
        out = std::move(texts);
        return true;
    }
    PELLORY_CODEC_READS_TREES(QStringList)
    static Json write(const QStringList &value) { return json::fromTextList(value); }
};

// An ISO 8601 date-time text, for an optional member. A text that is not a date-time reads as
// absent without failing the record (another JSON type still does); written with milliseconds.
struct LenientDateTime {
    template <json::Value V>
    static bool read(const V &v, std::optional<QDateTime> &out)
    {
        if (!v.isString())
            return false;
        QDateTime value = QDateTime::fromString(toQString(v.text()), Qt::ISODateWithMs);
        out = value.isValid() ? std::optional(std::move(value)) : std::nullopt;
        return true;
    }
    PELLORY_CODEC_READS_TREES(std::optional<QDateTime>)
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
    template <json::Value V>
    static bool read(const V &v, Fixed<N> &)
    {
        int number = 0;
        return Codec<int>::read(v, number) && number == N;
    }
    PELLORY_CODEC_READS_TREES(Fixed<N>)
    static Json write(Fixed<N>) { return N; }
};

// Any record, read or not: records the client only builds and writes (request bodies, local form
// records) have a table and toJson but no fromJson.
template <class R>
concept WrittenRecord = requires(const R &r) {
    { r.toJson() } -> std::same_as<Json>;
};

// A nested record goes through its own fromJson/toJson, so its field table stays in its own .cpp.
// Records declared with PELLORY_RECORD read a parsed answer's value as well; one with a hand-
// written fromJson(const Json &) alone gets a tree of the value.
template <WrittenRecord R>
struct Codec<R> {
    template <json::Value V>
    static std::optional<R> readRecord(const V &v)
        requires JsonRecord<R>
    {
        if constexpr (requires { { R::fromJson(v) } -> std::same_as<std::optional<R>>; })
            return R::fromJson(v);
        else
            return R::fromJson(v.toJson());
    }
    template <json::Value V>
    static bool read(const V &v, R &out)
        requires JsonRecord<R>
    {
        auto value = readRecord(v);
        if (!value)
            return false;
        out = std::move(*value);
        return true;
    }
    static bool read(const Json &v, R &out)
        requires JsonRecord<R>
    {
        return read(json::TreeValue(v), out);
    }
    static Json write(const R &value) { return value.toJson(); }
};

// A list of records or values: an array whose elements are read one by one, in order.
template <class T>
struct Codec<std::vector<T>> {
    template <json::Value V>
    static bool read(const V &v, std::vector<T> &out)
    {
        if (!v.isArray())
            return false;
        out.clear();
        out.reserve(v.sizeHint());
        return v.forEachElement([&](const V &element) {
            if (element.isNull())
                return false;
            if constexpr (requires { Codec<T>::readRecord(element); }) {
                auto item = Codec<T>::readRecord(element);
                if (!item)
                    return false;
                out.push_back(std::move(*item));
            } else {
                T item{};
                if (!decode<Codec<T>>(element, item))
                    return false;
                out.push_back(std::move(item));
            }
            return true;
        });
    }
    PELLORY_CODEC_READS_TREES(std::vector<T>)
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
    bool (*readWhen)(const R &) = nullptr;     // the key is looked at only when this holds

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
    // The key is read, after every other key of the record, only when `condition` holds for
    // what was read (a receipt's customer only beside its customer id); else it is not looked at.
    Field readOnlyWhen(bool (*condition)(const R &)) const
    {
        Field f = *this;
        f.readWhen = condition;
        return f;
    }
    template <class OtherCodec>
    Field<R, M, OtherCodec> withCodec() const
    {
        return {member, key, writeKey, written, absentRead, noneWritten, leftOut, readWhen};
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
    template <json::Value V>
    bool read(R &out, const V &v) const
    {
        if (v.isNull())
            return true;
        constexpr bool intoMember = requires(M &m) {
            { C::read(std::declval<const V &>(), m) } -> std::same_as<bool>;
        } || requires(M &m) {
            { C::read(std::declval<const Json &>(), m) } -> std::same_as<bool>;
        };
        if constexpr (intoMember) {
            return decode<C>(v, out.*member);
        } else if constexpr (requires { { C::readRecord(v) } -> std::same_as<std::optional<Value>>; }) {
            auto value = C::readRecord(v);
            if (!value)
                return false;
            out.*member = std::move(*value);
            return true;
        } else {
            Value value{};
            if (!decode<C>(v, value))
                return false;
            out.*member = std::move(value);
            return true;
        }
    }
    bool read(R &out, const Json &v) const { return read(out, json::TreeValue(v)); }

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

// The read keys of one record type in table order, built once.
struct FieldKey {
    const char *key;
    std::uint32_t length;
    std::uint32_t nextSame;  // the next field read from the same key, or the table's size
    bool first;              // no earlier field reads this key
};

template <class R>
constexpr std::size_t fieldCount = std::tuple_size_v<std::remove_cvref_t<decltype(R::fields())>>;

template <class R>
const std::array<FieldKey, fieldCount<R>> &fieldKeys()
{
    static const auto keys = [] {
        std::array<FieldKey, fieldCount<R>> out{};
        std::size_t position = 0;
        std::apply([&](const auto &...f) { ((out[position++] = {f.key, std::uint32_t(std::strlen(f.key)), 0, true}), ...); },
                   R::fields());
        for (std::size_t i = 0; i < out.size(); ++i) {
            out[i].nextSame = std::uint32_t(out.size());
            for (std::size_t j = i + 1; j < out.size(); ++j) {
                if (std::string_view(out[j].key) == out[i].key) {
                    if (out[i].nextSame == out.size())
                        out[i].nextSame = std::uint32_t(j);
                    out[j].first = false;
                }
            }
        }
        return out;
    }();
    return keys;
}

// The first field read from `key`, or the table's size. Back ends write a record's keys mostly
// in one order, so the search starts after the field that matched last.
template <std::size_t N>
std::size_t findField(const std::array<FieldKey, N> &keys, std::string_view key, std::size_t &hint)
{
    for (std::size_t step = 0; step < N; ++step) {
        std::size_t i = hint + step;
        if (i >= N)
            i -= N;
        if (keys[i].first && keys[i].length == key.size() && std::memcmp(keys[i].key, key.data(), key.size()) == 0) {
            hint = i + 1 < N ? i + 1 : 0;
            return i;
        }
    }
    return N;
}

// Reads the table's keys of `object` into `out` (which holds its defaults); false when `object`
// is not an object or one of its keys holds a value of the wrong type. Keys outside the table are
// never looked at; a key given twice counts by its last value, as in a parsed tree.
template <class R, json::Value V>
bool readInto(const V &object, R &out)
{
    if (!object.isObject())
        return false;
    constexpr std::size_t count = fieldCount<R>;
    const auto &keys = fieldKeys<R>();
    std::array<std::optional<V>, count> values;
    std::size_t hint = 0;
    object.forEachMember([&](std::string_view key, const V &value) {
        for (std::size_t i = findField(keys, key, hint); i < count; i = keys[i].nextSame)
            values[i] = value;
        return true;
    });
    // Fields with a condition come last, so that it sees every other field read.
    const auto readField = [&](const auto &field, const std::optional<V> &value, bool conditional) {
        if (!value || (field.readWhen != nullptr) != conditional)
            return true;
        if (conditional && !field.readWhen(out))
            return true;
        return field.read(out, *value);
    };
    const auto readAll = [&]<std::size_t... I>(std::index_sequence<I...>, bool conditional) {
        const auto &table = R::fields();
        return (readField(std::get<I>(table), values[I], conditional) && ...);
    };
    return readAll(std::make_index_sequence<count>{}, false) && readAll(std::make_index_sequence<count>{}, true);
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

template <class R, json::Value V>
std::optional<R> read(const V &object)
{
    std::optional<R> out(readDefaults<R>());
    if (!readInto(object, *out))
        return std::nullopt;
    return out;
}

template <class R>
std::optional<R> read(const Json &object)
{
    return read<R>(json::TreeValue(object));
}

// Reads an array of records; nullopt when `value` is not an array or any element is malformed.
template <class R, json::Value V>
std::optional<std::vector<R>> readList(const V &value)
{
    std::optional<std::vector<R>> out(std::in_place);
    if (!Codec<std::vector<R>>::read(value, *out))
        return std::nullopt;
    return out;
}

template <class R>
std::optional<std::vector<R>> readList(const Json &value)
{
    return readList<R>(json::TreeValue(value));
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
#define PELLORY_RECORD(Type)                                      \
    static const auto &fields();                                  \
    static std::optional<Type> fromJson(const Json &object);      \
    static std::optional<Type> fromJson(json::DomValue object);   \
    Json toJson() const;                                          \
    bool operator==(const Type &) const = default

// A record that is only written: its table gives toJson, and nothing reads it.
#define PELLORY_WRITTEN_RECORD(Type)      \
    static const auto &fields();          \
    Json toJson() const;                  \
    bool operator==(const Type &) const = default

#define PELLORY_WRITTEN_RECORD_JSON(Type) \
    Json Type::toJson() const { return record::writeRecord(*this); }

// Defines both readers and toJson from the table; use in the .cpp after `fields()`.
#define PELLORY_RECORD_JSON(Type)                                                                        \
    std::optional<Type> Type::fromJson(const Json &object) { return record::read<Type>(object); }        \
    std::optional<Type> Type::fromJson(json::DomValue object) { return record::read<Type>(object); }     \
    Json Type::toJson() const { return record::writeRecord(*this); }
