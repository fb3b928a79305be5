#pragma once
// The one clock of the stores: every wait they make and every "now" they read goes through here,
// so that a test can move time on instead of sleeping. The system clock serves unless a test
// installs its own.
#include <QCoroTask>
#include <QDateTime>

#include <chrono>

namespace app_clock {

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    // Completes once `wait` has passed on this clock; a wait of 0 still lets the caller's caller
    // run first.
    virtual QCoro::Task<> delay(std::chrono::milliseconds wait) = 0;
};

// The clock in force: the system clock, or the one a test installed.
Clock &current();
// Installs `clock` (not owned) in place of the system clock; nullptr puts the system clock back.
void install(Clock *clock);

inline QDateTime now() { return current().now(); }
inline QCoro::Task<> delay(std::chrono::milliseconds wait) { return current().delay(wait); }

} // namespace app_clock
