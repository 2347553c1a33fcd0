/*
 * Checks that once a count starts with the password option ticked, each listed route leaves only
 * the lock window as a way back into the program. Each LockPath gives how the count starts, which
 * end effect is chosen and a route to follow. The test starts locked, runs the route and lets
 * events settle. It then requires that the program is still running, still locked, shows the lock
 * window, has the task restriction applied and shows none of the checked windows. Finally, an
 * empty password must fail, and the set password must bring back the main window.
 */
#include "about/about.h"
#include "actions/both.h"
#include "actions/snapshot.h"
#include "countdown/compact.h"
#include "countdown/count.h"
#include "countdown/main.h"
#include "fakes/testprogram.h"
#include "i18n/language.h"
#include "lock/mylock.h"
#include "settings/browsewav.h"
#include "settings/config.h"
#include "skins/skins.h"
#include "ui_both.h"
#include "ui_compact.h"
#include "ui_config.h"
#include "ui_main.h"
#include "ui_mylock.h"

#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The password each route locks with. One grace case types a string that differs from it only in
// the case of its first letter.
const QString Password = u"Secret 7"_s;

enum class Start
{
    /// OK of the options dialog, the main window in view.
    Ok,
    /// OK of the options dialog while the compact window stands in for the main window.
    OkFromCompact,
    /// The compact window's restart of an ended count, with the password option ticked meanwhile.
    CompactRestart,
};

class LockPaths;

struct LockPath
{
    const char* name;
    Start start;
    int effect;
    std::function<void(LockPaths&)> path;

    friend void PrintTo(const LockPath& path, std::ostream* os) { *os << path.name; }
};

class LockPaths : public testing::TestWithParam<LockPath>
{
public:
    Program& program() { return test.program(); }
    FakeFacilities& fakes() { return test.fakes; }
    Main& main() { return program().main(); }
    Count& count() { return program().count(); }
    Config& config() { return program().config(); }
    Ui::Config& options() { return config().controls(); }
    Compact& compact() { return program().compact(); }

    void runToEnd()
    {
        // Keeps firing the count's timer while fire returns true, which drives the count to its
        // end without real time passing.
        while (TestProgram::fire(count().tick())) { }
    }

    void graceRunsOut()
    {
        runToEnd();
        // Fires at most 30 grace-timer ticks and stops early once the grace window is gone.
        for (int tick = 0; tick < 30 && program().hasBoth(); ++tick)
            TestProgram::fire(program().both().Timer1());
    }

    void click(QWidget& target)
    {
        // Delivered even though the window is hidden, as to a window that another client mapped.
        QTest::mouseClick(&target, Qt::LeftButton);
        TestProgram::settle();
    }

    void startLocked(Start start, int effect)
    {
        // The case's effect constant is used directly as the list index.
        options().Combo_Effect->setCurrentIndex(effect);
        options().HScroll3->setValue(2);
        main().show();
        // Both compact starts minimize to the compact window first.
        if (start != Start::Ok)
            main().lbl_Minimize_Click();
        // For CompactRestart, a first count runs to its end without the password, so the restart
        // from the compact window is the start that locks.
        if (start == Start::CompactRestart) {
            config().Command1_Click();
            runToEnd();
        }
        // The password is ticked only after any earlier count, so only the final start runs
        // locked.
        options().chk_Password->setChecked(true);
        options().txt_Password->setText(Password);
        if (start == Start::CompactRestart) {
            compact().lbl_Restart_Click();
        } else {
            config().show();
            config().Command1_Click();
        }
        // This ASSERT returns only from the helper. The test body asserts the locked state again
        // after the route.
        ASSERT_TRUE(program().isLocked());
    }

    /// The names of the shown windows that would give the program away without the password.
    QStringList unlockedWindowsInView()
    {
        QStringList shown;
        // The loaded flag is checked first, so a window that was never created is not built just
        // to be checked. The main window is always checked.
        const auto check = [&shown](const char* name, bool loaded, const std::function<QWidget&()>& window) {
            if (loaded && window().isVisible())
                shown << QString::fromLatin1(name);
        };
        check("Main", true, [this]() -> QWidget& { return main(); });
        check("Config", program().hasConfig(), [this]() -> QWidget& { return config(); });
        check("About", program().hasAbout(), [this]() -> QWidget& { return program().about(); });
        check("Skins", program().hasSkins(), [this]() -> QWidget& { return program().skins(); });
        check("Language", program().hasLanguage(), [this]() -> QWidget& { return program().language(); });
        check("SnapShot", program().hasSnapShot(), [this]() -> QWidget& { return program().snapShot(); });
        check("BrowseWAV", program().hasBrowseWav(), [this]() -> QWidget& { return program().browseWav(); });
        return shown;
    }

    /// Types into the lock window; true when the program came back.
    bool unlockWith(const QString& typed)
    {
        MyLock& lock = program().myLock();
        lock.Image2_Click();
        lock.controls().txt_Password->setText(typed);
        lock.cmd_Unlock_Click();
        TestProgram::settle();
        // Success is judged by the lock state after pending events run, not by which windows are
        // visible.
        return !program().isLocked();
    }

    TestProgram test;
};

TEST_P(LockPaths, LeaveOnlyTheLockWindowAsTheWayIn)
{
    startLocked(GetParam().start, GetParam().effect);
    GetParam().path(*this);
    TestProgram::settle();

    EXPECT_FALSE(program().hasEnded());
    ASSERT_TRUE(program().isLocked());
    EXPECT_TRUE(program().myLock().isVisible());
    EXPECT_TRUE(fakes().taskRestriction->applied);
    EXPECT_EQ(unlockedWindowsInView(), QStringList());

    // Messages left by the route are cleared before the unlock attempts.
    fakes().dialogs->messages.clear();
    EXPECT_FALSE(unlockWith(QString())) << "an empty field must not unlock";
    EXPECT_EQ(unlockedWindowsInView(), QStringList());
    EXPECT_TRUE(unlockWith(Password));
    EXPECT_TRUE(main().isVisible());
}

