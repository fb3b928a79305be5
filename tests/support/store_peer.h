#pragma once
// The stores against the sample back end, as the order screens drive them: a user logged in
// through the app store, a table chosen through the table store, and the requests the back end
// recorded. Store waits run on a TestClock when the test installs one; drive() and settle() move
// it on while they wait for the network.
//
//     StorePeer peer;                                  // a member of the test object
//     void initTestCase() { QVERIFY2(peer.start(), qPrintable(peer.backend.startError())); }
//     void init() { QVERIFY(peer.resetAndLogIn("1111")); }
//     void cleanup() { QVERIFY(peer.settle()); }     // no store action left running
#include "core/helpers/json.h"
#include "support/sample_backend.h"
#include "support/test_clock.h"
#include "support/test_environment.h"

#include <QCoroTask>
#include <QDeadlineTimer>
#include <QString>
#include <QTest>

#include <memory>

// Logs `pin` in at the back end of `baseUrl` through the app store, as the PIN entry does: its
// address, token and login flag, the session not ended. False when the login fails.
bool logInWithPin(const QString &baseUrl, const QString &pin);

// logInWithPin, then the branch data, in dine-in mode.
bool logInThroughAppStore(const QString &baseUrl, const QString &pin);

enum class BranchData { notLoaded, inDineInMode };

// The log-in of the QML test controls: starts `backend` on first use (false, with the reason
// logged, when it does not start), puts it back to its seed and logs `pin` in at it with
// logInWithPin, or logInThroughAppStore when the branch data is wanted.
bool logInAtBackend(std::unique_ptr<SampleBackend> &backend, const QString &pin,
                    BranchData branchData = BranchData::notLoaded);

class StorePeer {
public:
    // Starts the back end; false with the reason in backend.startError().
    bool start();
    // Back to the seed with fresh stores, a fresh route stack and no recorded requests, then
    // `pin` logged in through the app store (token and branch data), on the table plan in
    // dine-in mode.
    bool resetAndLogIn(const QString &pin = QStringLiteral("1111"));
    // Loads the table plan, opens the category of `tableId` and chooses the table as a tap on it
    // does, with the table as the back end holds it now. False when the table is not found.
    bool chooseTable(const QString &tableId);

    // Installs a clock that stands still until drive() or settle() move it (and tests).
    TestClock &useTestClock(const QDateTime &start = {});
    TestClock *clock() const { return m_clock.get(); }

    // Runs `task` to its end, moving the test clock on to each wait while the network answers.
    template <class T>
    T drive(QCoro::Task<T> task)
    {
        QDeadlineTimer deadline(20000);
        while (!task.isReady() && !deadline.hasExpired())
            step();
        return QCoro::waitFor(std::move(task));
    }
    // Waits until no action of any store runs any longer (the reloads an action started without
    // waiting included); false after 20 s.
    bool settle();

    // The bodies of the recorded requests of `method` to `path` ("DineIn/MergeTable", as recorded:
    // no leading "/", the text arguments percent-encoded), in order.
    Json bodiesOf(const char *method, const QString &path);
    // "METHOD Path" of every recorded request, in order.
    QStringList requestLines();
    bool clearRequests() { return backend.clearRequests(); }

    TestEnvironment env;
    SampleBackend backend;

private:
    void step();

    std::unique_ptr<TestClock> m_clock;
};
