/*
 * Exercises what an ended count offers and what each offer does. It covers snooze, restart and
 * dismiss from the end notification, the clock window's keys, the count menu's last-minute
 * entries, and the switch-off grace window's menu. Every choice goes through CountCommands, so the
 * tests read its state, remaining seconds and effect afterwards. They also check that the password
 * lock turns each choice down while the end stays as it was.
 */
#include "countdownfixture.h"

#include "actions/both.h"
#include "actions/displaytext.h"
#include "app/countcommands.h"
#include "countdown/countmenu.h"
#include "countdown/countnotices.h"
#include "settings/endeffect.h"
#include "settings/settings.h"

#include <QTest>

using namespace Qt::StringLiterals;
using State = CountCommands::State;

namespace {

/// The choices an ended count offers: five minutes more, the count again, an end to its display.
class EndChoicesTest : public CountdownTest
{
protected:
    EndChoicesTest()
    {
        // Gives the sound, program and message effects something to play, run and show, so each
        // can reach its end.
        SettingsRecord values = test.program().settings().values();
        values.soundPath = u"Bell.wav"_s;
        values.programToRun = u"true"_s;
        values.message = u"Tea"_s;
        test.program().settings().setValues(values);
    }

    CountCommands& commands() { return test.program().countCommands(); }
    FakeNotifications& notifications() { return *test.fakes.notifications; }

    /// A command's count of two seconds with the effect, run to its end.
    void endCountWith(EndEffect effect)
    {
        ASSERT_TRUE(commands().start(2, positionOf(effect)).done());
        // Ticks until the timer is off, which it is once the count has ended.
        while (tick()) { }
        ASSERT_TRUE(count().hasEnded());
    }
    // Blinking is judged by the clock window's second timer being on.
    bool blinking() { return main().Timer2().isEnabled(); }
    // Text counts as shown only when the display exists and is visible.
    bool textShown() { return test.program().hasDisplayText() && test.program().displayText().isVisible(); }

