/*
 * Converts between the back end's JSON type and Qt variants, so that QML tests can read answers
 * and build bodies. One direction walks the value recursively; the other goes through Qt's JSON
 * text and parses it again.
 */
#include "support/json_variant.h"

#include <QJSValue>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QVariantList>
#include <QVariantMap>

namespace json_variant {

QVariant toVariant(const Json &value)
{
    switch (value.type()) {
    case Json::value_t::object: {
        QVariantMap map;
        for (auto it = value.begin(); it != value.end(); ++it)
            map.insert(QString::fromStdString(it.key()), toVariant(it.value()));
        return map;
    }
    case Json::value_t::array: {
        QVariantList list;
        list.reserve(qsizetype(value.size()));
        for (const auto &item : value)
            list.append(toVariant(item));
        return list;
    }
    case Json::value_t::string:
        return QString::fromStdString(value.get<std::string>());
    case Json::value_t::boolean:
        return value.get<bool>();
    case Json::value_t::number_integer:
        return qlonglong(value.get<std::int64_t>());
    // The JSON parser stores non-negative whole numbers as unsigned, so a parsed 5 takes this
    // branch and -5 the one above.
    case Json::value_t::number_unsigned:
        return qulonglong(value.get<std::uint64_t>());
    case Json::value_t::number_float:
        return value.get<double>();
    default:
        return QVariant::fromValue(nullptr);
    }
}

Json fromVariant(QVariant value)
{
    // Objects and arrays from QML can arrive wrapped in a QJSValue, which is unwrapped to a plain
    // variant first.
    if (value.metaType() == QMetaType::fromType<QJSValue>())
        value = value.value<QJSValue>().toVariant();
    const QJsonValue json = QJsonValue::fromVariant(value);
    const QJsonDocument document = json.isArray() ? QJsonDocument(json.toArray())
                                 : json.isObject() ? QJsonDocument(json.toObject()) : QJsonDocument();
    // Qt writes 2.0 as 2, so the new parse yields an integer. A bare number or text has no
    // document and ends as null.
    return document.isNull() ? Json() : Json::parse(document.toJson().toStdString());
}

} // namespace json_variant
