/*
 * Follows the grace window that effect 4 opens after hanging up. A counter and a bar advance on
 * each Timer1 tick, and the thirtieth tick captures the screen if asked and then switches off. The
 * fixture selects effect 4 and fires the timer through TestProgram::fire. It counts a window as on
 * screen when the window is visible and its left edge lies inside the 1024-pixel fake screen.
 * Cancelling goes through Command1_Click, which asks for the password only when the password
 * option is on.
 */
#include "endactionfixture.h"

#include "i18n/language.h"
#include "lock/mylock.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace {

class GraceWindowTest : public EndActionTest
{
protected:
    GraceWindowTest() { chooseEffect(4); }

    Both& grace() { return program().both(); }
    void tickTimes(int ticks)
    {
        for (int tick = 0; tick < ticks; ++tick)
            ASSERT_TRUE(TestProgram::fire(grace().Timer1())) << "tick " << tick;
    }
    QString counter() { return grace().controls().txt_CountDown->text(); }
    // A window moved to x 1024 or beyond counts as out of sight even while it is still visible.
    bool onScreen(const QWidget& window) { return window.isVisible() && window.pos().x() < 1024; }
};

} // namespace

TEST_F(GraceWindowTest, OpensHungUpWithTheOtherWindowsOutOfSight)
{
    program().config().show();
    program().language().show();
    endCount();
    EXPECT_EQ(fakes().dialUp->hangUps, 1);
    EXPECT_TRUE(grace().isVisible());
    EXPECT_FALSE(main().isVisible());
    EXPECT_FALSE(program().config().isVisible());
    EXPECT_FALSE(program().language().isVisible());
    EXPECT_EQ(counter(), u"0"_s);
    EXPECT_EQ(grace().controls().Command1->text(), language(138));
    EXPECT_EQ(grace().controls().lbl_Description->text(), language(139));
    // The hang-up label stays hidden because the hang-up succeeded.
    EXPECT_FALSE(grace().controls().lbl_HangUp->isVisible());
    EXPECT_TRUE(grace().Timer1().isEnabled());
}

TEST_F(GraceWindowTest, ThirtyTicksFillTheBarCaptureAndSwitchOff)
{
    options().chk_Snapshot->setChecked(true);
    endCount();
    const int captureAtEnd = fakes().screenCapture->captures;
    EXPECT_EQ(captureAtEnd, 1) << "the capture option also captures as the count ends";
    // The file from the count's end is removed, so its reappearance proves the second capture.
    QFile::remove(snapshotFile());

    tickTimes(29);
    EXPECT_TRUE(fakes().power->calls.isEmpty());
    // The fill stays below 3975 after 29 ticks. It reaches 3975 on the thirtieth, and the inner
    // bar then matches the outer one's width.
    EXPECT_LT(grace().fillTwips(), 3975);
    EXPECT_EQ(grace().controls().lbl_Description->text(), language(140));
    EXPECT_EQ(counter(), u"29"_s);

    tickTimes(1);
    EXPECT_EQ(grace().fillTwips(), 3975);
    EXPECT_EQ(grace().controls().Shape2->width(), grace().controls().Shape1->width());
    EXPECT_EQ(fakes().screenCapture->captures, 2);
    EXPECT_TRUE(QFile::exists(snapshotFile()));
    EXPECT_EQ(fakes().power->calls, QStringList {u"switchOff"_s});
    // After switching off, both windows are moved off the screen.
    EXPECT_FALSE(onScreen(grace()));
    EXPECT_FALSE(onScreen(main()));

    tickTimes(2);
    // Ticks after the switch-off still advance the counter, here to 32.
    EXPECT_EQ(counter(), u"32"_s);
    EXPECT_EQ(fakes().power->calls.size(), 1) << "the count goes on while the system goes down, without acting";
}

TEST_F(GraceWindowTest, RefusedSwitchOffWarnsOnceAndClosesTheGraceWindow)
{
    fakes().power->succeeds = false;
    endCount();
    tickTimes(30);
    EXPECT_EQ(messages(), QStringList {language(48)});
    // The refused switch-off closes the grace window and brings the main window back.
    EXPECT_FALSE(program().hasBoth());
    EXPECT_TRUE(main().isVisible());
}