    std::unique_ptr<QMenu> menu;
};

TEST_F(EndChoicesTest, TheEndOfAnEffectThatWaitsOffersItsChoicesAndEachDoesWhatItSays)
{
    const EndEffect waiting[] = {EndEffect::Sound, EndEffect::Blink, EndEffect::Message, EndEffect::Program};
    for (const EndEffect effect : waiting) {
        // Each choice is tried on a freshly ended count.
        for (const QString& choice : {CountNotices::Snooze, CountNotices::Restart, CountNotices::Dismiss}) {
            SCOPED_TRACE(testing::Message() << "effect " << positionOf(effect) << ", " << choice.toStdString());
            endCountWith(effect);
            ASSERT_FALSE(notifications().sent.empty());
            EXPECT_EQ(notifications().sent.back().actions,
                (QStringList {CountNotices::Snooze, CountNotices::Restart, CountNotices::Dismiss}));
            test.fakes.soundPlayer->calls.clear();

            // Invokes a notification action as the notifier would.
            emit notifications().actionInvoked(choice);
            // Whatever the choice, the end's blinking, text and sound are stopped.
            EXPECT_FALSE(blinking());
            EXPECT_FALSE(textShown());
            EXPECT_TRUE(test.fakes.soundPlayer->calls.contains(u"Close"_s)) << "a ringing sound stops";
            EXPECT_EQ(commands().effect(), positionOf(effect)) << "the ended count's effect stays";
            if (choice == CountNotices::Dismiss) {
                EXPECT_EQ(commands().state(), State::Idle);
                EXPECT_TRUE(count().hasEnded());
                continue;
            }
            EXPECT_EQ(commands().state(), State::Counting);
            // Snooze counts 300 seconds, shown as 00:05:00; Restart counts the ended count's own
            // two seconds again.
            EXPECT_EQ(commands().remaining(), choice == CountNotices::Snooze ? 300 : 2);
            EXPECT_EQ(count().durationClock(), choice == CountNotices::Snooze ? u"00:05:00"_s : u"00:00:02"_s);
            // Stops the new count so the next pass starts from a clean end.
            count().tick().setEnabled(false);
        }
    }
}

TEST_F(EndChoicesTest, AnEndThatTakesTheMachineAwayOffersNothing)
{
    for (const EndEffect effect : {EndEffect::SwitchOff, EndEffect::Hibernate, EndEffect::LockWorkstation}) {
        endCountWith(effect);
        EXPECT_TRUE(notifications().sent.back().actions.isEmpty()) << positionOf(effect);
    }
}

TEST_F(EndChoicesTest, FiveMoreMinutesAddToACountInProgressAndNothingEndsBeforeAnEnd)
{
    // Before any end, dismiss is refused, and so is snooze while nothing runs.
    EXPECT_FALSE(commands().snooze().done()) << "no count has ended yet";
    EXPECT_FALSE(commands().dismiss().done());
    ASSERT_TRUE(commands().start(60, positionOf(EndEffect::Blink)).done());
    // During a running count, snooze adds five minutes: 60 + 300 = 360.
    ASSERT_TRUE(commands().snooze().done());
    EXPECT_EQ(commands().remaining(), 360);
    const CountCommands::Answer dismissed = commands().dismiss();
    EXPECT_FALSE(dismissed.done());
    EXPECT_EQ(dismissed.reason, u"No count has ended."_s);
    EXPECT_EQ(commands().state(), State::Counting);
}

TEST_F(EndChoicesTest, WhileTheLockHoldsAChoiceChangesNothingAndTheNotificationSaysWhy)
{
    // Saves a password before the count so the ended count is locked.
    config().controls().chk_Password->setChecked(true);
    config().controls().txt_Password->setText(u"secret"_s);
    config().cmd_SaveOptions_Click();
    endCountWith(EndEffect::Blink);
    ASSERT_TRUE(commands().locked());
    const std::size_t before = notifications().sent.size();

    // A locked snooze leaves the end blinking and sends a notice saying why instead.
    emit notifications().actionInvoked(CountNotices::Snooze);
    EXPECT_EQ(commands().state(), State::Ending);
    EXPECT_TRUE(blinking());
    ASSERT_EQ(notifications().sent.size(), before + 1);
    EXPECT_EQ(notifications().sent.back().summary, u"The password lock is on: the count cannot be changed."_s);

    menu = CountMenu::build(test.program());
    for (QAction* action : menu->actions())
        EXPECT_TRUE(action->isSeparator() || !action->isEnabled()) << action->text().toStdString();
}

TEST_F(EndChoicesTest, TheLastMinuteBeforeTheMachineGoesOffersTenMoreMinutesOrNoEndAtAll)
{
    // The last two menu entries are postpone and cancel, enabled only in the last minute.
    const auto lastMinuteEntriesEnabled = [this] {
        menu = CountMenu::build(test.program());
        const QList<QAction*> actions = menu->actions();
        return actions.at(actions.size() - 2)->isEnabled() && actions.at(actions.size() - 1)->isEnabled();
    };
    for (const QString& choice : {CountNotices::Postpone, CountNotices::Cancel}) {
        SCOPED_TRACE(choice.toStdString());
        // A 61-second switch-off count: tick one shows 61, outside the last minute, and tick two
        // shows 60 and warns.
        ASSERT_TRUE(commands().start(61, positionOf(EndEffect::SwitchOff)).done());
        ASSERT_TRUE(tick());
        EXPECT_FALSE(lastMinuteEntriesEnabled());
        ASSERT_TRUE(tick());
        EXPECT_EQ(commands().remaining(), 60);
        ASSERT_FALSE(notifications().sent.empty());
        EXPECT_EQ(notifications().sent.back().summary, u"In 1 minute"_s);
        EXPECT_EQ(notifications().sent.back().actions, (QStringList {CountNotices::Postpone, CountNotices::Cancel}));
        EXPECT_TRUE(lastMinuteEntriesEnabled());

        emit notifications().actionInvoked(choice);
        if (choice == CountNotices::Postpone) {
            EXPECT_EQ(commands().state(), State::Counting);
            // Postpone adds ten minutes to the 60 left: 60 + 600 = 660.
            EXPECT_EQ(commands().remaining(), 660);
            count().tick().setEnabled(false);
            continue;
        }
        EXPECT_EQ(commands().state(), State::Idle);
        EXPECT_FALSE(count().hasEnded());
        // After cancel the timer is off, so no tick fires and the switch-off never happens.
        EXPECT_FALSE(tick()) << "no tick, and no end, after a cancel";
        EXPECT_TRUE(test.fakes.power->calls.isEmpty());
        EXPECT_EQ(clock().lbl_Time->text(), u"00:00:00"_s);
        EXPECT_TRUE(clock().lbl_Play_Pause->isHidden());
        EXPECT_FALSE(commands().cancel().done()) << "nothing left to cancel";
    }
}

TEST_F(EndChoicesTest, TheGraceBeforeTheSwitchOffOffersTenMoreMinutesOrNoSwitchOff)
{
    for (const int choice : {0, 1}) {
        SCOPED_TRACE(choice == 0 ? "postpone" : "cancel");
        // This effect ends in a grace window before switching off, and the window's menu holds
        // postpone and cancel.
        endCountWith(EndEffect::HangUpAndSwitchOff);
        ASSERT_TRUE(test.program().graceShowing());
        menu = test.program().both().menu();
        ASSERT_EQ(menu->actions().size(), 2);
        EXPECT_EQ(menu->actions().at(0)->text(), u"Postpone 10 min"_s);
        menu->actions().at(choice)->trigger();
        // Lets queued events run so the grace window has closed before it is checked.
        TestProgram::settle();
        EXPECT_FALSE(test.program().graceShowing());
        EXPECT_TRUE(test.fakes.power->calls.isEmpty()) << "no switch-off";
        if (choice == 0) {
            EXPECT_EQ(commands().state(), State::Counting);
            // Postponing from the grace window counts 600 seconds and keeps the same effect.
            EXPECT_EQ(commands().remaining(), 600);
            EXPECT_EQ(commands().effect(), positionOf(EndEffect::HangUpAndSwitchOff));
            count().tick().setEnabled(false);
        } else {
            EXPECT_EQ(commands().state(), State::Idle);
            // Cancel here also opens the options dialog.
            EXPECT_TRUE(config().isVisible()) << "as the grace window's own cancel";
        }
    }

    // With the lock on, the grace menu is disabled and postpone is denied, leaving the grace
    // window up.
    config().controls().chk_Password->setChecked(true);
    config().controls().txt_Password->setText(u"secret"_s);
    config().cmd_SaveOptions_Click();
    endCountWith(EndEffect::HangUpAndSwitchOff);
    ASSERT_TRUE(commands().locked());
    menu = test.program().both().menu();
    for (QAction* action : menu->actions())
        EXPECT_FALSE(action->isEnabled()) << "refused while the lock holds";
    EXPECT_EQ(commands().postpone().outcome, CountCommands::Answer::Outcome::Denied);
    EXPECT_TRUE(test.program().graceShowing());
}

TEST_F(EndChoicesTest, TheClockWindowsKeysSnoozeAndDismissOnlyAfterAnEnd)
{
    main().show();
    // Escape before any end leaves the state idle.
    QTest::keyClick(&main(), Qt::Key_Escape);
    EXPECT_EQ(commands().state(), State::Idle) << "Escape does nothing before an end";

    endCountWith(EndEffect::Blink);
    ASSERT_TRUE(blinking());
    // After an end, Escape dismisses it: the blinking stops and the clock label is visible again.
    QTest::keyClick(&main(), Qt::Key_Escape);
    EXPECT_FALSE(blinking());
    EXPECT_FALSE(clock().lbl_Time->isHidden());

    // S on the compact window snoozes the end into a 300-second count; a second S, on the main
    // window while that count runs, changes nothing.
    QTest::keyClick(&compact(), Qt::Key_S);
    EXPECT_EQ(commands().state(), State::Counting);
    EXPECT_EQ(commands().remaining(), 300);
    QTest::keyClick(&main(), Qt::Key_S);
    EXPECT_EQ(commands().remaining(), 300) << "S means nothing while a count runs";
}

} // namespace
