/*
 * Tests the count's ticks: what the clock and the main window's title show at each tick, the tick
 * at which the count ends and what the windows show after it. Further tests check that the tick
 * timer is switched on before the compact window is built, that a tick posts no layout request to
 * the main window, and how a tick and the blink timer, Timer2, act on each other.
 */
#include "countdownfixture.h"

#include "countdown/clocktext.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

struct TickCase
{
    int h, m, s;
    // For each case, the clock's text after the first, second and later ticks, in order.
    std::vector<const char*> shown; ///< the clock at ticks 1, 2, ...
    // 0 when the count is not run to its end.
    int endTick; ///< the tick at which the count ends
};

} // namespace

TEST_F(CountdownTest, CountsDownTickByTickAndEndsOnce)
{
    // The first tick shows the configured time itself, so a count of n seconds ends at tick n + 1:
    // three seconds ends at tick 4 and one hour at tick 3601.
    const TickCase cases[] = {
        {0, 0, 3, {"00:00:03", "00:00:02", "00:00:01", "00:00:00"}, 4},
        {0, 0, 0, {"00:00:00"}, 1},
        {1, 0, 0, {"01:00:00", "00:59:59", "00:59:58"}, 3601},
        {0, 1, 0, {"00:01:00", "00:00:59"}, 61},
        {10, 0, 0, {"10:00:00", "09:59:59"}, 36001},
        {99, 59, 59, {"99:59:59", "99:59:58"}, 0},
    };
    for (const TickCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.h << ":" << c.m << ":" << c.s);
        configure(c.h, c.m, c.s);
        config().Start_Timer();
        // The configured time in clock form, which the window title shows next to the time left.
        const QString configured = ClockText::clock(QString::number(c.h), QString::number(c.m), QString::number(c.s));
        int ticks = 0;
        for (const char* shown : c.shown) {
            ASSERT_TRUE(tick());
            ++ticks;
            EXPECT_EQ(clock().lbl_Time->text(), QLatin1String(shown));
            EXPECT_EQ(main().windowTitle(), ClockText::caption(configured, QLatin1String(shown)));
        }
        // The 99:59:59 case is only checked for its first ticks; its timer is turned off instead
        // of ticking 360000 times.
        if (c.endTick == 0) {
            count().tick().setEnabled(false);
            continue;
        }
        // Ticks until the timer turns itself off; the restart label must stay hidden at each tick
        // before that.
        while (count().tick().isEnabled()) {
            EXPECT_TRUE(clock().lbl_Restart->isHidden()) << "ended early at tick " << ticks;
            tick();
            ++ticks;
        }
        EXPECT_EQ(ticks, c.endTick);
        EXPECT_EQ(clock().lbl_Time->text(), QStringLiteral("00:00:00"));
        EXPECT_FALSE(clock().lbl_Restart->isHidden());
        EXPECT_TRUE(clock().lbl_Play_Pause->isHidden());
        EXPECT_FALSE(compact().controls().lbl_Play_Pause->isEnabled());
        EXPECT_FALSE(compact().controls().lbl_Restart->isHidden());
        // Restarts and then stops the timer, so the next case's Start_Timer begins from a stopped
        // count.
        main().lbl_Restart_Click();
        count().tick().setEnabled(false);
    }
}

TEST_F(CountdownTest, TheCountsScheduleStartsBeforeItsWindowsAreBuilt)
{
    // Building the compact window and decoding pictures takes milliseconds that would make every tick late.
    configure(0, 0, 3);
    // Starts true so that the check fails when enabledChanged never fires.
    bool compactBuiltFirst = true;
    // Records whether the compact window exists at the moment the tick timer is switched on.
    QObject::connect(&count().tick(), &Timer::enabledChanged, &main(),
        [this, &compactBuiltFirst] { compactBuiltFirst = test.program().hasCompact(); });
    config().Start_Timer();
    EXPECT_TRUE(count().tick().isEnabled());
    // The timer came on while the compact window did not yet exist; it is built afterwards, before
    // Start_Timer returns.
    EXPECT_FALSE(compactBuiltFirst);
    EXPECT_TRUE(test.program().hasCompact());
    ASSERT_TRUE(tick());
    EXPECT_EQ(clock().lbl_Time->text(), QStringLiteral("00:00:03"));
}

