/*
 * Decodes a request's query and path: a missing query item gives a null string, and the path is
 * split before decoding, so "a%2Fb/c" yields "a/b" and "c".
 */
#include "api/api_request.h"

#include <QUrl>
#include <QUrlQuery>

QString ApiRequest::queryValue(const QString &name) const
{
    const QUrlQuery parsed(query);
    if (!parsed.hasQueryItem(name))
        return QString();
    return parsed.queryItemValue(name, QUrl::FullyDecoded);
}

namespace api_request {

QStringList segmentsOf(const QString &encodedPath)
{
    QStringList segments;
    for (const QString &raw : encodedPath.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        segments.append(QUrl::fromPercentEncoding(raw.toUtf8()));
    return segments;
}

} // namespace api_request
