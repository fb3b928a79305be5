#pragma once
// One HTTP request as the dispatcher sees it, independent of the HTTP server that received it.
#include <QByteArray>
#include <QString>
#include <QStringList>

struct ApiRequest {
    QByteArray method;      // upper case
    QString path;           // as sent, percent-encoded, without the leading "/"
    QStringList segments;   // the path's segments, decoded; empty segments ("a//b") dropped
    QString query;          // without "?"
    QByteArray authorization;
    QByteArray body;

    // The value of `name` in the query, or a null QString.
    QString queryValue(const QString &name) const;
};

namespace api_request {

// Splits an encoded path into decoded segments, so that "%2F" inside an id stays part of it.
QStringList segmentsOf(const QString &encodedPath);

} // namespace api_request
