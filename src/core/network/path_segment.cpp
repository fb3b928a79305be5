#include "core/network/path_segment.h"

#include <QByteArray>

QString encodePathSegment(const QString &text)
{
    if (text == QLatin1String("."))
        return QStringLiteral("%2E");
    if (text == QLatin1String(".."))
        return QStringLiteral("%2E%2E");
    // Unreserved characters stay as they are; everything else, "/" and "%" included, is encoded.
    return QString::fromLatin1(text.toUtf8().toPercentEncoding());
}
