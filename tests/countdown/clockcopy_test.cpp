/*
 * Checks that the compact window and the lock window each copy the main window's clock label on
 * their own timer. That timer runs only while its window is shown. Each CopyingWindow case
 * supplies accessors for its window, its timer and its clock label, so one test body covers both
 * windows.
 */
#include "countdown/compact.h"
#include "countdown/main.h"
#include "fakes/testprogram.h"
#include "lock/mylock.h"
#include "ui_compact.h"
#include "ui_main.h"
#include "ui_mylock.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct CopyingWindow
{
    const char* name;
    // Plain function pointers, which the captureless lambdas of the instantiation convert to.
    QWidget& (*window)(Program&);
    Timer& (*timer)(Program&);
    QLabel& (*clock)(Program&);

    friend void PrintTo(const CopyingWindow& c, std::ostream* os) { *os << c.name; }
};

class ClockCopy : public testing::TestWithParam<CopyingWindow>
{
protected:
    Program& program() { return test.program(); }
    QWidget& window() { return GetParam().window(program()); }
    Timer& timer() { return GetParam().timer(program()); }
    QLabel& copy() { return GetParam().clock(program()); }
    // The main window's clock, the source that both copies follow.
    QLabel& mainClock() { return *program().main().controls().lbl_Time; }

    TestProgram test;
};

TEST_P(ClockCopy, RunsOnlyWhileTheWindowShows)
{
    window().hide();
    EXPECT_FALSE(timer().isEnabled());

    mainClock().setText(QStringLiteral("00:41:07"));
    window().show();
    EXPECT_TRUE(timer().isEnabled());
    // The copy is taken when the window shows, before any tick.
    EXPECT_EQ(copy().text(), mainClock().text()) << "a window that shows again shows the clock at once";

    mainClock().setText(QStringLiteral("00:41:06"));
    // A changed main clock must reach the copy on the next tick, which is fired by hand.
    ASSERT_TRUE(TestProgram::fire(timer()));
    EXPECT_EQ(copy().text(), mainClock().text());

    window().hide();
    // Hiding the window again stops its timer.
    EXPECT_FALSE(timer().isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Windows, ClockCopy,
    testing::Values(CopyingWindow {"compact", [](Program& p) -> QWidget& { return p.compact(); },
                        [](Program& p) -> Timer& { return p.compact().Timer1(); },
                        [](Program& p) -> QLabel& { return *p.compact().controls().lbl_Time; }},
        CopyingWindow {"lock", [](Program& p) -> QWidget& { return p.myLock(); },
            [](Program& p) -> Timer& { return p.myLock().Timer1(); },
            [](Program& p) -> QLabel& { return *p.myLock().controls().lbl_LockTime; }}));

} // namespace
