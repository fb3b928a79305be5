#pragma once
// A clock that stands still until the test moves it on. While it lives it is the stores' clock;
// waits resume, in the order they fall due, only inside advance().
#include "core/helpers/clock.h"

#include <QDateTime>

#include <chrono>
#include <coroutine>
#include <map>
#include <utility>

class TestClock final : public app_clock::Clock {
public:
    // 13 March 2025, 12:00 local time, unless told otherwise.
    explicit TestClock(QDateTime start = {});
    ~TestClock() override;
    TestClock(const TestClock &) = delete;
    TestClock &operator=(const TestClock &) = delete;

    QDateTime now() const override;
    QCoro::Task<> delay(std::chrono::milliseconds wait) override;

    // Moves time on by `step`, resuming every wait that falls due on the way, earliest first
    // (waits made by resumed code that fall due within `step` resume too).
    void advance(std::chrono::milliseconds step);
    // Sets the wall-clock time without resuming anything (for "now" in texts and records).
    void setNow(const QDateTime &now);

    // Waits not yet due.
    int pendingWaits() const { return static_cast<int>(m_waits.size()); }
    // Milliseconds of the next wait from now, or -1 without one.
    qint64 nextWaitIn() const;

private:
    struct Wait;
    qint64 m_nowMs = 0;
    quint64 m_sequence = 0;
    // (due time, order of asking) -> the suspended caller
    std::map<std::pair<qint64, quint64>, std::coroutine_handle<>> m_waits;
};
