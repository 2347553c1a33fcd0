#pragma once

#include <chrono>

/// When the ticks of a periodic timer are due: tick k at start + k * interval on the monotonic clock.
/// A late tick never moves the later ones; ticks missed by a stall come due at once, one after another,
/// so a count still ends on time.
class TickSchedule
{
public:
    void start(std::chrono::nanoseconds now, std::chrono::milliseconds interval);
    std::chrono::nanoseconds nextDue() const { return m_start + m_next * m_interval; }
    bool isDue(std::chrono::nanoseconds now) const { return now >= nextDue(); }
    /// The due tick has been delivered; the following one becomes due.
    void advance() { ++m_next; }

private:
    std::chrono::nanoseconds m_start {};
    std::chrono::nanoseconds m_interval {};
    long long m_next = 1;
};
