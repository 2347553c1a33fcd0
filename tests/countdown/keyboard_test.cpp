/*
 * Tests the keyboard and accessibility side of the countdown windows. Commands take tab focus only
 * once their window shows, and Tab walks them in reading order. Space, Return and keypad Enter
 * press the focused command, and letter shortcuts press theirs from anywhere. A start moves the
 * focus to play/pause, and Escape presses nothing. KeyboardTest sets the language and then cuts
 * each command's clicked connection to the main window, so QSignalSpy counts presses without the
 * commands doing their work; the compact-window test does the same to its own commands.
 */
#include "countdownfixture.h"

#include "core/printers.h"
#include "countdown/clicklabel.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace {

class KeyboardTest : public CountdownTest
{
protected:
    KeyboardTest()
    {
        // The language is set and read back before the commands are cut loose, so the tooltips
        // that the accessibility test reads are already in place.
        main().Set_Language();
        main().Get_Language();
        // Only the keys are under test here: the commands' own work stays out of it.
        for (ClickLabel* command : main().findChildren<ClickLabel*>()) {
            // A null slot drops every connection from clicked to the main window but leaves the
            // signal for spies to count.
            QObject::disconnect(command, &ClickLabel::clicked, &main(), nullptr);
            // Some commands start hidden, and a hidden widget takes neither Tab focus nor
            // shortcuts, so all are shown here.
            command->setHidden(false);
        }
        main().show();
        // The window must be active for key clicks to reach the focused widget.
        QApplication::setActiveWindow(&main());
    }

    /// The commands in reading order: the close box at the top, the effect line, then the bottom row.
    std::vector<ClickLabel*> commandsInReadingOrder()
    {
        return {clock().lbl_Chiudi, clock().lbl_Effect, clock().lbl_Play_Pause, clock().lbl_Restart,
            clock().lbl_FontMeno, clock().lbl_FontPiu, clock().lbl_SnapShot, clock().lbl_AlwaysTop,
            clock().lbl_Minimize, clock().lbl_Opzioni, clock().lbl_About};
    }
};

TEST_F(CountdownTest, CommandsTakeTheFocusOnceTheirWindowShowsAndLayOutNoTextBefore)
{
    // The commands are collected while the window is still hidden, so the QTextDocument check
    // below sees the state before the first show.
    const QList<ClickLabel*> commands = main().findChildren<ClickLabel*>();
    ASSERT_FALSE(commands.isEmpty());
    EXPECT_TRUE(main().findChildren<QTextDocument*>().isEmpty()) << "the hidden window laid out command texts";
    main().show();
    for (const ClickLabel* command : commands) {
        EXPECT_EQ(command->focusPolicy(), Qt::TabFocus) << command->objectName().toStdString();
        // Laid out as a label that takes the focus from the start lays its text out, so it looks the same.
        QLabel focusFromTheStart;
        focusFromTheStart.setFocusPolicy(Qt::TabFocus);
        focusFromTheStart.setText(command->text());
        // Equal counts of QTextDocument children mean the command ended up with the same text
        // layout as a label that was focusable from the start.
        EXPECT_EQ(
            command->findChildren<QTextDocument*>().size(), focusFromTheStart.findChildren<QTextDocument*>().size())
            << command->objectName().toStdString();
    }
}

