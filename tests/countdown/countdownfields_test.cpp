/*
 * Ticks CountdownFields, the hour, minute and second text fields behind the clock, through its
 * decrement to see when and how often it reports an end. The Count helper owns the fields and
 * counts each end callback. It also pairs each decrement with the clock text shown before it, as a
 * timer tick does.
 */
#include "countdown/clocktext.h"
#include "countdown/countdownfields.h"

#include <gtest/gtest.h>

namespace {

struct Count
{
    int ends = 0;
    bool running = true;
    // The end callback stops ticksToEnd's loop and counts the ends.
    CountdownFields fields {[this] {
        running = false;
        ++ends;
    }};

    Count(int hours, int minutes, int seconds)
    {
        fields.setOre(QString::number(hours));
        fields.setMinuti(QString::number(minutes));
        fields.setSecondi(QString::number(seconds));
    }

    /// One tick: the clock as shown, then the decrement.
    QString tick()
    {
        const QString shown = ClockText::clock(fields.ore(), fields.minuti(), fields.secondi());
        fields.decrementSeconds();
        return shown;
    }

    int ticksToEnd()
    {
        int ticks = 0;
        // Runs until the end callback clears running; a count that never ends keeps this loop
        // going.
        while (running) {
            tick();
            ++ticks;
        }
        return ticks;
    }
};

} // namespace

TEST(CountdownFields, EndsOnceAtTheTickThatShowsZero)
{
    struct Case
    {
        int h, m, s;
    };
    for (const Case c :
        {Case {0, 0, 0}, Case {0, 0, 3}, Case {0, 1, 0}, Case {1, 0, 0}, Case {10, 0, 0}, Case {99, 59, 59}}) {
        Count count(c.h, c.m, c.s);
        // Every tick that shows a value takes one second off, and the tick showing zero takes it
        // to -1 and ends. For example 0:0:3 shows 3, 2, 1 and 0, which is four ticks.
        EXPECT_EQ(count.ticksToEnd(), c.h * 3600 + c.m * 60 + c.s + 1) << c.h << ":" << c.m << ":" << c.s;
        EXPECT_EQ(count.ends, 1);
        EXPECT_EQ(count.fields.ore(), QStringLiteral("0"));
        EXPECT_EQ(count.fields.minuti(), QStringLiteral("0"));
        EXPECT_EQ(count.fields.secondi(), QStringLiteral("-1"));
    }
}

TEST(CountdownFields, BorrowsFromMinutesThenHours)
{
    Count hour(1, 0, 0);
    EXPECT_EQ(hour.tick(), QStringLiteral("01:00:00"));
    EXPECT_EQ(hour.fields.ore(), QStringLiteral("0"));
    EXPECT_EQ(hour.fields.minuti(), QStringLiteral("59"));
    EXPECT_EQ(hour.fields.secondi(), QStringLiteral("59"));
    EXPECT_EQ(hour.tick(), QStringLiteral("00:59:59"));

    Count minute(0, 1, 0);
    EXPECT_EQ(minute.tick(), QStringLiteral("00:01:00"));
    EXPECT_EQ(minute.fields.minuti(), QStringLiteral("0"));
    EXPECT_EQ(minute.fields.secondi(), QStringLiteral("59"));
}

TEST(CountdownFields, TickingOnAfterTheEndEndsAgain)
{
    Count count(0, 0, 0);
    count.ticksToEnd();
    count.running = true;
    // Past the end the seconds keep falling. The clock text puts -1 in the seconds field as it
    // stands, and the next decrement, to -2, ends again.
    EXPECT_EQ(count.tick(), QStringLiteral("00:00:0-1"));
    EXPECT_EQ(count.fields.secondi(), QStringLiteral("-2"));
    EXPECT_EQ(count.ends, 2);
}

TEST(CountdownFields, HoursWithALeadingZeroNeverEnd)
{
    Count count(0, 0, 0);
    // With the hours text 00 instead of 0, the decrement from zero seconds reports no end.
    count.fields.setOre(QStringLiteral("00"));
    count.fields.setSecondi(QStringLiteral("0"));
    count.tick();
    EXPECT_EQ(count.ends, 0);
}

TEST(CountdownFields, SecondsThatAreNoNumberStayAsTheyAre)
{
    CountdownFields fields {[] {}};
    // The seconds text of new fields is empty, and the decrement leaves it empty.
    fields.decrementSeconds();
    EXPECT_EQ(fields.secondi(), QString());
}
