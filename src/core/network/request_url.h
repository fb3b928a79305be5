#pragma once
#include <QString>
#include <QUrl>

#include <optional>

// The address of one back-end call: `base` + "/" + `path`, then "?lng=" and the id when a language
// is asked for. Doubled slashes after the scheme are collapsed and dot segments of the path are
// removed. Arguments inside `path` are percent-encoded segments (encodePathSegment), which neither
// step touches.
QString requestUrlText(const QString &base, const QString &path, std::optional<int> langId);

// The same as a URL to send; nullopt when the text is not an absolute http(s) address, or when an
// encoded argument would still reach the back end as a "." or ".." segment.
std::optional<QUrl> requestUrl(const QString &base, const QString &path, std::optional<int> langId);
