/*
 * Tests repeating the end's sound: with RepeatSound and Volume set in CORVALA-EXTRA.INI, a count
 * that ends on the Sound effect plays the sound again each time the fake player reaches its end.
 * It keeps doing so until a dismiss, a notification's Dismiss, a new count, a snooze, a preset or
 * the limit timer stops it. The fixture writes the INI file, gives the fake sound a length and
 * picks a sound file. endSoundCount brings a count to its end, and soundEnds reports how often the
 * sound was started again.
 */
#include "countdownfixture.h"

#include "app/countcommands.h"
#include "countdown/countnotices.h"
#include "countdown/soundrepeat.h"
#include "settings/endeffect.h"
#include "settings/settings.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace {

/// The end's sound with "Repeat the sound until I dismiss it" on, at 40 of 100, on a fake player whose sound lasts
/// a second.
class SoundRepeatTest : public CountdownTest
{
protected:
    SoundRepeatTest()
    {
        // Written before any count starts, so the end of the count reads these two settings.
        test.writeFile(u"CORVALA-EXTRA.INI"_s, "[Corvala]\r\nRepeatSound=1\r\nVolume=40\r\n");
        // A length above zero; with zero the sound counts as one that cannot be played.
        player().fakeLength = 1000;
        SettingsRecord values = test.program().settings().values();
        values.soundPath = u"Bell.wav"_s;
        test.program().settings().setValues(values);
    }

    FakeSoundPlayer& player() { return *test.fakes.soundPlayer; }
    CountCommands& commands() { return test.program().countCommands(); }

    void endSoundCount()
    {
        // A one-second count whose end effect is the sound; ticking until the timer stops ends it.
        ASSERT_TRUE(commands().start(1, positionOf(EndEffect::Sound)).done());
        while (tick()) { }
        ASSERT_TRUE(count().hasEnded());
    }
    /// The sound reaches its end; the number of times it was started again.
    int soundEnds()
    {
        // Counts Play calls before and after, so earlier plays are left out of the result.
        const qsizetype before = player().calls.count(u"Play"_s);
        // Puts the position at the length and emits statusUpdate, which is what the program sees
        // when the sound ends; the position then goes back to 0 for the next call.
        player().fakePosition = player().fakeLength;
        emit player().statusUpdate();
        player().fakePosition = 0;
        return static_cast<int>(player().calls.count(u"Play"_s) - before);
    }
};

TEST_F(SoundRepeatTest, TheSoundRingsAgainAtTheChosenVolumeUntilEachOfItsStops)
{
    // Each stop is tried on a fresh ended count; the last one fires the limit timer by hand, as
    // its ten minutes running out would.
    const std::pair<const char*, std::function<void()>> stops[] = {
        {"Dismiss", [this] { ASSERT_TRUE(commands().dismiss().done()); }},
        {"the notification's Dismiss", [this] { emit test.fakes.notifications->actionInvoked(CountNotices::Dismiss); }},
        {"a new count", [this] { ASSERT_TRUE(commands().start(60, positionOf(EndEffect::Blink)).done()); }},
        {"the snooze", [this] { ASSERT_TRUE(commands().snooze().done()); }},
        {"a preset", [this] { ASSERT_TRUE(commands().startPreset(u"Tea"_s).done()); }},
        {"ten minutes", [this] { ASSERT_TRUE(TestProgram::fire(test.program().soundRepeat().limit())); }},
    };
    for (const auto& [what, stop] : stops) {
        SCOPED_TRACE(what);
        endSoundCount();
        EXPECT_EQ(player().volume, 40);
        // Two ends in a row each give exactly one new Play, so the repeat is not a single extra
        // play.
        EXPECT_EQ(soundEnds(), 1);
        EXPECT_EQ(soundEnds(), 1);
        // The limit timer runs while the sound repeats and must be off once anything stops it.
        EXPECT_TRUE(test.program().soundRepeat().limit().isEnabled());
        stop();
        EXPECT_EQ(soundEnds(), 0);
        EXPECT_FALSE(test.program().soundRepeat().limit().isEnabled());
        EXPECT_TRUE(player().calls.contains(u"Close"_s)) << "the sound stops too";
        // Clears the calls so the next stop's check for Close does not see this one's, and stops
        // the count's timer for the next round.
        player().calls.clear();
        count().tick().setEnabled(false);
    }
}

TEST_F(SoundRepeatTest, OffByDefaultTheSoundPlaysOnceAtItsOwnVolume)
{
    // An INI file with only the section header, so neither setting is given.
    test.writeFile(u"CORVALA-EXTRA.INI"_s, "[Corvala]\r\n");
    endSoundCount();
    // No Volume setting leaves the player at 100, and no RepeatSound means the sound's end starts
    // nothing.
    EXPECT_EQ(player().volume, 100);
    EXPECT_EQ(soundEnds(), 0);
}

TEST_F(SoundRepeatTest, ASoundThatCannotBePlayedIsNotStartedAgain)
{
    // A sound whose length reads 0 reaches its end without being played again.
    player().fakeLength = 0;
    endSoundCount();
    EXPECT_EQ(soundEnds(), 0);
}

} // namespace
