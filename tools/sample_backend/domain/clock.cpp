/*
 * Writes moments as local-time text and reads such text back, giving an empty string for text that
 * does not parse.
 */
#include "domain/clock.h"

namespace clock_text {

QString format(const QDateTime &moment) { return moment.toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")); }

QString day(const QDateTime &moment) { return moment.toLocalTime().toString(QStringLiteral("yyyy-MM-dd")); }

QString dayOf(const QString &dateTime)
{
    const QDateTime parsed = QDateTime::fromString(dateTime, Qt::ISODate);
    return parsed.isValid() ? day(parsed) : QString();
}

QString normalize(const QString &isoText)
{
    // A zone in the text is converted to local time by format(), and fractions are cut, not
    // rounded: 12:00:00.900 becomes 12:00:00.
    const QDateTime parsed = QDateTime::fromString(isoText, Qt::ISODateWithMs);
    return parsed.isValid() ? format(parsed) : QString();
}

} // namespace clock_text
