/*
 * Drives a single-shot precise QTimer from a TickSchedule. Enabling the timer or changing its
 * interval restarts the schedule from now. Each shot either re-arms for a deadline not yet
 * reached, or advances the schedule and emits timeout().
 */
#include "precisetimer.h"

#include <algorithm>

using namespace std::chrono;

PreciseTimer::PreciseTimer(const MonotonicClock& clock, int milliseconds)
    : m_clock(clock)
    , m_interval(std::max(1, milliseconds))
{
    m_shot.setSingleShot(true);
    m_shot.setTimerType(Qt::PreciseTimer);
    connect(&m_shot, &QTimer::timeout, this, &PreciseTimer::onShot);
}

void PreciseTimer::setEnabled(bool enabled)
{
    // Setting the same state again neither restarts the schedule nor emits enabledChanged.
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    if (enabled)
        restart();
    else
        m_shot.stop();
    emit enabledChanged(enabled);
}

void PreciseTimer::setInterval(int milliseconds)
{
    m_interval = std::max(1, milliseconds);
    if (m_enabled)
        restart();
}

void PreciseTimer::restart()
{
    m_schedule.start(m_clock.now(), milliseconds(m_interval));
    arm();
}

void PreciseTimer::arm()
{
    const auto wait = m_schedule.nextDue() - m_clock.now();
    // Round up: a shot that comes a fraction early would only be re-armed.
    m_shot.start(static_cast<int>(std::max<long long>(0, ceil<milliseconds>(wait).count())));
}

void PreciseTimer::onShot()
{
    // A shot already queued when the timer was disabled is ignored.
    if (!m_enabled)
        return;
    if (!m_schedule.isDue(m_clock.now())) {
        arm();
        return;
    }
    m_schedule.advance();
    // The timer is re-armed before emitting, so a handler that disables or restarts it overrides
    // the new shot rather than being overridden by it.
    arm();
    emit timeout();
}
