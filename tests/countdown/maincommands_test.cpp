/*
 * Tests the main window's commands: the quick effect list, always-on-top, the font steps,
 * switching to the compact window, options, close and the snapshot trigger. The quick list mirrors
 * the options dialog's effect list by position, so MainCommandsTest fills that list with ten
 * entries when it is empty. chooseQuickly drives the quick list the way a user's pick would.
 * Parameterised suites cover the font bounds, the play/pause caption in each count state, and the
 * pixel column at which a mouse move asks for a snapshot.
 */
#include "countdownfixture.h"

#include "core/printers.h"

#include <QMouseEvent>
#include <QSignalSpy>

#include <ostream>

using namespace Qt::StringLiterals;

namespace {

class MainCommandsTest : public CountdownTest
{
protected:
    /// The options dialog's end-effect list, with ten entries as its load gives it.
    QComboBox& effects()
    {
        QComboBox& list = *config().controls().Combo_Effect;
        // The list is filled only when empty, so repeated calls in one test keep the same ten
        // entries and the chosen index.
        if (list.count() == 0)
            for (int effect = 0; effect < 10; ++effect)
                list.addItem(u"Effect %1"_s.arg(effect));
        return list;
    }

    void chooseQuickly(int entry)
    {
        QComboBox& list = *clock().Combo_Effects;
        list.setCurrentIndex(entry);
        // setCurrentIndex does not emit activated, the signal for a user's pick, so it is emitted
        // here by hand.
        emit list.activated(entry);
    }
};

TEST_F(MainCommandsTest, QuickChoiceListsEveryEffectWithBlanksForThoseThatNeedOptions)
{
    main().lbl_Effect_Click();
    // Opening the list twice checks that the second open does not fill it again.
    main().lbl_Effect_Click();
    const QComboBox& list = *clock().Combo_Effects;
    EXPECT_FALSE(list.isHidden());
    // The text line for each position; -1 marks an entry that needs further options and shows a
    // single space.
    const int lines[] = {30, 32, 37, 38, 39, -1, 60, -1, 65, -1};
    ASSERT_EQ(list.count(), 10) << "opening the list again does not add to it";
    for (int entry = 0; entry < 10; ++entry)
        EXPECT_EQ(list.itemText(entry), lines[entry] < 0 ? u" "_s : test.program().texts().line(lines[entry]));
}

TEST_F(MainCommandsTest, QuickChoiceOpensOnTheEffectInForce)
{
    // -1 is QComboBox's no-selection index, and the quick list must follow it too.
    for (const int effect : {4, -1, 8, 0}) {
        SCOPED_TRACE(effect);
        effects().setCurrentIndex(effect);
        main().lbl_Effect_Click();
        EXPECT_EQ(clock().Combo_Effects->currentIndex(), effect);
    }
}

TEST_F(MainCommandsTest, BlankQuickChoiceEntriesChangeNothing)
{
    effects().setCurrentIndex(0);
    // The caption is set by hand so the test can see that a blank entry leaves it untouched.
    clock().lbl_Effect->setText(u"[ Effect 0 ]"_s);
    main().lbl_Effect_Click();
    for (int blank : {5, 7, 9}) {
        SCOPED_TRACE(blank);
        chooseQuickly(blank);
        EXPECT_EQ(effects().currentIndex(), 0);
        EXPECT_EQ(clock().lbl_Effect->text(), u"[ Effect 0 ]"_s);
        EXPECT_FALSE(clock().Combo_Effects->isHidden());
    }
}

TEST_F(MainCommandsTest, QuickChoiceChangesTheEffectOfARunningCount)
{
    effects().setCurrentIndex(0);
    // A 30-second count is running, so the check can show that the effect changes without stopping
    // the count.
    configure(0, 0, 30);
    config().Start_Timer();
    main().lbl_Effect_Click();
    chooseQuickly(2);
    EXPECT_EQ(effects().currentIndex(), 2);
    // The caption is the chosen entry's text between "[ " and " ]".
    EXPECT_EQ(clock().lbl_Effect->text(), u"[ "_s + effects().itemText(2) + u" ]"_s);
    EXPECT_TRUE(clock().Combo_Effects->isHidden());
    EXPECT_TRUE(count().tick().isEnabled());
}

TEST_F(MainCommandsTest, AlwaysOnTopTwiceReturnsToNormalStacking)
{
    main().show();
    for (bool onTop : {true, false}) {
        // The first click sets the flag to 1 and puts the window on top, and the second sets it
        // back to 0. Changing window flags hides a Qt widget, so the checks require that the
        // frameless hint survives and the window is shown again.
        main().lbl_AlwaysTop_Click();
        EXPECT_EQ(test.program().look().txt_Top, onTop ? u"1"_s : u"0"_s);
        EXPECT_EQ(main().windowFlags().testFlag(Qt::WindowStaysOnTopHint), onTop);
        EXPECT_TRUE(main().windowFlags().testFlag(Qt::FramelessWindowHint));
        EXPECT_EQ(clock().Shape_Top->isVisible(), onTop);
        EXPECT_TRUE(main().isVisible());
    }
}

struct FontCase
{
    qreal points;
    bool larger;
    qreal expected;

