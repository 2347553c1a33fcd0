/*
 * Tests TickSchedule by letting the Ticks helper deliver each tick at its due time plus some
 * lateness, then checking where the next tick falls. The schedule is started at Start with a
 * one-second Interval. The expectations show that due times stay on the Start + k·Interval grid
 * however late a tick arrives. They also show that ticks missed during a stall come due one at a
 * time, and that start() replaces the old grid.
 */
#include "platform/tickschedule.h"

#include <gtest/gtest.h>

using namespace std::chrono;

namespace {

constexpr nanoseconds Start = seconds(5000);
constexpr milliseconds Interval(1000);

/// Delivers ticks the way a timer does: when due, plus the lateness the machine adds to that tick.
struct Ticks
{
    TickSchedule schedule;

    Ticks() { schedule.start(Start, Interval); }

    // Arrives at nextDue() plus the given lateness, checks the schedule counts that moment as due,
    // then advances; returns the arrival time.
    nanoseconds deliver(nanoseconds lateness)
    {
        const nanoseconds at = schedule.nextDue() + lateness;
        EXPECT_TRUE(schedule.isDue(at));
        schedule.advance();
        return at;
    }
};

} // namespace

TEST(TickSchedule, HourOfLateTicksDoesNotDrift)
{
    Ticks run;
    // 3600 ticks at one per second is an hour, and every due time must still be exactly Start + k
    // seconds.
    for (long long k = 1; k <= 3600; ++k) {
        ASSERT_EQ(run.schedule.nextDue(), Start + k * Interval) << "tick " << k;
        // Lateness ranges from 3.0 to 3.6 ms; for example, k = 10 gives 10 % 7 = 3, so 3 ms + 300
        // µs.
        run.deliver(milliseconds(3) + microseconds(k % 7 * 100));
    }
    EXPECT_EQ(run.schedule.nextDue(), Start + 3601 * Interval);
}

TEST(TickSchedule, OneVeryLateTickLeavesTheFollowingOnSchedule)
{
    Ticks run;
    for (int k = 1; k <= 4; ++k)
        run.deliver(nanoseconds(0));
    // Tick 5 arrives 700 ms late, yet ticks 6 to 10 are still expected exactly on the grid.
    run.deliver(milliseconds(700));
    for (long long k = 6; k <= 10; ++k) {
        EXPECT_EQ(run.schedule.nextDue(), Start + k * Interval);
        run.deliver(nanoseconds(0));
    }
}

TEST(TickSchedule, TicksMissedByAStallComeDueAtOnceOneByOne)
{
    Ticks run;
    // At 3.5 s after Start, the ticks due at 1, 2 and 3 s are due and the one at 4 s is not, so
    // the loop advances three times.
    const nanoseconds wake = Start + milliseconds(3500);
    int delivered = 0;
    while (run.schedule.isDue(wake)) {
        run.schedule.advance();
        ++delivered;
    }
    EXPECT_EQ(delivered, 3);
    EXPECT_EQ(run.schedule.nextDue(), Start + 4 * Interval);
}

TEST(TickSchedule, NotDueBeforeItsTime)
{
    Ticks run;
    // The first tick is due exactly one Interval after Start; 1 ms earlier it is not due.
    EXPECT_FALSE(run.schedule.isDue(Start + milliseconds(999)));
    EXPECT_TRUE(run.schedule.isDue(Start + milliseconds(1000)));
}

TEST(TickSchedule, RestartingBeginsANewSchedule)
{
    Ticks run;
    run.deliver(milliseconds(400));
    // A restart 1.4 s after Start puts the next tick one Interval later, at 2.4 s, off the old
    // whole-second grid.
    run.schedule.start(Start + milliseconds(1400), Interval);
    EXPECT_EQ(run.schedule.nextDue(), Start + milliseconds(2400));
}
