#include "core/helpers/clock.h"

#include <QCoroTimer>

namespace app_clock {
namespace {

class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    QCoro::Task<> delay(std::chrono::milliseconds wait) override
    {
        // A precise timer: a coarse one may end up to 5 % early, and these waits pace what the
        // user sees and measure the time limit of a card payment.
        QTimer timer;
        timer.setTimerType(Qt::PreciseTimer);
        timer.setSingleShot(true);
        timer.start(wait);
        co_await timer;
    }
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