    // Prints the starting size and direction, so each gtest case is named readably.
    friend void PrintTo(const FontCase& c, std::ostream* os) { *os << c.points << (c.larger ? " +" : " -"); }
};

class ClockFontSize : public MainCommandsTest, public testing::WithParamInterface<FontCase>
{ };

TEST_P(ClockFontSize, StepsFourPointsWithinTheBounds)
{
    // The digits and their shadow are both set, because the command must resize the two together.
    for (QLabel* digits : {clock().lbl_Time, clock().lbl_TimeShadow}) {
        QFont font = digits->font();
        font.setPointSizeF(GetParam().points);
        digits->setFont(font);
    }
    if (GetParam().larger)
        main().lbl_FontPiu_Click();
    else
        main().lbl_FontMeno_Click();
    EXPECT_EQ(clock().lbl_Time->font().pointSizeF(), GetParam().expected);
    EXPECT_EQ(clock().lbl_TimeShadow->font().pointSizeF(), GetParam().expected);
    // A step that meets a bound must not end the program.
    EXPECT_FALSE(test.program().hasEnded());
}

// Steps are 4 points, held between 6 and 300. 63 goes up to 67 or down to 59, and 12.5 goes down
// to 8.5. Going up from 298 stops at 300, going down from 8 stops at 6, and a size already at a
// bound stays there.
INSTANTIATE_TEST_SUITE_P(Cases, ClockFontSize,
    testing::Values(FontCase {63, true, 67}, FontCase {63, false, 59}, FontCase {12.5, false, 8.5},
        FontCase {298, true, 300}, FontCase {300, true, 300}, FontCase {8, false, 6}, FontCase {6, false, 6}));

struct SwitchCase
{
    const char* state;
    bool started;
    bool paused;
    const char16_t* caption;
    bool enabled;

    friend void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.state; }
};

class SwitchToCompact : public MainCommandsTest, public testing::WithParamInterface<SwitchCase>
{ };

TEST_P(SwitchToCompact, ShowsTheCompactWindowWithThePlayPauseOfTheCount)
{
    // Never started gives a disabled play caption, running gives the pause caption, and paused
    // gives an enabled play caption.
    if (GetParam().started) {
        configure(0, 0, 30);
        config().Start_Timer();
    }
    if (GetParam().paused)
        main().lbl_Play_Pause_Click();
    main().show();
    main().lbl_Minimize_Click();

    Ui::Compact& view = compact().controls();
    EXPECT_FALSE(main().isVisible());
    EXPECT_TRUE(compact().isVisible());
    EXPECT_EQ(test.program().look().txt_FlagCompact, u"1"_s);
    EXPECT_FALSE(view.lbl_Time->isHidden());
    EXPECT_EQ(view.lbl_Play_Pause->text(), QString::fromUtf16(GetParam().caption));
    EXPECT_EQ(view.lbl_Play_Pause->isEnabled(), GetParam().enabled);
    // The play/pause and restart tooltips carry their shortcut letter in brackets, and the
    // switch's tooltip has none.
    EXPECT_EQ(view.lbl_Play_Pause->toolTip(), test.program().texts().line(16) + u" (P)"_s);
    EXPECT_EQ(view.lbl_Restart->toolTip(), test.program().texts().line(17) + u" (R)"_s);
    EXPECT_EQ(view.lbl_Switch->toolTip(), test.program().texts().line(104));
}

