/*
 * Wraps nlohmann's reader and writer so that malformed text or an unexpected type comes back as
 * nullopt, not as an exception, and carries texts between QString and UTF-8.
 */
#include "core/helpers/json.h"

namespace json {

bool hasNulByte(QByteArrayView bytes) { return bytes.contains('\0'); }

std::optional<Json> parse(QByteArrayView bytes)
{
    if (hasNulByte(bytes))
        return std::nullopt;
    // With exceptions off, a syntax error yields a discarded value, which differs from a valid
    // JSON null.
    Json value = Json::parse(bytes.begin(), bytes.end(), nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded())
        return std::nullopt;
    return value;
}

QByteArray dump(const Json &value)
{
    const std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    return QByteArray(text.data(), qsizetype(text.size()));
}

std::optional<QString> textAt(const Json &object, const char *key)
{
    if (!object.is_object())
        return std::nullopt;
    const auto it = object.find(key);
    // The type test must come before get_ref, which throws on a value that is not a string.
    if (it == object.end() || !it->is_string())
        return std::nullopt;
    return toQString(it->get_ref<const std::string &>());
}

std::optional<QStringList> textList(const Json &value)
{
    if (!value.is_array())
        return std::nullopt;
    QStringList texts;
    texts.reserve(qsizetype(value.size()));
    for (const auto &element : value) {
        // One element of another type rejects the whole list; an empty array gives an empty list.
        if (!element.is_string())
            return std::nullopt;
        texts.append(toQString(element.get_ref<const std::string &>()));
    }
    return texts;
}

Json fromTextList(const QStringList &texts)
{
    // Starts as an array so that an empty list is written as [] and not null.
    Json array = Json::array();
    for (const auto &text : texts)
        array.push_back(text.toStdString());
    return array;
}

} // namespace json
