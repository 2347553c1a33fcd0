/*
 * Drives the lock window through a whole TestProgram wired to fakes. Each test starts a count with
 * the password option set in the configuration dialog. It then checks window visibility, timers,
 * sizes, the fake task restriction and the fake message dialogs. Every fixture accessor reaches
 * into the same program, so options set through options() are what Command1_Click and
 * Command5_Click act on. Unlocking runs Image2_Click, then typed keys, then cmd_Unlock_Click, and
 * TestProgram::settle is called before checking that the lock window is gone.
 */
#include "countdown/clocklook.h"
#include "countdown/compact.h"
#include "countdown/count.h"
#include "countdown/main.h"
#include "fakes/testprogram.h"
#include "i18n/messagetext.h"
#include "lock/mylock.h"
#include "settings/config.h"
#include "settings/settings.h"
#include "ui_config.h"
#include "ui_main.h"
#include "ui_mylock.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The fake screen has 15 twips to the pixel.
const QSize Collapsed(105, 25);
const QSize Expanded(339, 232);
const QString Password = u"Secret 7"_s;

class LockTest : public ::testing::Test
{
protected:
    Main& main() { return test.program().main(); }
    Count& count() { return test.program().count(); }
    Config& config() { return test.program().config(); }
    Ui::Config& options() { return config().controls(); }
    MyLock& lock() { return test.program().myLock(); }
    // Returns the text at that index of the loaded language lines, so expectations follow
    // whichever language file is in place.
    QString language(int line) { return test.program().texts().line(line); }

    /// Starts a count of the seconds through OK with the password option on.
    void startLocked(int seconds)
    {
        // Combo_Effect and HScroll3 are set before the password fields. show() comes before
        // Command1_Click, like pressing OK on an open dialog, and the first test expects the
        // dialog hidden afterwards.
        options().Combo_Effect->setCurrentIndex(1);
        options().HScroll3->setValue(seconds);
        options().chk_Password->setChecked(true);
        options().txt_Password->setText(Password);
        config().show();
        config().Command1_Click();
    }

    // Expanding first matters: Image2_Click empties txt_Password, as the expand test shows, so
    // keys typed before it would be lost. The unlock slot is then called directly rather than
    // through a button click.
    void unlockWith(const QString& typed)
    {
        lock().Image2_Click();
        QTest::keyClicks(lock().controls().txt_Password, typed);
        lock().cmd_Unlock_Click();
    }

    TestProgram test;
};

TEST_F(LockTest, ALockedStartShowsOnlyTheSmallLockWindowWithTheRestrictionOn)
{
    startLocked(5);
    ASSERT_TRUE(test.program().hasMyLock());
    EXPECT_TRUE(lock().isVisible());
    EXPECT_FALSE(main().isVisible());
    EXPECT_FALSE(config().isVisible());
    // Both the count's tick and the lock's own Timer1 run while locked, with Timer1 firing every
    // 500 ms.
    EXPECT_TRUE(count().tick().isEnabled());
    EXPECT_TRUE(lock().Timer1().isEnabled());
    EXPECT_EQ(lock().Timer1().interval(), 500);
    // The window opens collapsed at (33, 33), with the Security panel hidden.
    EXPECT_EQ(lock().pos(), QPoint(33, 33));
    EXPECT_EQ(lock().size(), Collapsed);
    EXPECT_FALSE(lock().controls().Security->isVisible());
    EXPECT_TRUE(test.fakes.taskRestriction->applied);
    // There is no close button, and the next test also shows that close() leaves the window up.
    EXPECT_FALSE(lock().windowFlags() & Qt::WindowCloseButtonHint);
}