INSTANTIATE_TEST_SUITE_P(Cases, SwitchToCompact,
    testing::Values(SwitchCase {"never started", false, false, u" > ", false},
        SwitchCase {"running", true, false, u" || ", true}, SwitchCase {"paused", true, true, u" > ", true}));

TEST_F(MainCommandsTest, CompactWindowFollowsAlwaysOnTop)
{
    for (bool onTop : {true, false}) {
        // The flag is set straight in the look settings, and the switch to compact must pick it
        // up.
        test.program().look().txt_Top = onTop ? u"1"_s : u"0"_s;
        main().lbl_Minimize_Click();
        EXPECT_EQ(compact().windowFlags().testFlag(Qt::WindowStaysOnTopHint), onTop);
        // Switching back and settling before the next round starts each round from the main
        // window.
        compact().lbl_Switch_Click();
        TestProgram::settle();
    }
}

TEST_F(MainCommandsTest, OptionsEnableApplyOnlyForAClockThatIsNotZero)
{
    // Apply (Command5) must be enabled only when the clock text is not all zeros.
    for (const auto& [clockText, apply] : {std::pair {u"00:00:00"_s, false}, std::pair {u"00:01:30"_s, true}}) {
        SCOPED_TRACE(clockText.toStdString());
        main().show();
        clock().lbl_Time->setText(clockText);
        main().lbl_Opzioni_Click();
        EXPECT_FALSE(main().isVisible());
        EXPECT_TRUE(config().isVisible());
        EXPECT_EQ(config().controls().Command5->isEnabled(), apply);
    }
}

TEST_F(MainCommandsTest, CloseEndsTheProgram)
{
    main().show();
    main().lbl_Chiudi_Click();
    EXPECT_TRUE(test.program().hasEnded());
    // Close must end the program with exit status 0 and hide the main window.
    EXPECT_EQ(test.program().exitStatus(), 0);
    EXPECT_FALSE(main().isVisible());
}

struct TriggerCase
{
    double twipsPerPixel;
    qreal x;
    bool opens;

    friend void PrintTo(const TriggerCase& c, std::ostream* os) { *os << c.twipsPerPixel << " at " << c.x; }
};

class SnapShotTrigger : public testing::TestWithParam<TriggerCase>
{ };

// A mouse move asks for a snapshot only on one pixel column, which depends on the twips per pixel.
// At 12 it is column 515: 515.4 counts as 515, while 514 and 516 do not. At 1440/110, 512 opens
// and 511 does not. At 15, 496 does not open.
TEST_P(SnapShotTrigger, OpensAtPixelColumn515Only)
{
    // Each case builds its own TestProgram, so the twips-per-pixel fake is set before the main
    // window is first asked for.
    TestProgram test;
    test.fakes.system->tppX = GetParam().twipsPerPixel;
    Main& main = test.program().main();
    QSignalSpy requests(&main, &Main::snapShotRequested);
    const QPointF at(GetParam().x, 2);
    // A plain move with no button pressed, at y 2, sent straight to the window.
    QMouseEvent move(QEvent::MouseMove, at, main.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&main, &move);
    EXPECT_EQ(requests.size(), GetParam().opens ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, SnapShotTrigger,
    testing::Values(TriggerCase {12, 515, true}, TriggerCase {12, 515.4, true}, TriggerCase {12, 514, false},
        TriggerCase {12, 516, false}, TriggerCase {1440.0 / 110, 512, true}, TriggerCase {1440.0 / 110, 511, false},
        TriggerCase {15, 496, false}));

TEST_F(MainCommandsTest, SnapShotCommandAsksForTheCapture)
{
    QSignalSpy requests(&main(), &Main::snapShotRequested);
    clock().lbl_SnapShot->show();
    // Emitting clicked stands for a press, and the command must turn it into exactly one
    // snapShotRequested signal.
    emit clock().lbl_SnapShot->clicked();
    EXPECT_EQ(requests.size(), 1);
}

} // namespace
