/*
 * Moves the tests' clock; without a test clock, advancing does nothing.
 */
#include "clock_control.h"

#include <chrono>

void ClockControl::advance(int milliseconds)
{
    if (m_clock)
        m_clock->advance(std::chrono::milliseconds(milliseconds));
}
