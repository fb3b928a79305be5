#pragma once
// The sample back end as a test peer: started as a child process on free loopback ports with test
// control on, and stopped with the test (the kernel also ends it if the test dies). Test control
// calls (reset, recorded requests, forced answers, terminal scripts) go through a client of their
// own, so they leave the request function's recorded requests and context alone.
#include "core/helpers/json.h"

#include <QProcess>
#include <QString>
#include <QStringList>

#include <optional>

class SampleBackend {
public:
    SampleBackend() = default;
    ~SampleBackend();
    SampleBackend(const SampleBackend &) = delete;
    SampleBackend &operator=(const SampleBackend &) = delete;

    // Starts pellory-sample-backend with --port 0 --tls-port 0 (--test-control unless told not to)
    // and `extraArguments`; false (with the reason in startError()) when it does not report itself
    // ready in 15 s.
    bool start(const QStringList &extraArguments = {}, bool testControl = true);
    // For a peer shared by a whole test run: starts the back end unless this peer already runs it;
    // false, with the reason logged, when it does not start (a later call tries again).
    bool startOnce();
    void stop();

    QString baseUrl() const { return m_baseUrl; }        // http://127.0.0.1:<port>
    QString tlsBaseUrl() const { return m_tlsBaseUrl; }  // https://localhost:<port>
    QString startError() const { return m_startError; }
    qint64 processId() const { return m_process.processId(); }
    // The certificate authority the client trusts for the demo address, beside the executable.
    static QString demoAuthorityFile();

    // Test control; each returns the answer's JSON, nullopt when the call failed.
    std::optional<Json> control(const QByteArray &method, const QString &path, const std::optional<Json> &body = {});
    bool reset();
    // Recorded requests: [{"Method", "Path", "Query", "Authorization" ("Bearer ***"), "UserId" (whose
    // token it was), "Body" (secrets masked)}].
    Json requests();
    bool clearRequests();
    // Forgets every login and one-call permission, the restaurant kept: every later call with an
    // earlier token answers 401, as after a restart of a back end that keeps its data.
    bool dropSessions();
    // The payments the back end accepted since its seed, one entry per charge:
    // [{"PaymentId", "OrderId", "TableId", "ReceiptId", "Kind", "PaymentTypeId", "Amount", "TipAmount",
    //   "Tendered", "Units", "UserId", "TransactionId", "AcceptedBy", "DTStamp"}].
    Json payments();
    // {"Tables", "Orders", "Receipts", "Payments"} as the back end holds them; with `tableId`, only
    // what concerns that table.
    Json state(const QString &tableId = {});
    // {"Path", "Method", "Status", "Body", "RawBody" (any text), "EmptyBody", "DelayMs", "Silence",
    //  "Drop" (closed without an answer), "Times"}
    bool force(const Json &rule);
    // Forgets every forced answer not yet given: the back end answers as itself again.
    bool clearForced();
    // {"TerminalId", "Statuses": [...], "Available"}
    bool scriptTerminal(const Json &script);

    static QString executable();

private:
    QProcess m_process;
    QString m_baseUrl;
    QString m_tlsBaseUrl;
    QString m_startError;
    bool m_running = false;
};
