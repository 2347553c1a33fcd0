/*
 * Drives CountCommands, the command interface to the running count, on a program built over fakes.
 * Each test starts, changes, pauses or waits through the commands, then reads the clock label,
 * window title, status line and state to see the effect. Ticks are fired by hand through the
 * count's timer. The fixture adds a fake process watch for waits on other programs, a holder for
 * the count menu, and helpers that switch the password lock on and start a count whose first tick
 * has already been shown.
 */
#include "countdownfixture.h"

#include "app/countcommands.h"
#include "countdown/count.h"
#include "countdown/countmenu.h"
#include "settings/endeffect.h"
#include "settings/settings.h"

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>

#include <tuple>

using namespace Qt::StringLiterals;
using Outcome = CountCommands::Answer::Outcome;
using State = CountCommands::State;

namespace {

class CountCommandsTest : public CountdownTest
{
protected:
    CountCommands& commands() { return test.program().countCommands(); }
    // The process watch fake decides which ids count as running and records the one being watched.
    FakeProcessWatch& watch() { return *test.fakes.processWatch; }

    // Holds the last built count menu so its actions stay alive while a test triggers them.
    std::unique_ptr<QMenu> menu;

    /// Ticks the password option with the password and gives it to the settings, as Save does.
    void savePassword(const QString& password)
    {
        // The dialog controls are set and then saved, so the password reaches the settings the
        // same way a user's Save sends it.
        config().controls().chk_Password->setChecked(true);
        config().controls().txt_Password->setText(password);
        config().cmd_SaveOptions_Click();
    }

    /// Starts a count of seconds and lets one tick show it.
    void startShown(long long seconds)
    {
        // The first tick only shows the starting value. After it the clock reads the full count,
        // and the next tick is the first to take a second off.
        ASSERT_TRUE(commands().start(seconds, positionOf(EndEffect::Blink)).done());
        ASSERT_TRUE(tick());
    }
};

TEST(CountCommandStart, RunsItsOwnDurationAndEffectAndLeavesTheOptionsAndTheSettingsAlone)
{
    // The file is there before the program reads its settings, as at a real start.
    TestProgram test;
    // The exact bytes of a saved settings file; they are compared unchanged after Save below.
    const QByteArray saved = "10\r0\r0\rDigital Readout\r1\r \r \r0\r0\r0\r0\r1\r\r\r\r\r\r\n";
    test.writeFile(u"CORVALA.INI"_s, saved);
    Program& program = test.program();
    CountCommands& commands = program.countCommands();
    Config& config = program.config();
    // A snapshot of the dialog's options before the command, compared field by field afterwards.
    const SettingsRecord options = config.options();
    const CountCommands::Answer answer = commands.start(5415, positionOf(EndEffect::Message));
    EXPECT_TRUE(answer.done()) << answer.reason.toStdString();
    EXPECT_EQ(commands.state(), State::Counting);
    EXPECT_EQ(commands.effect(), positionOf(EndEffect::Message));
    EXPECT_EQ(commands.remaining(), 5415) << "before the first tick: what it will show";
    const SettingsRecord after = config.options();
    EXPECT_EQ(std::tie(after.hours, after.minutes, after.seconds, after.effect),
        std::tie(options.hours, options.minutes, options.seconds, options.effect));
    // Saving after the command writes the dialog's options, so the file must come out byte for
    // byte as it was written.
    config.cmd_SaveOptions_Click();
    QFile file(test.file(u"CORVALA.INI"_s));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), saved) << "Save writes the options, not the command's count";
    // One tick shows the command's 5415 seconds as 1*3600+30*60+15 = 01:30:15. Remaining still
    // reads 5415 because this first tick only shows the start.
    ASSERT_TRUE(TestProgram::fire(program.count().tick()));
    EXPECT_EQ(program.main().controls().lbl_Time->text(), u"01:30:15"_s);
    EXPECT_EQ(commands.remaining(), 5415);
    // The status line is the state, the clock and the effect's short word, here text for the
    // message effect.
    EXPECT_EQ(commands.statusLine(), u"counting 01:30:15 text"_s);
}

