#pragma once

#include "platform/clock.h"
#include "platform/tickschedule.h"
#include "platform/timer.h"

#include <QTimer>

/// Timer whose ticks follow a TickSchedule: a precise single-shot QTimer re-armed against each deadline,
/// so neither Qt's coarse-timer slack nor the handlers' run time add up over a long count.
class PreciseTimer final : public Timer
{
    Q_OBJECT

public:
    PreciseTimer(const MonotonicClock& clock, int milliseconds);

    void setEnabled(bool enabled) override;
    bool isEnabled() const override { return m_enabled; }
    void setInterval(int milliseconds) override;
    int interval() const override { return m_interval; }

private:
    void restart();
    void arm();
    void onShot();

    const MonotonicClock& m_clock;
    QTimer m_shot;
    TickSchedule m_schedule;
    int m_interval;
    bool m_enabled = false;
};

class PreciseTimerFactory final : public TimerFactory
{
public:
    std::unique_ptr<Timer> createTimer(int milliseconds) override
    {
        return std::make_unique<PreciseTimer>(m_clock, milliseconds);
    }

private:
    SteadyClock m_clock;
};
