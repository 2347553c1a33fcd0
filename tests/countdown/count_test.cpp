/*
 * Tests a Count on its own, with a ManualTimer tick driven by hand through tick, and QSignalSpy
 * recording its signals. It covers running down across borrows, refusing a start with no duration,
 * pause and resume, and added time with its bounds. It also covers waiting on a program while
 * counting up, cancelling, and hold and release.
 */
#include "countdown/clocktext.h"
#include "countdown/count.h"
#include "fakes/fakes.h"
#include "fakes/testprogram.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString clockOf(long long seconds)
{
    // Splits seconds into the three fields ClockText::clock expects; for example, 160 gives 0, 2
    // and 40, which shows as "00:02:40".
    return ClockText::clock(
        QString::number(seconds / 3600), QString::number(seconds / 60 % 60), QString::number(seconds % 60));
}

/// A count on its own, with a tick that fires only when the test says: no window, no program.
class CountTest : public ::testing::Test
{
protected:
    CountTest()
        : count(std::make_unique<ManualTimer>(1000), SettingsRecord())
    { }

    static SettingsRecord lasting(const QString& hours, const QString& minutes, const QString& seconds)
    {
        SettingsRecord values;
        values.hours = hours;
        values.minutes = minutes;
        values.seconds = seconds;
        return values;
    }
    // The loops treat false as the count having stopped ticking.
    bool tick() { return TestProgram::fire(count.tick()); }
    /// The clock each tick shows, until the count stops ticking.
    QStringList shownUntilStopped()
    {
        QStringList shown;
        // Connected only for this call, so ticks outside it are not collected.
        const auto connection = QObject::connect(&count, &Count::ticked, [&] { shown << count.fieldsClock(); });
        while (tick()) { }
        QObject::disconnect(connection);
        return shown;
    }

    Count count;
};

TEST_F(CountTest, RunsDownAcrossTheBorrowsAndEndsOnceAfterShowingNoTimeLeft)
{
    QSignalSpy ended(&count, &Count::ended);
    // One hour, empty minutes and one second make 3601, so the empty field counts as zero.
    ASSERT_TRUE(count.start(lasting(u"1"_s, u""_s, u"1"_s)));
    EXPECT_EQ(count.state(), Count::State::Counting);
    EXPECT_EQ(count.remaining(), 3601) << "before the first tick: what it will show";
    ASSERT_TRUE(tick());
    ASSERT_TRUE(tick());
    EXPECT_EQ(count.fieldsClock(), u"00:59:59"_s);
    EXPECT_EQ(count.remaining(), 3600);

    count.addTime(-3598);
    const QStringList shown = shownUntilStopped();
    // After the cut of 3598, the last ticks show 00:00:01 then 00:00:00; the count then stops and
    // ended fires once.
    EXPECT_EQ(shown, (QStringList {u"00:00:01"_s, u"00:00:00"_s}));
    EXPECT_EQ(ended.count(), 1);
    EXPECT_EQ(count.state(), Count::State::Idle);
    EXPECT_FALSE(count.inProgress());
}

TEST_F(CountTest, ValuesWithoutAnyDurationStartNothing)
{
    QSignalSpy started(&count, &Count::started);
    // All three fields are empty, so start refuses and started never fires.
    EXPECT_FALSE(count.start(lasting({}, {}, {})));
    EXPECT_EQ(started.count(), 0);
    EXPECT_EQ(count.state(), Count::State::Idle);
}

TEST_F(CountTest, PauseAndResumeSayWhenTheyChangeSomethingAndNeverWakeAnEndedCount)
{
    QSignalSpy paused(&count, &Count::pausedChanged);
    count.resume();
    // Resuming before any start changes nothing and sends no signal.
    EXPECT_EQ(paused.count(), 0) << "nothing to resume before a start";

    ASSERT_TRUE(count.start(lasting(u"0"_s, u"0"_s, u"2"_s)));
    count.pause();
    // A second pause changes nothing, so only two pausedChanged signals arrive, true then false.
    count.pause();
    EXPECT_EQ(count.state(), Count::State::Paused);
    EXPECT_FALSE(tick());
    count.resume();
    EXPECT_EQ(count.state(), Count::State::Counting);
    ASSERT_EQ(paused.count(), 2);
    EXPECT_TRUE(paused.at(0).at(0).toBool());
    EXPECT_FALSE(paused.at(1).at(0).toBool());

    shownUntilStopped();
    // Resuming after the end does not wake the count.
    count.resume();
    EXPECT_EQ(count.state(), Count::State::Idle);
    EXPECT_EQ(paused.count(), 2);
}

