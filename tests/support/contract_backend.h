#pragma once
// The sample back end as the peer of the client's own services: one process per test executable,
// put back to its seed and logged in again through AppService.login before every case, so that
// cases neither see each other's changes nor share a session.
//
//     ContractBackend peer;                                   // a member of the test object
//     void initTestCase() { QVERIFY2(peer.start(), qPrintable(peer.backend.startError())); }
//     void init() { QVERIFY(peer.resetAndLogIn()); }
//
// A service's contract is a table of rows, one per method, each calling the real service and
// checking the records that came back:
//
//     std::vector<ContractCase> cases() { return {{"getPosDevices", [] { ... QVERIFY(...); }}}; }
//     void paymentService_data() { addContractRows(cases()); }
//     void paymentService() { runContractRow(peer, cases()); }
#include "support/sample_backend.h"
#include "support/test_environment.h"

#include <QCoroTask>
#include <QString>

#include <functional>
#include <vector>

class ContractBackend {
public:
    // Starts the back end and points the session at it; false with the reason in
    // backend.startError().
    bool start();
    // Back to the seed, the failure reports emptied, then logged in with `pin`.
    bool resetAndLogIn(const QString &pin = QStringLiteral("1111"));
    // A PIN login through AppService; its token becomes the session's login token. "" when
    // refused, and the session then has no token.
    QString logIn(const QString &pin);

    TestEnvironment env;
    SampleBackend backend;
};

// One row of a service's contract: calls the service and checks the answer with QVERIFY and
// QCOMPARE (a failed check returns from `check`).
struct ContractCase {
    const char *name;
    std::function<void()> check;
};

// One data row per case, named after it.
void addContractRows(const std::vector<ContractCase> &cases);
// Runs the current row's case; a row that passed must also have left no failed request behind.
void runContractRow(ContractBackend &peer, const std::vector<ContractCase> &cases);

// Runs one service call to its end.
template <class T>
T await(QCoro::Task<T> task)
{
    return QCoro::waitFor(std::move(task));
}
