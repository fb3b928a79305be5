#pragma once
// Checked readers of request bodies: a key that is absent or null reads as none, a value of another
// JSON type throws ApiError "InvalidField" naming the key. Texts are capped in length.
#include "core/helpers/json.h"
#include "domain/money.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace fields {

constexpr qsizetype defaultMaxText = 200;

// `value` itself must be an object; `what` names it in the error.
const Json &object(const Json &value, const QString &what);
const Json &array(const Json &value, const QString &what);

std::optional<QString> optText(const Json &object, const char *key, qsizetype maxLength = defaultMaxText);
QString text(const Json &object, const char *key, qsizetype maxLength = defaultMaxText);
// A text that may be absent, null or empty: "" for all three.
QString textOrEmpty(const Json &object, const char *key, qsizetype maxLength = defaultMaxText);

std::optional<qint64> optInteger(const Json &object, const char *key, qint64 min, qint64 max);
qint64 integer(const Json &object, const char *key, qint64 min, qint64 max);

std::optional<bool> optFlag(const Json &object, const char *key);
bool flagOr(const Json &object, const char *key, bool fallback);

std::optional<double> optNumber(const Json &object, const char *key, double min, double max);

// A JSON number, rounded to the cent, between `min` and `max` cents.
std::optional<Cents> optMoney(const Json &object, const char *key, Cents min = 0, Cents max = money::maxCents);
Cents money(const Json &object, const char *key, Cents min = 0, Cents max = money::maxCents);

// An object or an array under `key`; nullptr when absent or null.
const Json *optObject(const Json &object, const char *key);
const Json *optArray(const Json &object, const char *key);

// An array of texts (null or absent: empty).
QStringList textList(const Json &object, const char *key, qsizetype maxItems = 100);
QList<qint64> integerList(const Json &object, const char *key, qint64 min, qint64 max, qsizetype maxItems = 100);

// A date or date-time text ("yyyy-MM-dd", "yyyy-MM-ddTHH:mm:ss", fractions allowed): its day as
// "yyyy-MM-dd".
QString day(const Json &object, const char *key);

} // namespace fields
