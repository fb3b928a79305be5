#pragma once
// Dates and durations as screens show them.
#include <QDateTime>
#include <QString>

namespace string_helper {

// Reads an ISO 8601 date-time ("2025-03-05T14:07:00Z", "...+02:00", or without a zone, taken as
// local time; fractions of a second allowed) and writes it in local time with `languageCode` as
// locale, by kind:
//     "dayMonthTime"      5/3 14:07
//     "dayNameMonthTime"  Wednesday 5/3 14:07
//     "fullDate"          5/03/2025 14:07
//     "dayOnly"           5/03/2025
//     anything else       14:07
// "" for a text that is not a date-time.
QString formatDate(const QString &dateText, const QString &kind, const QString &languageCode);

// The time from `earlier` to `later` as "HH:mm" (hours 00-23, the whole days dropped); with
// `withDays` and at least one whole day, "2d - 03:05". A negative hour or minute part gets 24 or
// 60 added.
QString getTimeDifference(const QDateTime &later, const QDateTime &earlier, bool withDays);

} // namespace string_helper
