#pragma once
// Running store actions to their end in a test where the stores' clock is a TestClock: network
// answers come in real time, and each wait of the stores is let pass once nothing else is left.
#include "support/test_clock.h"

#include <QCoroTask>
#include <QTest>

namespace store_driving {

// Spins the event loop, moving `clock` on to the next wait whenever the task stands waiting on it
// alone, until `task` has finished; false when it has not within `seconds` of real time per step.
template <class T>
bool driveToEnd(QCoro::Task<T> &task, TestClock &clock, int seconds = 15)
{
    for (int step = 0; step < 1000 && !task.isReady(); ++step) {
        if (!QTest::qWaitFor([&] { return task.isReady() || clock.pendingWaits() > 0; }, seconds * 1000))
            return false;
        if (!task.isReady())
            clock.advance(std::chrono::milliseconds(clock.nextWaitIn()));
    }
    return task.isReady();
}

// The stores logged in at `baseUrl` as the waiter with `pin`, on the main screen; false when the
// login failed.
bool logIn(const QString &baseUrl, const QString &pin = QStringLiteral("1111"));

// logIn, then the branch's data and the catalogue read as the start path reads them; false when
// the login failed.
bool logInWithCatalogue(const QString &baseUrl, const QString &pin = QStringLiteral("1111"));

// Table `tableId` chosen, as the table plan leaves it; false when it has no open order.
bool selectTable(const QString &tableId);

// Waits until no request of the shared network manager is in flight, so that no action that a
// store started without waiting outlives the store (tests replace the stores between cases).
bool quiesceNetwork();

} // namespace store_driving