TEST_F(KeyboardTest, TabReachesEveryCommandInReadingOrderAndSpaceOrEnterRunsIt)
{
    const std::vector<ClickLabel*> commands = commandsInReadingOrder();
    // Focus starts on the last command so that the first Tab wraps round to the close box, the
    // first in reading order.
    commands.back()->setFocus(Qt::TabFocusReason);
    for (ClickLabel* command : commands) {
        SCOPED_TRACE(command->objectName().toStdString());
        QTest::keyClick(main().focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(main().focusWidget(), command) << main().focusWidget()->objectName().toStdString();
        QSignalSpy clicks(command, &ClickLabel::clicked);
        // Three keys must give three clicks: Space, Return and keypad Enter each press the focused
        // command.
        QTest::keyClick(command, Qt::Key_Space);
        QTest::keyClick(command, Qt::Key_Return);
        QTest::keyClick(command, Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ(clicks.count(), 3);
        command->setEnabled(false);
        QTest::keyClick(command, Qt::Key_Space);
        EXPECT_EQ(clicks.count(), 3) << "a disabled command does not run";
        command->setEnabled(true);
        // Disabling moved the focus on.
        command->setFocus(Qt::TabFocusReason);
    }
}

TEST_F(KeyboardTest, ScreenReadersSeeNamedButtonsThatCanBePressed)
{
    for (ClickLabel* command : commandsInReadingOrder()) {
        SCOPED_TRACE(command->objectName().toStdString());
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(command);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->role(), QAccessible::Button);
        EXPECT_FALSE(command->toolTip().isEmpty());
        // Play/pause says what a press does now: no count runs here, so resume.
        EXPECT_EQ(accessible->text(QAccessible::Name),
            command == clock().lbl_Play_Pause ? test.program().texts().line(301) : command->toolTip());
        QAccessibleActionInterface* actions = accessible->actionInterface();
        ASSERT_NE(actions, nullptr);
        ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        QSignalSpy clicks(command, &ClickLabel::clicked);
        // Pressing through the accessibility action must emit clicked once, as a mouse or key
        // press does.
        actions->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(clicks.count(), 1);
    }
}

TEST_F(KeyboardTest, TheClockIsNamedByTheTimeItShows)
{
    // A one-minute count, started and ticked once, is expected to read 00:01:00, and that text is
    // the clock's accessible name.
    configure(0, 1, 0);
    config().Start_Timer();
    tick();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(clock().lbl_Time);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), u"00:01:00"_s);
}

struct ShortcutCase
{
    Qt::Key key;
    // A pointer to a Ui::Main member, applied to clock() with .* in the loop, so each case can
    // name its command before the fixture's windows exist.
    ClickLabel* Ui::Main::*command;
};

TEST_F(KeyboardTest, ShortcutsRunTheirCommandsWhereverTheFocusIs)
{
    const ShortcutCase cases[] = {
        {Qt::Key_P, &Ui::Main::lbl_Play_Pause},
        {Qt::Key_Space, &Ui::Main::lbl_Play_Pause},
        {Qt::Key_R, &Ui::Main::lbl_Restart},
        {Qt::Key_Plus, &Ui::Main::lbl_FontPiu},
        {Qt::Key_Minus, &Ui::Main::lbl_FontMeno},
        {Qt::Key_O, &Ui::Main::lbl_Opzioni},
    };
    for (const ShortcutCase& c : cases) {
        ClickLabel* command = clock().*c.command;
        SCOPED_TRACE(command->objectName().toStdString());
        QSignalSpy clicks(command, &ClickLabel::clicked);
        // Each shortcut is tried first with the window itself focused.
        main().setFocus();
        QTest::keyClick(&main(), c.key);
        // Space belongs to a focused command itself.
        if (c.key != Qt::Key_Space) {
            // It is then tried with another command focused, which must pass the key on rather
            // than swallow it.
            clock().lbl_About->setFocus();
            QTest::keyClick(clock().lbl_About, c.key);
        }
        // Space is pressed once, from the window only; every other key is pressed twice, once from
        // the window and once from lbl_About.
        const int expected = c.key == Qt::Key_Space ? 1 : 2;
        EXPECT_EQ(clicks.count(), expected);
        // A hidden command's shortcut must not fire, so the count stays where it was.
        command->setHidden(true);
        main().setFocus();
        QTest::keyClick(&main(), c.key);
        EXPECT_EQ(clicks.count(), expected) << "a hidden command does not run";
        command->setHidden(false);
    }
}

TEST_F(CountdownTest, AStartPutsTheFocusOnPauseSoThatSpacePauses)
{
    configure(0, 1, 0);
    main().show();
    // The focus sat on another command before the start.
    clock().lbl_FontMeno->setFocus(Qt::TabFocusReason);
    // The start must move the focus from lbl_FontMeno to play/pause. The Space that follows then
    // pauses, which shows as the tick timer stopping.
    config().Start_Timer();
    // The command that has the focus whenever the window has it.
    ASSERT_EQ(main().focusWidget(), clock().lbl_Play_Pause);
    QTest::keyClick(main().focusWidget(), Qt::Key_Space);
    EXPECT_FALSE(count().tick().isEnabled());
}