TEST_F(LockTest, TheLockWindowCopiesTheClockAndCannotBeClosed)
{
    startLocked(5);
    // One tick of the count, then Timer1, which must make lbl_LockTime match the main clock label;
    // a 5-second count still reads 00:00:05 here.
    TestProgram::fire(count().tick());
    TestProgram::fire(lock().Timer1());
    EXPECT_EQ(lock().controls().lbl_LockTime->text(), main().controls().lbl_Time->text());
    EXPECT_EQ(lock().controls().lbl_LockTime->text(), u"00:00:05"_s);

    // close() is refused while locked.
    lock().close();
    EXPECT_TRUE(lock().isVisible());
}

TEST_F(LockTest, TheWindowExpandsForThePasswordAndCollapsesAgain)
{
    startLocked(5);
    // Text typed before expanding must be cleared by Image2_Click.
    lock().controls().txt_Password->setText(u"typed before"_s);
    lock().Image2_Click();
    EXPECT_EQ(lock().size(), Expanded);
    EXPECT_TRUE(lock().controls().Security->isVisible());
    EXPECT_EQ(lock().controls().Security->pos(), QPoint(-8, -8));
    EXPECT_TRUE(lock().controls().txt_Password->text().isEmpty());
    EXPECT_EQ(lock().controls().lbl_Password->text(), language(57));
    EXPECT_EQ(lock().controls().cmd_Unlock->text(), language(70));
    EXPECT_EQ(lock().controls().cmd_UnlockCancel->text(), language(44));

    // Cancel collapses back to the small size and hides Security again.
    lock().controls().cmd_UnlockCancel->click();
    EXPECT_EQ(lock().size(), Collapsed);
    EXPECT_FALSE(lock().controls().Security->isVisible());
}

TEST_F(LockTest, OnlyTheExactPasswordUnlocks)
{
    startLocked(5);
    // Each wrong try differs from Password in case, by a trailing blank, by being empty or by
    // being a prefix, so only an exact, case-sensitive, untrimmed match may unlock.
    for (const QString& wrong : {u"secret 7"_s, u"Secret 7 "_s, u""_s, u"Secret"_s}) {
        SCOPED_TRACE(wrong.toStdString());
        // Cleared on each try so that every refusal must raise exactly one warning.
        test.fakes.dialogs->messages.clear();
        unlockWith(wrong);
        ASSERT_EQ(test.fakes.dialogs->messages.size(), 1u);
        EXPECT_EQ(test.fakes.dialogs->messages[0].text, language(58));
        EXPECT_EQ(test.fakes.dialogs->messages[0].icon, MessageIcon::Warning);
        EXPECT_TRUE(lock().isVisible());
        // A refusal leaves the window expanded, the restriction on and the main window hidden.
        EXPECT_EQ(lock().size(), Expanded);
        EXPECT_TRUE(test.fakes.taskRestriction->applied);
        EXPECT_FALSE(main().isVisible());
    }
}

TEST_F(LockTest, EnterInThePasswordFieldUnlocks)
{
    startLocked(5);
    lock().Image2_Click();
    QTest::keyClicks(lock().controls().txt_Password, Password);
    // Return in the password field unlocks like the button does; settle lets the lock window's
    // removal run.
    QTest::keyClick(lock().controls().txt_Password, Qt::Key_Return);
    TestProgram::settle();
    EXPECT_FALSE(test.program().hasMyLock());
}

TEST_F(LockTest, UnlockingGivesTheRunningCountBackAndClearsTheOption)
{
    startLocked(5);
    // One tick first, so unlocking finds a running count and must leave its tick on.
    TestProgram::fire(count().tick());
    unlockWith(Password);
    TestProgram::settle();

    EXPECT_TRUE(test.fakes.dialogs->messages.empty());
    EXPECT_FALSE(test.program().hasMyLock());
    EXPECT_TRUE(main().isVisible());
    EXPECT_TRUE(count().tick().isEnabled());
    EXPECT_FALSE(test.fakes.taskRestriction->applied);
    // Unlocking clears the password option both in the dialog and in the stored settings.
    EXPECT_FALSE(options().chk_Password->isChecked());
    EXPECT_TRUE(options().txt_Password->text().isEmpty());
    EXPECT_FALSE(test.program().settings().values().passwordOn);
    EXPECT_TRUE(test.program().settings().values().password.isEmpty());

    // The next count starts unlocked.
    config().show();
    config().Command1_Click();
    EXPECT_FALSE(test.program().hasMyLock());
    EXPECT_TRUE(main().isVisible());
}

