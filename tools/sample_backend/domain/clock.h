#pragma once
// Date-times travel as local time without a zone, "yyyy-MM-ddTHH:mm:ss", like the client writes them.
#include <QDateTime>
#include <QString>

namespace clock_text {

QString format(const QDateTime &moment);
QString day(const QDateTime &moment);
// The day ("yyyy-MM-dd") of a date-time text of ours; "" when it does not parse.
QString dayOf(const QString &dateTime);
// A client's ISO 8601 text (fractions and a zone allowed) in our form; "" when it does not parse.
QString normalize(const QString &isoText);

} // namespace clock_text