TEST_F(CountCommandsTest, ACommandLeavesTheOpenOptionsDialogWithItsEdits)
{
    // The dialog is open with unsaved edits, four minutes and Blink, when the command arrives.
    config().show();
    config().controls().HScroll2->setValue(4);
    config().controls().Combo_Effect->setCurrentIndex(positionOf(EndEffect::Blink));
    ASSERT_TRUE(commands().start(60, positionOf(EndEffect::Message)).done());
    // The command leaves the dialog open with its edits in place, while the status reports the
    // command's own count and effect.
    EXPECT_TRUE(config().isVisible());
    EXPECT_EQ(config().controls().txt_Minuti->text(), u"4"_s);
    EXPECT_EQ(config().effect(), EndEffect::Blink);
    EXPECT_EQ(commands().statusLine(), u"counting 00:01:00 text"_s);
}

TEST_F(CountCommandsTest, AStartTheOptionsWouldRefuseIsRefusedWithTheirWarning)
{
    // A count is already running so the refusal can be seen not to disturb it.
    ASSERT_TRUE(commands().start(60, positionOf(EndEffect::Blink)).done());
    // The settings file keeps a blank where no picture was ever chosen.
    for (const QString& picture : {u""_s, u" "_s}) {
        // Each pass stores a picture path that is empty or a single blank; the picture effect
        // refuses both.
        SettingsRecord saved = test.program().settings().values();
        saved.imagePath = picture;
        test.program().settings().setValues(saved);
        const CountCommands::Answer answer = commands().start(60, positionOf(EndEffect::Picture));
        EXPECT_EQ(answer.outcome, Outcome::Refused) << '"' << picture.toStdString() << '"';
        EXPECT_FALSE(answer.reason.isEmpty());
        EXPECT_TRUE(test.fakes.dialogs->messages.empty()) << "a script's refusal is answered, not shown";
        EXPECT_EQ(commands().state(), State::Counting);
        EXPECT_EQ(commands().statusLine(), u"counting 00:01:00 blink"_s) << "the count in force goes on";
    }
}

TEST_F(CountCommandsTest, AddingTimeChangesTheClockAtOnceWithinItsBounds)
{
    struct Case
    {
        long long delta;
        QString shownAtOnce;
        QString shownNextTick;
        bool clamped;
    };
    // Starting from a shown 00:02:00, +60 shows 00:03:00 at once and 00:02:59 on the next tick.
    // -119 leaves exactly one second unflagged, while -5000 is raised to one second and 400000 is
    // lowered to 99:59:59, both with a reason.
    const Case cases[] = {
        {60, u"00:03:00"_s, u"00:02:59"_s, false},
        {-60, u"00:01:00"_s, u"00:00:59"_s, false},
        {-119, u"00:00:01"_s, u"00:00:00"_s, false},
        {-5000, u"00:00:01"_s, u"00:00:00"_s, true},
        {400000, u"99:59:59"_s, u"99:59:58"_s, true},
    };
    for (const Case& c : cases) {
        // Each case starts afresh from a shown 00:02:00, replacing the previous case's count.
        startShown(120);
        const CountCommands::Answer answer = commands().addTime(c.delta);
        EXPECT_TRUE(answer.done());
        // A reason is given exactly when the change was clamped.
        EXPECT_EQ(!answer.reason.isEmpty(), c.clamped) << c.delta;
        EXPECT_EQ(clock().lbl_Time->text(), c.shownAtOnce) << c.delta;
        // The window title ends with the clock, so it must follow the change at once too.
        EXPECT_TRUE(main().windowTitle().endsWith(c.shownAtOnce)) << main().windowTitle().toStdString();
        // Adding time leaves the timer running.
        EXPECT_TRUE(count().tick().isEnabled());
        ASSERT_TRUE(tick());
        EXPECT_EQ(clock().lbl_Time->text(), c.shownNextTick) << c.delta;
        // The duration the count was started with, what a restart counts, is left alone.
        EXPECT_EQ(test.program().count().durationClock(), u"00:02:00"_s);
    }
}

