/*
 * Readers that take one key from a JSON object look it up through find, then check its type and
 * its range or length, throwing at the first mismatch. The opt forms return none for an absent or
 * null key; text, integer and money build on them and turn none into a missing-field error, while
 * the list readers turn it into an empty list. No state is kept between calls.
 */
#include "api/request_fields.h"

#include "api/api_error.h"

#include <QDate>
#include <QDateTime>

#include <cmath>

namespace fields {

namespace {

// The pointer leads into the caller's object, so it holds just as long as that object lives
// unchanged. On a value that is not an object the library's find gives end(), so the key reads as
// absent.
const Json *find(const Json &object, const char *key)
{
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return nullptr;
    return &*it;
}

QString keyName(const char *key) { return QString::fromLatin1(key); }

} // namespace

// Hands back its own argument, so a check can stand inside a larger expression; the reference
// lives as long as the value passed in.
const Json &object(const Json &value, const QString &what)
{
    if (!value.is_object())
        throw api_error::invalidField(what);
    return value;
}

const Json &array(const Json &value, const QString &what)
{
    if (!value.is_array())
        throw api_error::invalidField(what);
    return value;
}

std::optional<QString> optText(const Json &object, const char *key, qsizetype maxLength)
{
    const Json *value = find(object, key);
    if (!value)
        return std::nullopt;
    if (!value->is_string())
        throw api_error::invalidField(keyName(key));
    QString text = json::toQString(value->get_ref<const std::string &>());
    // Counted in UTF-16 units after conversion: a letter outside the basic plane counts as two. A
    // text of exactly maxLength passes.
    if (text.size() > maxLength)
        throw api_error::badRequest(QStringLiteral("TextTooLong"), keyName(key));
    return text;
}

// An empty text counts as present and is returned; just an absent or null key is missing.
QString text(const Json &object, const char *key, qsizetype maxLength)
{
    auto value = optText(object, key, maxLength);
    if (!value)
        throw api_error::missingField(keyName(key));
    return *value;
}

QString textOrEmpty(const Json &object, const char *key, qsizetype maxLength)
{
    return optText(object, key, maxLength).value_or(QString());
}

std::optional<qint64> optInteger(const Json &object, const char *key, qint64 min, qint64 max)
{
    const Json *value = find(object, key);
    if (!value)
        return std::nullopt;
    qint64 number = 0;
    if (value->is_number_integer()) {
        number = value->get<qint64>();
    } else if (value->is_number_unsigned()) {
        const auto big = value->get<quint64>();
        if (big > quint64(max))
            throw api_error::invalidField(keyName(key));
        number = qint64(big);
    } else {
        // Reals end here even when whole: 3.0 is stored as a float and refused, and so is the text
        // "3".
        throw api_error::invalidField(keyName(key));
    }
    // Both bounds are themselves allowed.
    if (number < min || number > max)
        throw api_error::invalidField(keyName(key));
    return number;
}

qint64 integer(const Json &object, const char *key, qint64 min, qint64 max)
{
    auto value = optInteger(object, key, min, max);
    if (!value)
        throw api_error::missingField(keyName(key));
    return *value;
}

std::optional<bool> optFlag(const Json &object, const char *key)
{
    const Json *value = find(object, key);
    if (!value)
        return std::nullopt;
    // No conversion is made: 0, 1 and "true" are refused.
    if (!value->is_boolean())
        throw api_error::invalidField(keyName(key));
    return value->get<bool>();
}

// The fallback covers an absent or null key; a value of another type still throws.
bool flagOr(const Json &object, const char *key, bool fallback) { return optFlag(object, key).value_or(fallback); }

std::optional<double> optNumber(const Json &object, const char *key, double min, double max)
{
    const Json *value = find(object, key);
    if (!value)
        return std::nullopt;
    if (!value->is_number())
        throw api_error::invalidField(keyName(key));
    const double number = value->get<double>();
    // NaN compares false with both bounds and would slip through them, hence the separate test for
    // finite values.
    if (!std::isfinite(number) || number < min || number > max)
        throw api_error::invalidField(keyName(key));
    return number;
}

std::optional<Cents> optMoney(const Json &object, const char *key, Cents min, Cents max)
{
    const Json *value = find(object, key);
    if (!value)
        return std::nullopt;
    const auto cents = money::fromJson(*value);
    // The bounds are in cents, not in the unit of the JSON number: a min of 100 means 1.00. With
    // the default min of 0 a negative amount is refused.
    if (!cents || *cents < min || *cents > max)
        throw api_error::invalidField(keyName(key));
    return cents;
}

Cents money(const Json &object, const char *key, Cents min, Cents max)
{
    auto value = optMoney(object, key, min, max);
    if (!value)
        throw api_error::missingField(keyName(key));
    return *value;
}

// Returns a pointer into the caller's object, under the same lifetime rule as find.
const Json *optObject(const Json &object, const char *key)
{
    const Json *value = find(object, key);
    if (value && !value->is_object())
        throw api_error::invalidField(keyName(key));
    return value;
}

const Json *optArray(const Json &object, const char *key)
{
    const Json *value = find(object, key);
    if (value && !value->is_array())
        throw api_error::invalidField(keyName(key));
    return value;
}

QStringList textList(const Json &object, const char *key, qsizetype maxItems)
{
    QStringList texts;
    const Json *values = optArray(object, key);
    if (!values)
        return texts;
    // The count is checked before any entry is read, so an overlong list gives TooManyItems
    // whatever it holds.
    if (qsizetype(values->size()) > maxItems)
        throw api_error::badRequest(QStringLiteral("TooManyItems"), keyName(key));
    for (const auto &value : *values) {
        // The limit is on UTF-8 bytes here, and a longer entry gives InvalidField rather than
        // TextTooLong. One bad entry refuses the whole list.
        if (!value.is_string() || value.get_ref<const std::string &>().size() > 200)
            throw api_error::invalidField(keyName(key));
        texts.append(json::toQString(value.get_ref<const std::string &>()));
    }
    return texts;
}

QList<qint64> integerList(const Json &object, const char *key, qint64 min, qint64 max, qsizetype maxItems)
{
    QList<qint64> numbers;
    const Json *values = optArray(object, key);
    if (!values)
        return numbers;
    if (qsizetype(values->size()) > maxItems)
        throw api_error::badRequest(QStringLiteral("TooManyItems"), keyName(key));
    for (const auto &value : *values) {
        if (!value.is_number_integer() && !value.is_number_unsigned())
            throw api_error::invalidField(keyName(key));
        const auto number = value.get<qint64>();
        if (number < min || number > max)
            throw api_error::invalidField(keyName(key));
        // Order and duplicates are kept as sent.
        numbers.append(number);
    }
    return numbers;
}

QString day(const Json &object, const char *key)
{
    // The qualified name is needed, since the local variable text already hides the function in
    // its own initializer.
    const QString text = fields::text(object, key, 40);
    QDate date = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
    // The first ten characters give the day, but a longer text must also parse as a whole:
    // "2024-05-01T23:30:00" gives "2024-05-01", while "2024-05-01xyz" is refused. The day is taken
    // as written, with no shift for a time zone offset.
    if (text.size() > 10 && !QDateTime::fromString(text, Qt::ISODateWithMs).isValid())
        date = QDate();
    if (!date.isValid())
        throw api_error::invalidField(keyName(key));
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace fields
