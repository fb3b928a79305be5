#pragma once
// Our own crash reporting: unhandled exceptions (also those escaping an asynchronous action) and
// fatal signals leave a short report in a folder; the next start posts the reports to the
// build-time crash-report address, if one is set. Reports hold the version, the kind and the
// exception text: no tokens, PINs or customer data.
#include <QCoroTask>
#include <QString>

#include <exception>

namespace crash_reporter {

// Installs the handlers; reports are written under `folder`.
void install(const QString &folder);

// Records an exception that no part of the client handled; the client keeps running.
void reportException(std::exception_ptr exception, const char *where);

// Posts every pending report to `url` and removes the ones the server accepted. An empty
// address uploads nothing and keeps the reports.
QCoro::Task<> uploadPending(QString url);

// The folder in use (empty before install).
QString folder();

} // namespace crash_reporter
