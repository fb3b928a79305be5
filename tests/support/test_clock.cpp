/*
 * Runs coroutine waits on a count of milliseconds that moves only through advance() and setNow().
 * delay() parks its caller in a map ordered by due time, and advance() takes the callers out one
 * by one and resumes them.
 */
#include "support/test_clock.h"

struct TestClock::Wait {
    TestClock *clock;
    qint64 due;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> caller) { clock->m_waits.emplace(std::pair{due, clock->m_sequence++}, caller); }
    void await_resume() const noexcept {}
};

TestClock::TestClock(QDateTime start)
{
    if (!start.isValid())
        start = QDateTime(QDate(2025, 3, 13), QTime(12, 0));
    m_nowMs = start.toMSecsSinceEpoch();
    app_clock::install(this);
}

TestClock::~TestClock()
{
    if (&app_clock::current() == this)
        app_clock::install(nullptr);
}

QDateTime TestClock::now() const { return QDateTime::fromMSecsSinceEpoch(m_nowMs); }

QCoro::Task<> TestClock::delay(std::chrono::milliseconds wait)
{
    const qint64 due = m_nowMs + std::max<qint64>(0, wait.count());
    co_await Wait{this, due};
}

void TestClock::advance(std::chrono::milliseconds step)
{
    const qint64 target = m_nowMs + std::max<qint64>(0, step.count());
    while (!m_waits.empty() && m_waits.begin()->first.first <= target) {
        const auto next = m_waits.begin();
        // setNow() may have put the time past this due time already; the maximum keeps the clock
        // from stepping back.
        m_nowMs = std::max(m_nowMs, next->first.first);
        const std::coroutine_handle<> caller = next->second;
        // Erased before the resume, because the resumed code may ask for a new wait and so change
        // the map.
        m_waits.erase(next);
        caller.resume();
    }
    m_nowMs = target;
}

void TestClock::setNow(const QDateTime &now) { m_nowMs = now.toMSecsSinceEpoch(); }

qint64 TestClock::nextWaitIn() const { return m_waits.empty() ? -1 : m_waits.begin()->first.first - m_nowMs; }
