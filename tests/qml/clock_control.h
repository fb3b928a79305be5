#pragma once
// QML tests move the stores' clock through this (`ClockControl.useTestClock()`, then
// `ClockControl.advance(200)`): the stores' waits and the notices' times stand still until then.
// `useSystemClock()` (also at the end of the run) puts the wall clock back.
#include "support/test_clock.h"

#include <QObject>

#include <memory>

class ClockControl : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    Q_INVOKABLE void useTestClock() { m_clock = std::make_unique<TestClock>(); }
    Q_INVOKABLE void useSystemClock() { m_clock.reset(); }
    // Moves the test clock on by `milliseconds`, resuming the waits that fall due.
    Q_INVOKABLE void advance(int milliseconds);

private:
    std::unique_ptr<TestClock> m_clock;
};