constexpr int Blink = 1;
constexpr int SwitchOff = 2;
constexpr int HangUpAndSwitchOff = 4;

INSTANTIATE_TEST_SUITE_P(Paths, LockPaths,
    testing::Values(LockPath {"RefusedSwitchOff", Start::Ok, SwitchOff,
                        [](LockPaths& t) {
                            // A refused power action must raise exactly one message and still
                            // leave the program locked.
                            t.fakes().power->succeeds = false;
                            t.runToEnd();
                            EXPECT_EQ(t.fakes().dialogs->messages.size(), 1u);
                        }},
        LockPath {"RefusedSwitchOffAfterACapture", Start::Ok, SwitchOff,
            [](LockPaths& t) {
                t.options().chk_Snapshot->setChecked(true);
                t.fakes().power->succeeds = false;
                t.runToEnd();
            }},
        LockPath {"RefusedSwitchOffInCompactView", Start::OkFromCompact, SwitchOff,
            [](LockPaths& t) {
                t.fakes().power->succeeds = false;
                t.runToEnd();
                t.compact().lbl_Switch_Click();
            }},
        LockPath {"GraceRunsOutAndSwitchOffIsRefused", Start::Ok, HangUpAndSwitchOff,
            [](LockPaths& t) {
                t.fakes().power->succeeds = false;
                t.graceRunsOut();
            }},
        LockPath {"GraceCancelWithAWrongPassword", Start::Ok, HangUpAndSwitchOff,
            [](LockPaths& t) {
                t.runToEnd();
                // The queued input differs from Password only in case, so the grace cancel must be
                // refused and the grace timer must keep running.
                t.fakes().dialogs->inputs = {u"secret 7"_s};
                t.program().both().Command1_Click();
                EXPECT_TRUE(t.program().both().Timer1().isEnabled());
            }},
        LockPath {"GraceCancelAfterTheOptionsWereReloaded", Start::Ok, HangUpAndSwitchOff,
            [](LockPaths& t) {
                t.runToEnd();
                // With the options dialog unloaded, an empty input must still not cancel the grace
                // period.
                t.program().unloadConfig();
                t.fakes().dialogs->inputs = {QString()};
                t.program().both().Command1_Click();
            }},
        LockPath {"EndOfACountThatBlinks", Start::Ok, Blink,
            [](LockPaths& t) {
                t.runToEnd();
                // Timer2 is fired once after the count ends, for the blink effect.
                TestProgram::fire(t.main().Timer2());
            }},
        LockPath {"CompactSwitch", Start::OkFromCompact, Blink, [](LockPaths& t) { t.compact().lbl_Switch_Click(); }},
        LockPath {"CompactSwitchClicked", Start::OkFromCompact, Blink,
            [](LockPaths& t) { t.click(*t.compact().controls().lbl_Switch); }},
        LockPath {"CompactCloseBox", Start::OkFromCompact, Blink, [](LockPaths& t) { t.compact().close(); }},
        LockPath {"CompactRestartThenSwitch", Start::CompactRestart, Blink,
            [](LockPaths& t) {
                t.compact().lbl_Switch_Click();
                t.click(*t.compact().controls().lbl_Switch);
            }},
        LockPath {"CloseRequestToTheHiddenCompactWindow", Start::Ok, Blink, [](LockPaths& t) { t.compact().close(); }},
        LockPath {"CloseRequestToTheHiddenOptionsDialog", Start::Ok, Blink, [](LockPaths& t) { t.config().close(); }},
        LockPath {"OptionsDialogReloaded", Start::Ok, Blink, [](LockPaths& t) { t.program().unloadConfig(); }},
        LockPath {"CloseRequestToTheHiddenMainWindow", Start::Ok, Blink, [](LockPaths& t) { t.main().close(); }},
        LockPath {"OptionsClickedInTheHiddenMainWindow", Start::Ok, Blink,
            [](LockPaths& t) { t.click(*t.main().controls().lbl_Opzioni); }},
        LockPath {"AboutClickedInTheHiddenMainWindow", Start::Ok, Blink,
            [](LockPaths& t) { t.click(*t.main().controls().lbl_About); }},
        LockPath {"PointerOnTheSnapshotTrigger", Start::Ok, Blink,
            [](LockPaths& t) {
                const QPointF at(515, 2);
                // The move goes straight to the hidden main window, at the point this case uses as
                // the snapshot trigger.
                QMouseEvent move(
                    QEvent::MouseMove, at, t.main().mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
                QCoreApplication::sendEvent(&t.main(), &move);
            }},
        LockPath {"AboutWindowClosed", Start::Ok, Blink, [](LockPaths& t) { t.program().about().Command1_Click(); }},
        LockPath {"SkinsManagerClosed", Start::Ok, Blink, [](LockPaths& t) { t.program().skins().Command1_Click(); }},
        LockPath {"LanguageChangerCancelled", Start::Ok, Blink,
            [](LockPaths& t) { t.program().language().Command2_Click(); }},
        LockPath {
            "SoundPickerCancelled", Start::Ok, Blink, [](LockPaths& t) { t.program().browseWav().Command2_Click(); }}),
    [](const testing::TestParamInfo<LockPath>& info) { return std::string(info.param.name); });

} // namespace
