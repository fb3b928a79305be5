#include "core/helpers/clock.h"

#include <QCoroTimer>

namespace app_clock {
namespace {

class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    QCoro::Task<> delay(std::chrono::milliseconds wait) override { return QCoro::sleepFor(wait); }
};

SystemClock &systemClock()
{
    static SystemClock clock;
    return clock;
}

Clock *installed = nullptr;

} // namespace

Clock &current() { return installed ? *installed : systemClock(); }

void install(Clock *clock) { installed = clock; }

} // namespace app_clock
