/*
 * Runs a one-shot timer as a detached coroutine on app_clock. A wait is not cancelled: restart()
 * and stop() raise m_rounds, and a wait that wakes with an older number ends silently.
 */
#include "core/helpers/clock_timer.h"

#include "core/helpers/async.h"
#include "core/helpers/clock.h"

#include <QPointer>

#include <algorithm>
#include <chrono>

ClockTimer::ClockTimer(QObject *parent) : QObject(parent) {}

void ClockTimer::setInterval(int interval)
{
    if (interval == m_interval)
        return;
    m_interval = interval;
    Q_EMIT intervalChanged();
}

void ClockTimer::restart()
{
    const quint64 round = ++m_rounds;
    setRunning(true);
    startDetached(wait(round, m_interval));
}

void ClockTimer::stop()
{
    ++m_rounds;
    setRunning(false);
}

QCoro::Task<> ClockTimer::wait(quint64 round, int interval)
{
    // The timer may be destroyed during the delay, so self is tested before any member is read.
    QPointer<ClockTimer> self(this);
    co_await app_clock::delay(std::chrono::milliseconds(std::max(0, interval)));
    if (!self || round != m_rounds)
        co_return;
    // Cleared before the signal, so that a handler calling restart() leaves running true.
    setRunning(false);
    Q_EMIT triggered();
}

void ClockTimer::setRunning(bool running)
{
    if (running == m_running)
        return;
    m_running = running;
    Q_EMIT runningChanged();
}
