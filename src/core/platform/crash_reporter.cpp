/*
 * Leaves a small text report on disk when the program fails and posts the leftover reports later.
 * Two routes write them: ordinary code builds a report with Qt under a fresh name, while the
 * signal handler writes fixed text to a path prepared beforehand. install() must come first, since
 * both routes and the upload do nothing while the folder or path is empty. The flag handlingSignal
 * joins the routes, so that the abort following a terminate report adds no second one.
 */
#include "core/platform/crash_reporter.h"

#include "core/helpers/json.h"
#include "core/helpers/logger.h"
#include "core/network/network_access.h"

#include <QCoroNetworkReply>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUuid>

#include <csignal>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

QString reportFolder;
// Prepared at install, because a signal handler may not allocate.
char signalReportPath[1024] = {};
volatile std::sig_atomic_t handlingSignal = 0;

const char *signalName(int signal)
{
    switch (signal) {
    case SIGSEGV: return "SIGSEGV";
    case SIGABRT: return "SIGABRT";
    case SIGBUS: return "SIGBUS";
    case SIGFPE: return "SIGFPE";
    case SIGILL: return "SIGILL";
    default: return "signal";
    }
}

#ifdef Q_OS_UNIX
// One write() may take only part of the text, so the rest goes out in further rounds; an error or
// a zero count gives up.
void writeAll(int fd, const char *text)
{
    std::size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t written = ::write(fd, text, left);
        if (written <= 0)
            return;
        text += written;
        left -= std::size_t(written);
    }
}
#endif

// Only async-signal-safe calls here.
void writeSignalReport(int signal)
{
#ifdef Q_OS_UNIX
    // The name is fixed, so a newer signal report replaces one not yet uploaded.
    const int fd = ::open(signalReportPath, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0)
        return;
    writeAll(fd, "kind: signal\nversion: " PELLORY_VERSION "\ndetail: ");
    writeAll(fd, signalName(signal));
    writeAll(fd, "\n");
    ::close(fd);
#else
    Q_UNUSED(signal);
#endif
}

void onFatalSignal(int signal)
{
    if (!handlingSignal && signalReportPath[0]) {
        handlingSignal = 1;
        writeSignalReport(signal);
    }
    // With the default action back in place, raising the signal again ends the process by that
    // signal instead of re-entering this handler.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void writeReport(const QString &kind, const QString &detail)
{
    if (reportFolder.isEmpty())
        return;
    QFile file(QDir(reportFolder).filePath(QStringLiteral("crash-%1.txt").arg(QUuid::createUuid().toString(QUuid::WithoutBraces))));
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(QStringLiteral("kind: %1\nversion: %2\ntime: %3\ndetail: %4\n")
                   .arg(kind, QStringLiteral(PELLORY_VERSION), QDateTime::currentDateTimeUtc().toString(Qt::ISODate), detail)
                   .toUtf8());
}

QString describe(std::exception_ptr exception)
{
    // The exception has to be rethrown to get at its text; a null pointer skips that and falls
    // through to the last line.
    try {
        if (exception)
            std::rethrow_exception(exception);
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown exception");
    }
    return QStringLiteral("no exception");
}

void onTerminate()
{
    writeReport(QStringLiteral("terminate"), describe(std::current_exception()));
    // The abort that follows is already reported.
    handlingSignal = 1;
    std::abort();
}

} // namespace

namespace crash_reporter {

void install(const QString &folder)
{
    QDir().mkpath(folder);
    reportFolder = folder;
    const QByteArray path = QDir(folder).filePath(QStringLiteral("crash-signal.txt")).toLocal8Bit();
    // The array starts zeroed and its last byte is left alone, so the path stays terminated at up
    // to 1023 bytes.
    std::strncpy(signalReportPath, path.constData(), sizeof(signalReportPath) - 1);
    std::set_terminate(onTerminate);
    for (int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL})
        std::signal(signal, onFatalSignal);
}

void reportException(std::exception_ptr exception, const char *where)
{
    const QString detail = QString::fromLatin1(where) + QStringLiteral(": ") + describe(exception);
    qCCritical(lcPellory).noquote() << "unhandled exception in" << detail;
    writeReport(QStringLiteral("exception"), detail);
}

QString folder() { return reportFolder; }

// The address is taken by value because the coroutine may outlive the caller's argument once it
// suspends.
QCoro::Task<> uploadPending(QString url)
{
    if (url.isEmpty() || reportFolder.isEmpty())
        co_return;
    const QDir dir(reportFolder);
    // The pattern matches the signal report as well as the uniquely named ones.
    const QStringList reports = dir.entryList({QStringLiteral("crash-*.txt")}, QDir::Files, QDir::Name);
    for (const QString &name : reports) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        Json body = Json::object();
        body["application"] = "Pellory POS";
        body["report"] = QString::fromUtf8(file.readAll().left(16 * 1024)).toStdString();
        file.close();

        QNetworkRequest request{QUrl(url)};
        network_access::applyRequestDefaults(request);
        std::unique_ptr<QNetworkReply> reply(network_access::shared().post(request, json::dump(body)));
        co_await reply.get();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Reports go one at a time, and one that fails stays on disk for a later call.
        if (reply->error() == QNetworkReply::NoError && status >= 200 && status < 300)
            QFile::remove(dir.filePath(name));
    }
}

} // namespace crash_reporter