TEST_F(CountdownTest, ATickAsksForNoLayoutOfTheShownWindow)
{
    // The main window has no layout: a layout request would only wake the program once more each second.
    struct LayoutRequests final : QObject
    {
        int count = 0;
        // Counts each layout request that reaches the main window and lets every event through.
        bool eventFilter(QObject* /*watched*/, QEvent* event) override
        {
            count += event->type() == QEvent::LayoutRequest;
            return false;
        }
    } requests;
    configure(0, 0, 5);
    config().Start_Timer();
    // Delivers events already waiting from the start before the filter is installed, so only the
    // ticks' own requests are counted.
    QCoreApplication::processEvents();
    main().installEventFilter(&requests);
    ASSERT_TRUE(tick());
    ASSERT_TRUE(tick());
    // Delivers any request the two ticks posted; the first tick shows 00:00:05 and the second
    // 00:00:04.
    QCoreApplication::processEvents();
    EXPECT_EQ(clock().lbl_Time->text(), QStringLiteral("00:00:04"));
    EXPECT_EQ(requests.count, 0);
}

TEST_F(CountdownTest, EndSetsTheRestartTooltipFromTheConfiguredTime)
{
    configure(0, 0, 1);
    config().Start_Timer();
    // The first tick shows 00:00:01 and the second ends the count.
    tick();
    tick();
    // The tooltip is the text at index 17 of the program's texts, then the key and the configured
    // hours, minutes and seconds.
    EXPECT_EQ(
        clock().lbl_Restart->toolTip(), test.program().texts().line(17) + QStringLiteral(" (R)  [ h: 0  m: 0  s: 1 ]"));
}

TEST_F(CountdownTest, TickAfterTheEndShowsMinusOneAndEndsAgain)
{
    // A zero count ends on its first tick; the test then hides the restart label and turns the
    // timer back on.
    configure(0, 0, 0);
    config().Start_Timer();
    tick();
    clock().lbl_Restart->setHidden(true);
    count().tick().setEnabled(true);
    tick();
    // One more tick goes below zero: the clock shows 00:00:0-1, the seconds field holds -2, and
    // the end is handled again.
    EXPECT_EQ(clock().lbl_Time->text(), QStringLiteral("00:00:0-1"));
    EXPECT_EQ(main().txt_Secondi(), QStringLiteral("-2"));
    EXPECT_FALSE(count().tick().isEnabled());
    EXPECT_FALSE(clock().lbl_Restart->isHidden()) << "the end was handed over again";
}

TEST_F(CountdownTest, TickStopsTheBlinkAndShowsTheClock)
{
    configure(0, 0, 5);
    config().Start_Timer();
    // One firing of the blink timer hides the clock; the count's next tick must turn the blink
    // timer off and show the clock again.
    main().Timer2().setEnabled(true);
    TestProgram::fire(main().Timer2());
    EXPECT_TRUE(clock().lbl_Time->isHidden());
    tick();
    EXPECT_FALSE(main().Timer2().isEnabled());
    EXPECT_FALSE(clock().lbl_Time->isHidden());
}

TEST_F(CountdownTest, BlinkKeepsBothClocksInStepAndHidesTheCompactWindowInNormalMode)
{
    // Shows the compact window first; in normal mode each blink must hide it again.
    compact().show();
    main().Timer2().setEnabled(true);
    // Each firing flips the clock between hidden and shown, on both windows at once.
    for (bool hidden : {true, false, true}) {
        TestProgram::fire(main().Timer2());
        EXPECT_EQ(clock().lbl_Time->isHidden(), hidden);
        EXPECT_EQ(compact().controls().lbl_Time->isHidden(), hidden);
        EXPECT_TRUE(compact().isHidden());
    }
}
