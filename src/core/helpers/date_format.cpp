/*
 * Formats date texts through a named pattern and a locale, and durations by splitting milliseconds
 * into days, hours and minutes. Invalid input gives an empty text in both.
 */
#include "core/helpers/date_format.h"

#include <QLocale>

namespace string_helper {

namespace {

QString patternFor(const QString &kind)
{
    if (kind == QLatin1String("dayMonthTime"))
        return QStringLiteral("d/M HH:mm");
    if (kind == QLatin1String("dayNameMonthTime"))
        return QStringLiteral("dddd d/M HH:mm");
    if (kind == QLatin1String("fullDate"))
        return QStringLiteral("d/MM/yyyy HH:mm");
    if (kind == QLatin1String("dayOnly"))
        return QStringLiteral("d/MM/yyyy");
    return QStringLiteral("HH:mm");
}

QString twoDigits(qint64 value)
{
    // Pads like the clock does; a negative part (which the rules below avoid) keeps its sign.
    return value < 0 ? QString::number(value) : QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

QString formatDate(const QString &dateText, const QString &kind, const QString &languageCode)
{
    const QDateTime parsed = QDateTime::fromString(dateText.trimmed(), Qt::ISODateWithMs);
    if (!parsed.isValid())
        return QString();
    // The pattern fixes the order of the parts whatever the language; the locale supplies the day
    // name.
    return QLocale(languageCode).toString(parsed.toLocalTime(), patternFor(kind));
}

QString getTimeDifference(const QDateTime &later, const QDateTime &earlier, bool withDays)
{
    if (!later.isValid() || !earlier.isValid())
        return QString();
    const qint64 ms = earlier.msecsTo(later);
    // Whole units, each truncated toward zero.
    const qint64 days = ms / (24 * 3600 * 1000LL);
    // Hours and minutes are totals, reduced below by the larger unit: 51 h 5 min gives 2 days, 51
    // hours and 3065 minutes, hence parts 3 and 5.
    const qint64 hours = ms / (3600 * 1000LL);
    const qint64 minutes = ms / (60 * 1000LL);

    qint64 hourPart = hours - 24 * days;
    if (hourPart < 0)
        hourPart += 24;
    // For -90 minutes the totals are -1 hour and -90 minutes; the parts -1 and -30 wrap to
    // "23:30".
    qint64 minutePart = minutes - 60 * hours;
    if (minutePart < 0)
        minutePart += 60;

    QString text = twoDigits(hourPart) + u':' + twoDigits(minutePart);
    if (withDays && days > 0)
        text.prepend(QString::number(days) + QStringLiteral("d - "));
    return text;
}

} // namespace string_helper