TEST_F(CountCommandsTest, TimeAddedWhilePausedStaysPaused)
{
    startShown(30);
    ASSERT_TRUE(commands().pause().done());
    EXPECT_EQ(commands().state(), State::Paused);
    // Thirty seconds shown, then paused. Added time moves the clock to 00:01:30 but not the state,
    // and the first tick after resume takes the first second off.
    EXPECT_TRUE(commands().addTime(60).done());
    EXPECT_EQ(clock().lbl_Time->text(), u"00:01:30"_s);
    EXPECT_EQ(commands().state(), State::Paused);
    EXPECT_EQ(commands().resume().outcome, Outcome::Done);
    ASSERT_TRUE(tick());
    EXPECT_EQ(clock().lbl_Time->text(), u"00:01:29"_s);
}

TEST_F(CountCommandsTest, CommandsThatDoNotFitTheStateAreRefused)
{
    // With no count at all there is nothing to add to, pause or resume; a running count cannot be
    // resumed either.
    EXPECT_EQ(commands().addTime(60).outcome, Outcome::Refused);
    EXPECT_EQ(commands().pause().outcome, Outcome::Refused);
    EXPECT_EQ(commands().resume().outcome, Outcome::Refused);
    startShown(30);
    EXPECT_EQ(commands().resume().outcome, Outcome::Refused);
}

TEST_F(CountCommandsTest, TheLastTickEndsTheCountAndReportsItsEffect)
{
    // The finished signal carries the effect position as its first argument.
    QSignalSpy finished(&commands(), &CountCommands::finished);
    startShown(1);
    // startShown's tick showed 00:00:01; this second tick shows zero and ends the count, leaving
    // the state at Ending.
    ASSERT_TRUE(tick());
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(finished.first().first().toInt(), positionOf(EndEffect::Blink));
    EXPECT_EQ(commands().state(), State::Ending);
}

TEST_F(CountCommandsTest, ANewCountClosesTheLastEndsFullScreenDisplay)
{
    // A real picture path lets the picture effect run, so its image display appears at the end.
    SettingsRecord saved = test.program().settings().values();
    saved.imagePath = u"skins/Metal/metal_on.png"_s;
    test.program().settings().setValues(saved);
    // Both ways of starting again are tried: a fresh start and a restart of the ended count.
    const std::function<CountCommands::Answer()> starts[] = {
        [&] { return commands().start(3600, std::nullopt); },
        [&] { return commands().restart(); },
    };
    for (const int effect : {positionOf(EndEffect::Message), positionOf(EndEffect::Picture)}) {
        for (const auto& start : starts) {
            // A one-second count ends after two ticks, leaving the message text or the image on
            // screen.
            ASSERT_TRUE(commands().start(1, effect).done());
            ASSERT_TRUE(tick());
            ASSERT_TRUE(tick());
            ASSERT_EQ(commands().state(), State::Ending) << effect;
            ASSERT_TRUE(start().done());
            // Lets queued events run before the displays are checked.
            TestProgram::settle();
            EXPECT_FALSE(test.program().hasDisplayText()) << effect;
            EXPECT_FALSE(test.program().hasDisplayImage()) << effect;
            EXPECT_EQ(commands().state(), State::Counting);
        }
    }
}