TEST_F(CountdownTest, AStartInTheCompactViewPutsTheFocusOnItsPause)
{
    configure(0, 1, 0);
    main().lbl_Minimize_Click();
    // The focus is put on the switch first, so the check shows that the start moved it.
    compact().controls().lbl_Switch->setFocus(Qt::TabFocusReason);
    config().Start_Timer();
    EXPECT_EQ(compact().focusWidget(), compact().controls().lbl_Play_Pause);
}

TEST_F(KeyboardTest, SpaceRunsTheFocusedCommandRatherThanPause)
{
    QSignalSpy pauses(clock().lbl_Play_Pause, &ClickLabel::clicked);
    QSignalSpy abouts(clock().lbl_About, &ClickLabel::clicked);
    clock().lbl_About->setFocus();
    // With About focused, Space goes to About alone; the window's Space shortcut for play/pause
    // must not fire as well.
    QTest::keyClick(clock().lbl_About, Qt::Key_Space);
    EXPECT_EQ(abouts.count(), 1);
    EXPECT_EQ(pauses.count(), 0);
}

TEST_F(KeyboardTest, EscapeNeverClosesTheWindow)
{
    // QSignalSpy is a QObject and cannot be copied or moved, so each spy is held through
    // unique_ptr in the vector.
    std::vector<std::unique_ptr<QSignalSpy>> clicks;
    for (ClickLabel* command : commandsInReadingOrder())
        clicks.push_back(std::make_unique<QSignalSpy>(command, &ClickLabel::clicked));
    main().setFocus();
    QTest::keyClick(&main(), Qt::Key_Escape);
    clock().lbl_Chiudi->setFocus();
    // Escape is sent both to the window and to the close box itself; neither may hide the window,
    // end the program or press any command.
    QTest::keyClick(clock().lbl_Chiudi, Qt::Key_Escape);
    EXPECT_TRUE(main().isVisible());
    EXPECT_FALSE(test.program().hasEnded());
    for (const auto& spy : clicks)
        EXPECT_EQ(spy->count(), 0);
}

TEST_F(KeyboardTest, TheCompactWindowTabsThroughItsCommandsAndTakesTheCountKeys)
{
    Compact& small = compact();
    Ui::Compact& commands = small.controls();
    for (ClickLabel* command : small.findChildren<ClickLabel*>()) {
        QObject::disconnect(command, &ClickLabel::clicked, &small, nullptr);
        command->setHidden(false);
        // Play/pause can be disabled before any count starts, and a disabled command takes no Tab
        // focus, so every command is enabled here.
        command->setEnabled(true);
    }
    small.show();
    QApplication::setActiveWindow(&small);
    // Waiting for activation makes sure the key clicks below reach this window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&small));
    const std::vector<ClickLabel*> inOrder = {commands.lbl_Play_Pause, commands.lbl_Restart, commands.lbl_Switch};
    // Focus starts on the last command so that the first Tab wraps to play/pause.
    inOrder.back()->setFocus(Qt::TabFocusReason);
    for (ClickLabel* command : inOrder) {
        QTest::keyClick(small.focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(small.focusWidget(), command) << small.focusWidget()->objectName().toStdString();
    }
    QSignalSpy pauses(commands.lbl_Play_Pause, &ClickLabel::clicked);
    QSignalSpy restarts(commands.lbl_Restart, &ClickLabel::clicked);
    QSignalSpy switches(commands.lbl_Switch, &ClickLabel::clicked);
    small.setFocus();
    // From the window, Space must press play/pause and R must press restart. Escape must press
    // nothing, the switch included, and leave the window shown.
    QTest::keyClick(&small, Qt::Key_Space);
    QTest::keyClick(&small, Qt::Key_R);
    QTest::keyClick(&small, Qt::Key_Escape);
    EXPECT_EQ(pauses.count(), 1);
    EXPECT_EQ(restarts.count(), 1);
    EXPECT_EQ(switches.count(), 0);
    EXPECT_TRUE(small.isVisible());
}

} // namespace
