/*
 * Checks the replaceable clock behind app_clock: while a TestClock exists, now() and delay()
 * follow its time, and once it is destroyed the system clock is back. A detached coroutine runs up
 * to its first delay and resumes inside advance(), so the results can be compared straight
 * afterwards without an event loop. The last test installs no TestClock and therefore waits in
 * real time.
 */
#include "core/helpers/clock.h"
#include "core/helpers/async.h"
#include "support/test_clock.h"

#include <QElapsedTimer>
#include <QTest>

#include <chrono>

using namespace std::chrono_literals;

class TestClockSeam : public QObject {
    Q_OBJECT

private slots:
    void waitsResumeInDueOrderOnlyWhenTimeMovesOn()
    {
        TestClock clock;
        QStringList order;
        // The captured reference lives in the lambda object, so waiter must outlive the suspended
        // coroutines; the parameters are taken by value and kept in each coroutine's own frame.
        auto waiter = [&order](std::chrono::milliseconds wait, QString name) -> QCoro::Task<> {
            co_await app_clock::delay(wait);
            order.append(name);
        };
        startDetached(waiter(100ms, QStringLiteral("100")));
        startDetached(waiter(50ms, QStringLiteral("50")));
        startDetached(waiter(0ms, QStringLiteral("0")));
        startDetached(waiter(50ms, QStringLiteral("50 again")));
        QCOMPARE(clock.pendingWaits(), 4);
        // Even a wait of 0 ms suspends until the clock is advanced.
        QVERIFY(order.isEmpty());
        QCOMPARE(clock.nextWaitIn(), 0);

        clock.advance(0ms);
        QCOMPARE(order, QStringList{QStringLiteral("0")});
        // At 99 ms both 50 ms waits are due and resume in the order they were started; the 100 ms
        // wait has 1 ms left.
        clock.advance(99ms);
        QCOMPARE(order, (QStringList{QStringLiteral("0"), QStringLiteral("50"), QStringLiteral("50 again")}));
        QCOMPARE(clock.nextWaitIn(), 1);
        clock.advance(1ms);
        QCOMPARE(order.size(), 4);
        QCOMPARE(clock.pendingWaits(), 0);
        // -1 means that nothing is waiting.
        QCOMPARE(clock.nextWaitIn(), -1);
    }

    void aChainOfWaitsWithinOneStepRunsToItsEnd()
    {
        TestClock clock;
        QList<qint64> seenAt;
        const qint64 start = clock.now().toMSecsSinceEpoch();
        auto poll = [&]() -> QCoro::Task<> {
            for (int i = 0; i < 3; ++i) {
                co_await app_clock::delay(1s);
                seenAt.append(app_clock::now().toMSecsSinceEpoch() - start);
            }
        };
        startDetached(poll());
        // Each new delay starts while advance() is still running, so the clock has to stop at
        // every due time: the loop sees 1000 and 2000, not 2500 twice. The third wait is due at
        // 3000, which the next 500 ms reach.
        clock.advance(2500ms);
        QCOMPARE(seenAt, (QList<qint64>{1000, 2000}));
        clock.advance(500ms);
        QCOMPARE(seenAt, (QList<qint64>{1000, 2000, 3000}));
    }

    void nowFollowsTheInstalledClockAndTheSystemClockAfterIt()
    {
        {
            TestClock clock(QDateTime(QDate(2025, 3, 13), QTime(23, 59)));
            QCOMPARE(app_clock::now(), QDateTime(QDate(2025, 3, 13), QTime(23, 59)));
            clock.advance(2min);
            QCOMPARE(app_clock::now(), QDateTime(QDate(2025, 3, 14), QTime(0, 1)));
        }
        QVERIFY(qAbs(app_clock::now().msecsTo(QDateTime::currentDateTime())) < 5000);
    }

    void theSystemClockWaitsForReal()
    {
        bool done = false;
        QElapsedTimer elapsed;
        elapsed.start();
        // The lambda captures nothing because the temporary is gone after this statement while its
        // coroutine is still suspended; the flag is passed as a parameter instead.
        startDetached([](bool &flag) -> QCoro::Task<> {
            co_await app_clock::delay(30ms);
            flag = true;
        }(done));
        // The wait can't have ended yet, as the event loop first runs in QTRY_VERIFY.
        QVERIFY(!done);
        QTRY_VERIFY(done);
        // Its timer is precise: it never ends early.
        QVERIFY2(elapsed.elapsed() >= 30, qPrintable(QString::number(elapsed.elapsed())));
    }
};

QTEST_GUILESS_MAIN(TestClockSeam)
#include "tst_clock.moc"