TEST_F(CountCommandsTest, WhileLockedEveryChangingCommandIsDeniedAndTheStateStillReads)
{
    // The lock is saved first and a count started after it, so that count reports locked.
    savePassword(u"secret"_s);
    startShown(300);
    ASSERT_TRUE(commands().locked());
    // The process id is made to exist so the wait command would succeed if it were not denied.
    watch().running = {4242};

    const std::function<CountCommands::Answer()> changes[] = {
        [&] { return commands().start(60, std::nullopt); },
        [&] { return commands().startAt(QTime(12, 0), std::nullopt); },
        [&] { return commands().waitForExit(u"4242"_s, 0, std::nullopt); },
        [&] { return commands().addTime(60); },
        [&] { return commands().addTime(-60); },
        [&] { return commands().pause(); },
        [&] { return commands().resume(); },
        [&] { return commands().restart(); },
    };
    // Every command that would change the count answers Denied, not Refused.
    for (const auto& change : changes)
        EXPECT_EQ(change().outcome, Outcome::Denied);
    // Nothing was watched, and neither the clock nor the duration a restart would use has changed.
    EXPECT_EQ(watch().watched, 0);
    EXPECT_EQ(commands().state(), State::Counting);
    EXPECT_EQ(clock().lbl_Time->text(), u"00:05:00"_s);
    EXPECT_EQ(test.program().count().durationClock(), u"00:05:00"_s);
}

TEST_F(CountCommandsTest, AWaitWithoutDurationCountsUpUntilTheProcessEnds)
{
    watch().running = {4242};
    QSignalSpy finished(&commands(), &CountCommands::finished);
    // A duration of 0 means counting up from zero until the process ends.
    ASSERT_TRUE(commands().waitForExit(u"4242"_s, 0, positionOf(EndEffect::Blink)).done());
    EXPECT_EQ(watch().watched, 4242);
    EXPECT_EQ(commands().statusLine(), u"waiting 00:00:00 blink"_s);
    // Counting up, the first tick shows 00:00:00 and each later tick one second more, with the
    // status line following.
    for (const QString& shown : {u"00:00:00"_s, u"00:00:01"_s, u"00:00:02"_s}) {
        ASSERT_TRUE(tick());
        EXPECT_EQ(clock().lbl_Time->text(), shown);
        EXPECT_EQ(commands().statusLine(), u"waiting "_s + shown + u" blink"_s);
    }
    ASSERT_TRUE(commands().pause().done());
    EXPECT_EQ(commands().statusLine(), u"paused 00:00:02 blink"_s);
    ASSERT_TRUE(commands().resume().done());
    EXPECT_TRUE(main().windowTitle().contains(u"waiting for 4242"_s)) << main().windowTitle().toStdString();
    // Added time is refused during a wait with no duration.
    EXPECT_EQ(commands().addTime(60).outcome, Outcome::Refused);

    // The process ending finishes the count once, stops the timer and sets the clock back to zero.
    watch().end(4242);
    EXPECT_EQ(finished.size(), 1);
    EXPECT_FALSE(count().tick().isEnabled());
    EXPECT_EQ(clock().lbl_Time->text(), u"00:00:00"_s);
}

TEST_F(CountCommandsTest, AWaitWithDurationEndsAtWhicheverComesFirst)
{
    watch().running = {4242, 4343};
    QSignalSpy finished(&commands(), &CountCommands::finished);
    // With 600 s and a watched process, whichever of the two ends first finishes the count.
    ASSERT_TRUE(commands().waitForExit(u"4242"_s, 600, positionOf(EndEffect::Blink)).done());
    ASSERT_TRUE(tick());
    EXPECT_EQ(clock().lbl_Time->text(), u"00:10:00"_s);
    watch().end(4242);
    EXPECT_EQ(finished.size(), 1);

    // A one-second wait ends by time after two ticks. The watch is dropped, so the process ending
    // later does not finish the count a second time.
    ASSERT_TRUE(commands().waitForExit(u"4343"_s, 1, positionOf(EndEffect::Blink)).done());
    ASSERT_TRUE(tick());
    ASSERT_TRUE(tick());
    EXPECT_EQ(finished.size(), 2);
    EXPECT_EQ(watch().watched, 0) << "the time ran out first: the wait is dropped";
    watch().end(4343);
    EXPECT_EQ(finished.size(), 2);
}

