#pragma once
#include "core/helpers/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>

// QString travels as UTF-8 text, so `Json j = someQString;` and `j.get<QString>()` work.
NLOHMANN_JSON_NAMESPACE_BEGIN
template <>
struct adl_serializer<QString> {
    static void to_json(ordered_json &j, const QString &s) { j = s.toStdString(); }
    static void to_json(json &j, const QString &s) { j = s.toStdString(); }
    template <typename BasicJson>
    static void from_json(const BasicJson &j, QString &s)
    {
        const auto &text = j.template get_ref<const typename BasicJson::string_t &>();
        s = QString::fromUtf8(text.data(), qsizetype(text.size()));
    }
};
NLOHMANN_JSON_NAMESPACE_END

namespace json {

inline QString toQString(const std::string &text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Parses JSON text; nullopt when the bytes are not one complete JSON value, with nothing after it
// but white space. Never throws.
std::optional<Json> parse(QByteArrayView bytes);

// Whether `bytes` hold a NUL byte. No JSON text does (inside a text it is written \u0000), but
// nlohmann's reader takes one for the end of its input and ignores whatever follows: every reader
// of outside bytes through it refuses such bytes first.
bool hasNulByte(QByteArrayView bytes);

// Compact JSON text (UTF-8). Invalid UTF-8 inside strings is replaced, never thrown.
QByteArray dump(const Json &value);

// The text under `key` of an object, when it is there and is a text.
std::optional<QString> textAt(const Json &object, const char *key);

// A JSON array of texts, or nullopt when `value` is not exactly that.
std::optional<QStringList> textList(const Json &value);

Json fromTextList(const QStringList &texts);

} // namespace json