TEST_F(CountTest, AddedTimeIsShownAtOnceAndKeptWithinItsBounds)
{
    struct Case
    {
        long long add;
        long long shown;
        bool clamped;
    };
    // The count starts at 100 s and must stay between 1 and LongestCount. Adding 60 gives 160, and
    // -99 gives 1 exactly. -100 would give 0, so it is clamped up to 1, and LongestCount would go
    // over the longest count, so it is clamped down to it.
    const Case cases[] = {
        {60, 160, false},
        {-99, 1, false},
        {-100, 1, true},
        {CountChange::LongestCount, CountChange::LongestCount, true},
    };
    for (const Case& c : cases) {
        // start succeeds again over the count still running from the case before.
        ASSERT_TRUE(count.start(lasting(u"0"_s, u"1"_s, u"40"_s)));
        QString shownAtOnce;
        const auto connection
            = QObject::connect(&count, &Count::remainingChanged, [&] { shownAtOnce = count.fieldsClock(); });
        const CountChange::Adjusted adjusted = count.addTime(c.add);
        QObject::disconnect(connection);
        EXPECT_EQ(adjusted.clamped, c.clamped) << c.add;
        EXPECT_EQ(count.remaining(), c.shown) << c.add;
        EXPECT_EQ(shownAtOnce, clockOf(c.shown)) << c.add;
        ASSERT_TRUE(tick());
        // After any change, the next tick takes one second off the new remaining time.
        EXPECT_EQ(count.remaining(), c.shown - 1) << "the next tick goes on from there: " << c.add;
    }
}

TEST_F(CountTest, AWaitCountsUpUntilItsProgramEndsAndDroppingItSaysSo)
{
    QSignalSpy waitEnded(&count, &Count::waitEnded);
    QSignalSpy ended(&count, &Count::ended);
    // Zero time is accepted here, unlike empty fields, and waiting then counts up.
    ASSERT_TRUE(count.start(lasting(u"0"_s, u"0"_s, u"0"_s)));
    count.startWaiting(u"editor (42)"_s, true);
    for (int second = 0; second < 3; ++second)
        ASSERT_TRUE(tick());
    // Three ticks leave waited at 2, one less than the ticks.
    EXPECT_EQ(count.waited(), 2);
    EXPECT_TRUE(count.isWaiting());

    count.end();
    EXPECT_EQ(waitEnded.count(), 1);
    // Ending while waiting sends waitEnded and ended once each.
    EXPECT_EQ(ended.count(), 1);
    EXPECT_FALSE(count.isWaiting());
    EXPECT_FALSE(count.countsUp());
    EXPECT_EQ(count.state(), Count::State::Idle);
}

TEST_F(CountTest, ACancelledCountStopsWithoutItsEndAndIsAsBeforeAnyCount)
{
    QSignalSpy ended(&count, &Count::ended);
    QSignalSpy cancelled(&count, &Count::cancelled);
    ASSERT_TRUE(count.start(lasting(u"0"_s, u"1"_s, u"0"_s)));
    ASSERT_TRUE(tick());
    count.cancel();
    EXPECT_EQ(cancelled.count(), 1);
    EXPECT_EQ(ended.count(), 0);
    EXPECT_EQ(count.state(), Count::State::Idle);
    // A cancel is not an end: ended never fires and hasEnded stays false.
    EXPECT_FALSE(count.hasEnded());
    EXPECT_FALSE(tick());
    count.resume();
    count.release();
    // Neither resume nor release starts a cancelled count again.
    EXPECT_FALSE(count.isTicking()) << "nothing to run on";
}

TEST_F(CountTest, AHeldCountTicksAgainWhenReleasedButTheUnlockDoesNotTickItIntoItsEnd)
{
    struct Case
    {
        const char* what;
        SettingsRecord values;
        bool ticksAfterRelease;
        bool ticksAfterUnlock;
    };
    const Case cases[] = {
        {"time left", lasting(u"0"_s, u"0"_s, u"5"_s), true, true},
        {"none left", lasting(u"0"_s, u"0"_s, u"0"_s), true, false},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(count.start(c.values));
        count.hold();
        // hold leaves the count Paused, like pause does.
        EXPECT_EQ(count.state(), Count::State::Paused) << c.what;
        count.release();
        EXPECT_EQ(count.isTicking(), c.ticksAfterRelease) << c.what;
        count.hold();
        count.releaseAfterUnlock();
        // release always ticks again. releaseAfterUnlock ticks only with time left, so a count
        // with none left is not ticked into its end.
        EXPECT_EQ(count.isTicking(), c.ticksAfterUnlock) << c.what;
    }
    count.release();
    shownUntilStopped();
    count.release();
    // The last case's count is released and run to its end, and a further release does not start
    // it again.
    EXPECT_FALSE(count.isTicking()) << "an ended count stays ended";
}

} // namespace
