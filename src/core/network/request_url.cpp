#include "core/network/request_url.h"

#include <QStringList>

namespace {

QString collapseSlashes(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'/' && out.endsWith(u'/'))
            continue;
        out.append(c);
    }
    return out;
}

// RFC 3986 remove_dot_segments on a path that starts with "/" (literal segments only: an encoded
// "%2E%2E" is not a dot segment here).
QString removeDotSegments(const QString &path)
{
    const QStringList segments = path.split(u'/');
    QStringList out;
    for (qsizetype i = 1; i < segments.size(); ++i) {
        const QString &segment = segments[i];
        const bool last = i == segments.size() - 1;
        if (segment == u'.') {
            if (last)
                out.append(QString());
        } else if (segment == QLatin1String("..")) {
            if (!out.isEmpty())
                out.removeLast();
            if (last)
                out.append(QString());
        } else {
            out.append(segment);
        }
    }
    return u'/' + out.join(u'/');
}

} // namespace

QString requestUrlText(const QString &base, const QString &path, std::optional<int> langId)
{
    QString text = base + u'/' + path;
    if (langId)
        text += QStringLiteral("?lng=") + QString::number(*langId);

    const qsizetype schemeEnd = text.indexOf(QLatin1String(":/"));
    if (schemeEnd < 0 || text.indexOf(QLatin1String(":/"), schemeEnd + 1) >= 0)
        return text;

    // Past "scheme:/": "/host[:port]/path[?query]".
    QString rest = collapseSlashes(text.mid(schemeEnd + 2));
    const qsizetype queryStart = rest.indexOf(u'?');
    QString query = queryStart >= 0 ? rest.mid(queryStart) : QString();
    if (queryStart >= 0)
        rest.truncate(queryStart);
    const qsizetype pathStart = rest.indexOf(u'/', 1);
    if (pathStart > 0)
        rest = rest.left(pathStart) + removeDotSegments(rest.mid(pathStart));
    return text.left(schemeEnd + 2) + rest + query;
}

std::optional<QUrl> requestUrl(const QString &base, const QString &path, std::optional<int> langId)
{
    const QUrl url(requestUrlText(base, path, langId), QUrl::TolerantMode);
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return std::nullopt;
    // QUrl decodes "%2E" back to "."; a segment that is now a dot segment came from an encoded
    // argument and would let the argument climb out of its place in the path.
    const QStringList segments = url.path(QUrl::FullyEncoded).split(u'/');
    for (const auto &segment : segments) {
        if (segment == u'.' || segment == QLatin1String(".."))
            return std::nullopt;
    }
    return url;
}