TEST_F(LockTest, UnlockingAfterTheEndStopsTheTick)
{
    startLocked(1);
    // The loop ends when fire returns false, which runs the 1-second count to its end; the lock
    // stays up afterwards.
    while (TestProgram::fire(count().tick())) { }
    EXPECT_TRUE(lock().isVisible());
    // The tick is switched back on so the test can show that unlocking after the end turns it off.
    count().tick().setEnabled(true);
    unlockWith(Password);
    EXPECT_FALSE(count().tick().isEnabled());
    EXPECT_TRUE(main().isVisible());
}

TEST_F(LockTest, ALockedStartInCompactModeLeavesTheCompactWindowBesideTheLock)
{
    // lbl_Minimize_Click puts the program in compact mode before the locked start.
    main().show();
    main().lbl_Minimize_Click();
    startLocked(5);
    EXPECT_TRUE(test.program().compact().isVisible());
    EXPECT_TRUE(lock().isVisible());
    EXPECT_FALSE(main().isVisible());
}

TEST_F(LockTest, TheLockFollowsTheAlwaysOnTopFlag)
{
    // txt_Top holds "1" or "0". It is read when the lock starts and again by Check_AlwaysOnTop,
    // and the window must still be shown after the flag changes.
    test.program().look().txt_Top = u"1"_s;
    startLocked(5);
    EXPECT_TRUE(lock().windowFlags() & Qt::WindowStaysOnTopHint);
    test.program().look().txt_Top = u"0"_s;
    lock().Check_AlwaysOnTop();
    EXPECT_FALSE(lock().windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(lock().isVisible());
}

TEST_F(LockTest, ApplyLocksARunningCount)
{
    // Here the count is started first, with Start_Timer and HScroll2 at 2, and Command5_Click then
    // applies the password option to it.
    options().HScroll2->setValue(2);
    config().Start_Timer();
    config().show();
    options().chk_Password->setChecked(true);
    options().txt_Password->setText(Password);
    config().Command5_Click();
    EXPECT_TRUE(lock().isVisible());
    EXPECT_TRUE(lock().Timer1().isEnabled());
    EXPECT_TRUE(count().tick().isEnabled());
    EXPECT_FALSE(main().isVisible());
    EXPECT_FALSE(config().isVisible());
    EXPECT_TRUE(test.fakes.taskRestriction->applied);
}

TEST_F(LockTest, ADriverWithoutTheLockLinesStillLocksAndUnlocks)
{
    QStringList shortDriver;
    for (int line = 0; line < 40; ++line)
        shortDriver << u"line %1"_s.arg(line);
    test.writeFile(u"LANGUAGE.DRV"_s, shortDriver.join(u"\r\n"_s).toUtf8());
    main().Set_Language();

    startLocked(5);
    lock().Image2_Click();
    // With those lines missing, the buttons get these fallback texts.
    EXPECT_EQ(lock().controls().cmd_Unlock->text(), u"&Unlock..."_s);
    EXPECT_EQ(lock().controls().cmd_UnlockCancel->text(), u"Annulla"_s);
    unlockWith(u"wrong"_s);
    ASSERT_EQ(test.fakes.dialogs->messages.size(), 1u);
    // The refusal falls back to the built-in English line rather than an empty box.
    EXPECT_EQ(test.fakes.dialogs->messages[0].text, englishLine(58));
    // A blank fallback would let the equality above pass on two empty strings.
    EXPECT_FALSE(englishLine(58).trimmed().isEmpty());
    unlockWith(Password);
    TestProgram::settle();
    EXPECT_FALSE(test.program().hasMyLock());
    EXPECT_TRUE(main().isVisible());
}

} // namespace
