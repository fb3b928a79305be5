#include "core/helpers/minute_clock.h"

#include "core/helpers/clock.h"

#include <QJSEngine>

#include <algorithm>

namespace {

constexpr qint64 minuteMs = 60'000;
// The longest time between two looks at the application clock.
constexpr qint64 longestLookMs = 1'000;

} // namespace

MinuteClock &MinuteClock::instance()
{
    // Made once the application runs and kept to its end (its timer must not outlive the
    // application's thread data in a static destructor).
    static MinuteClock *clock = new MinuteClock;
    return *clock;
}

MinuteClock *MinuteClock::create(QQmlEngine *, QJSEngine *)
{
    MinuteClock *clock = &instance();
    QJSEngine::setObjectOwnership(clock, QJSEngine::CppOwnership);
    return clock;
}

QDateTime MinuteClock::minuteOf(const QDateTime &time)
{
    QDateTime minute = time;
    minute.setTime(QTime(time.time().hour(), time.time().minute()));
    return minute;
}

MinuteClock::MinuteClock()
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &MinuteClock::look);
    m_minute = minuteOf(app_clock::now());
    look();
}

void MinuteClock::look()
{
    const QDateTime now = app_clock::now();
    const QDateTime minute = minuteOf(now);
    if (minute != m_minute) {
        m_minute = minute;
        Q_EMIT minuteChanged();
    }
    const qint64 toNextMinute = minuteMs - (minute.msecsTo(now) % minuteMs);
    m_timer.start(int(std::clamp<qint64>(toNextMinute + 5, 5, longestLookMs)));
}
