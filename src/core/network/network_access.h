#pragma once
class QByteArray;
class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

namespace network_access {

// The one QNetworkAccessManager of the run, made on first use on the UI thread.
QNetworkAccessManager &shared();

// How long a call may go without any byte moving before it is given up as timed out.
enum class TransferLimit {
    ordinary,          // every call a waiter waits on (PELLORY_REQUEST_TIMEOUT_MS, 15 s)
    terminalFollowUp,  // a card terminal's status, cancel and manual confirmation, which the back
                       // end may hold while it asks the terminal (PELLORY_TERMINAL_REQUEST_TIMEOUT_MS)
};

// Options every back-end request carries: JSON content, same-origin redirects only (a token must
// never be forwarded to another host), the transfer time-out of `limit`, and the demo back end's
// certificate for requests to the demo address. Set the request's URL first.
void applyRequestDefaults(QNetworkRequest &request, TransferLimit limit = TransferLimit::ordinary);

// Sends `body` with `verb` (upper case) over the shared manager. GET goes out as a plain GET:
// a custom-verb GET breaks Qt's redirect handling.
QNetworkReply *send(const QNetworkRequest &request, const QByteArray &verb, const QByteArray &body);

// The build's time-outs unless a test shortens them to see a silent back end time out.
int transferTimeoutMs(TransferLimit limit = TransferLimit::ordinary);
void setTransferTimeoutMs(int milliseconds);
void setTerminalTimeoutMs(int milliseconds);
// Both back to the build's values.
void resetTransferTimeouts();

} // namespace network_access