TEST_F(GraceWindowTest, HangUpFailureIsToldInTheGraceWindowAndTheSwitchOffStillComes)
{
    fakes().dialUp->fails = true;
    endCount();
    EXPECT_TRUE(messages().isEmpty()) << "a message box would wait for somebody to answer it";
    EXPECT_TRUE(grace().controls().lbl_HangUp->isVisible());
    EXPECT_EQ(grace().controls().lbl_HangUp->text(), language(49));
    tickTimes(30);
    EXPECT_EQ(fakes().power->calls, QStringList {u"switchOff"_s});
}

TEST_F(GraceWindowTest, CancelAskingThePasswordResumesOnAWrongAnswer)
{
    lockWith(u"Secret"_s);
    fakes().taskRestriction->applied = true;
    program().lock(u"Secret"_s);
    endCount();
    tickTimes(12);
    const double fill = grace().fillTwips();

    // The answer is compared case-sensitively, so "secret" is wrong for the password "Secret".
    fakes().dialogs->inputs = {u"secret"_s};
    grace().Command1_Click();
    EXPECT_EQ(fakes().dialogs->prompts, QStringList {language(57)});
    EXPECT_EQ(options().lbl_Password->text(), language(57));
    // A wrong answer leaves the timer, counter and bar as they were, the options hidden and the
    // lock in place.
    EXPECT_TRUE(grace().Timer1().isEnabled());
    EXPECT_EQ(counter(), u"12"_s);
    EXPECT_EQ(grace().fillTwips(), fill);
    EXPECT_FALSE(program().config().isVisible());
    EXPECT_TRUE(program().hasMyLock());

    fakes().dialogs->inputs = {std::nullopt};
    grace().Command1_Click();
    EXPECT_TRUE(grace().Timer1().isEnabled()) << "a cancelled question counts as a wrong answer";

    tickTimes(1);
    EXPECT_EQ(counter(), u"13"_s);
    fakes().dialogs->inputs = {u"Secret"_s};
    // The right answer closes the grace window, drops the lock, shows the options and lifts the
    // restriction, and no switch-off ever happens.
    grace().Command1_Click();
    EXPECT_FALSE(program().hasBoth());
    EXPECT_FALSE(program().hasMyLock());
    EXPECT_TRUE(program().config().isVisible());
    EXPECT_FALSE(fakes().taskRestriction->applied);
    EXPECT_TRUE(fakes().power->calls.isEmpty());
}

TEST_F(GraceWindowTest, CancelWithoutThePasswordOptionOpensTheOptionsAtOnce)
{
    fakes().taskRestriction->applied = true;
    endCount();
    tickTimes(5);
    grace().Command1_Click();
    EXPECT_TRUE(fakes().dialogs->prompts.isEmpty());
    EXPECT_FALSE(program().hasBoth());
    EXPECT_TRUE(program().config().isVisible());
    EXPECT_TRUE(fakes().taskRestriction->applied) << "the restriction is lifted only with the password";

    // Settling lets the closed grace window go, so the next end builds a new one with counter 0
    // and bar fill 15.
    TestProgram::settle();
    endCount();
    EXPECT_EQ(counter(), u"0"_s) << "a new grace window starts afresh";
    EXPECT_EQ(grace().fillTwips(), 15);
}

TEST_F(GraceWindowTest, TheSnapshotIconGoesWhileTheWindowIsOpenAndComesBackOnCancel)
{
    main().controls().lbl_SnapShot->show();
    fakes().trayIcon->shown = true;
    endCount();
    // The tray icon is hidden while the grace window is open and comes back on cancel with its
    // tooltip.
    EXPECT_FALSE(fakes().trayIcon->shown);
    grace().Command1_Click();
    EXPECT_TRUE(fakes().trayIcon->shown);
    EXPECT_EQ(fakes().trayIcon->toolTip, u"Corvala Snapshot"_s);
}
