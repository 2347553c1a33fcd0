/*
 * Checks CountNotices' desktop notifications through the fake notifier. It covers the one-minute
 * warning before effects that take the machine away, and the end notice sent before the effect
 * runs. Counts are started through the options dialog with an effect and a time set there, and
 * ticked by hand.
 */
#include "countdownfixture.h"

#include "countdown/countnotices.h"
#include "settings/endeffect.h"

using namespace Qt::StringLiterals;

namespace {

class CountNoticesTest : public CountdownTest
{
protected:
    QString effectName(EndEffect effect) { return config().controls().Combo_Effect->itemText(positionOf(effect)); }

    // Starts the count the way the dialog's own start does, with the configured minutes and
    // seconds.
    void startCount(EndEffect effect, int minutes, int seconds)
    {
        config().setEffect(effect);
        configure(0, minutes, seconds);
        config().Start_Timer();
    }

    std::vector<FakeNotifications::Sent>& sent() { return test.fakes.notifications->sent; }
};

struct WarningCase
{
    EndEffect effect;
    int minutes, seconds;
    int warningTick; ///< the tick that warns; 0 for none
};

TEST_F(CountNoticesTest, WarnsAMinuteBeforeTheEndOnlyOfEffectsThatTakeTheMachineAway)
{
    // The warning comes on the tick that shows 1:00. A 1:30 count shows 90 on tick 1, so it shows
    // 60 on tick 90-60+1 = 31. A count under a minute never warns, and neither do effects that
    // leave the machine on.
    const WarningCase cases[] = {
        {EndEffect::SwitchOff, 1, 30, 31},
        {EndEffect::HangUp, 2, 0, 61},
        {EndEffect::HangUpAndSwitchOff, 1, 1, 2},
        {EndEffect::Hibernate, 1, 0, 1},
        {EndEffect::LockWorkstation, 1, 15, 16},
        {EndEffect::LockWorkstation, 0, 59, 0},
        {EndEffect::Sound, 1, 30, 0},
        {EndEffect::Blink, 1, 30, 0},
        {EndEffect::Picture, 1, 30, 0},
        {EndEffect::Program, 1, 30, 0},
        {EndEffect::Message, 1, 30, 0},
    };
    for (const WarningCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "effect " << positionOf(c.effect) << ", " << c.minutes << ":" << c.seconds);
        sent().clear();
        startCount(c.effect, c.minutes, c.seconds);
        // Every tick but the last, which ends the count.
        for (int tick = 1; tick <= c.minutes * 60 + c.seconds; ++tick) {
            ASSERT_TRUE(this->tick());
            // Once sent, the warning stays the only notification for the rest of the count.
            const std::size_t expected = c.warningTick != 0 && tick >= c.warningTick ? 1 : 0;
            ASSERT_EQ(sent().size(), expected) << "after tick " << tick;
        }
        if (c.warningTick != 0) {
            EXPECT_EQ(sent().front(),
                (FakeNotifications::Sent {
                    u"In 1 minute"_s, effectName(c.effect), {CountNotices::Postpone, CountNotices::Cancel}}));
        }
        // The tick that ends the count is never fired; the timer is switched off so the next case
        // starts clean.
        count().tick().setEnabled(false);
    }
}

TEST_F(CountNoticesTest, TheEndIsNotifiedBeforeItsEffectRuns)
{
    std::size_t sentAtSwitchOff = 0;
    // Records how many notifications were out at the moment the switch-off call reached the power
    // fake.
    test.fakes.power->observer = [&](const QString&) { sentAtSwitchOff = sent().size(); };
    startCount(EndEffect::SwitchOff, 0, 2);
    // A two-second count: the first two ticks show 2 and 1, and the third shows zero and ends it.
    for (int tick = 0; tick < 3; ++tick)
        ASSERT_TRUE(this->tick());
    EXPECT_FALSE(count().tick().isEnabled());
    ASSERT_EQ(test.fakes.power->calls, QStringList {u"switchOff"_s});
    EXPECT_EQ(sentAtSwitchOff, 1u);
    ASSERT_EQ(sent().size(), 1u) << "a count shorter than a minute has no warning";
    EXPECT_EQ(sent().front(), (FakeNotifications::Sent {u"Time is up"_s, effectName(EndEffect::SwitchOff), {}}));
}

} // namespace
