#pragma once
class QByteArray;
class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

namespace network_access {

// The one QNetworkAccessManager of the run, made on first use on the UI thread.
QNetworkAccessManager &shared();

// Options every back-end request carries: JSON content, same-origin redirects only (a token must
// never be forwarded to another host), a 60 s transfer time-out, and the demo back end's
// certificate for requests to the demo address. Set the request's URL first.
void applyRequestDefaults(QNetworkRequest &request);

// Sends `body` with `verb` (upper case) over the shared manager. GET goes out as a plain GET:
// a custom-verb GET breaks Qt's redirect handling.
QNetworkReply *send(const QNetworkRequest &request, const QByteArray &verb, const QByteArray &body);

// 60 s; tests shorten it to see a silent back end time out.
int transferTimeoutMs();
void setTransferTimeoutMs(int milliseconds);

} // namespace network_access
