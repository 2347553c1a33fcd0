/*
 * Resets the schedule so that the first tick falls one interval after now.
 */
#include "tickschedule.h"

void TickSchedule::start(std::chrono::nanoseconds now, std::chrono::milliseconds interval)
{
    m_start = now;
    m_interval = interval;
    m_next = 1;
}