TEST_F(CountCommandsTest, AProgramIsFoundByItsNameWhenExactlyOneRuns)
{
    // Three processes run, two of them under one name.
    watch().running = {77, 88, 99};
    watch().named = {{u"wget"_s, {77}}, {u"sleep"_s, {88, 99}}};
    // Refused: a name with no process, a name shared by two processes, and an id that is not
    // running.
    EXPECT_EQ(commands().waitForExit(u"nothing"_s, 0, std::nullopt).outcome, Outcome::Refused);
    EXPECT_EQ(commands().waitForExit(u"sleep"_s, 0, std::nullopt).outcome, Outcome::Refused);
    EXPECT_EQ(commands().waitForExit(u"12345"_s, 0, std::nullopt).outcome, Outcome::Refused);
    // The program's own id is running too, yet waiting on it is refused, with the id in the reason
    // and nothing watched or started.
    const qint64 own = QCoreApplication::applicationPid();
    watch().running.append(own);
    const CountCommands::Answer ownEnd = commands().waitForExit(QString::number(own), 0, std::nullopt);
    EXPECT_EQ(ownEnd.outcome, Outcome::Refused);
    EXPECT_TRUE(ownEnd.reason.contains(QString::number(own))) << ownEnd.reason.toStdString();
    EXPECT_EQ(watch().watched, 0);
    EXPECT_EQ(commands().state(), State::Idle);
    // wget matches exactly one process, so its id is the one watched.
    ASSERT_TRUE(commands().waitForExit(u"wget"_s, 0, std::nullopt).done());
    EXPECT_EQ(watch().watched, 77);
}

TEST_F(CountCommandsTest, AClockTimeTargetBecomesTheDurationToIt)
{
    const QTime inAnHour = QTime::currentTime().addSecs(3600);
    ASSERT_TRUE(commands().startAt(inAnHour, positionOf(EndEffect::Blink)).done());
    ASSERT_TRUE(tick());
    // The 3-second tolerance covers the time between reading the clock here and the start.
    EXPECT_NEAR(static_cast<double>(commands().remaining()), 3600.0, 3.0);
}

} // namespace

namespace {

TEST_F(CountCommandsTest, TheCountMenuChangesARunningCountOnlyWhileUnlocked)
{
    // Without presets the menu has no Start entries.
    ASSERT_TRUE(QFile::remove(test.file(u"PRESETS.INI"_s)));
    // The expected entries in order; the empty strings are separators.
    const QStringList texts
        = {u"Add 1 minute"_s, u"Add 5 minutes"_s, u"Add 10 minutes"_s, u"Take away 1 minute"_s, QString(), u"+5 min"_s,
            u"Restart the count"_s, u"Dismiss"_s, QString(), u"Postpone 10 min"_s, u"Cancel the count"_s};
    // Each call rebuilds the menu into the fixture's holder, so the entries reflect the state at
    // that moment and stay alive while used.
    const auto actions = [this] {
        menu = CountMenu::build(test.program());
        return menu->actions();
    };
    ASSERT_EQ(actions().size(), texts.size());
    for (int i = 0; i < texts.size(); ++i) {
        QAction* action = menu->actions().at(i);
        EXPECT_EQ(action->text(), texts.at(i));
        // Before any count, every entry is either a separator or disabled.
        EXPECT_TRUE(action->isSeparator() || !action->isEnabled()) << "no count yet: " << i;
    }

    startShown(120);
    // Entry 1 adds five minutes, so the shown 00:02:00 becomes 00:07:00; entry 3 then takes one
    // minute away.
    actions().at(1)->trigger();
    EXPECT_EQ(clock().lbl_Time->text(), u"00:07:00"_s);
    actions().at(3)->trigger();
    EXPECT_EQ(clock().lbl_Time->text(), u"00:06:00"_s);
    ASSERT_TRUE(commands().pause().done());
    EXPECT_TRUE(actions().at(0)->isEnabled()) << "a paused count can change too";

    ASSERT_TRUE(commands().resume().done());
    savePassword(u"secret"_s);
    // With the password saved, a new count is locked and every entry is disabled again.
    ASSERT_TRUE(commands().start(300, positionOf(EndEffect::Blink)).done());
    ASSERT_TRUE(commands().locked());
    for (QAction* action : actions())
        EXPECT_TRUE(action->isSeparator() || !action->isEnabled()) << action->text().toStdString();
}

} // namespace
