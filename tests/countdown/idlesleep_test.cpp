/*
 * Drives one count through start, tick, pause, resume, pause and resume from the compact window,
 * end and restart. After each step it checks that the fake power service holds idle sleep off
 * exactly when the tick timer runs.
 */
#include "countdownfixture.h"

#include <functional>

namespace {

struct Step
{
    const char* name;
    std::function<void()> run;
    bool inhibited; ///< idle sleep held off afterwards
};

TEST_F(CountdownTest, IdleSleepIsHeldOffExactlyWhileTheCountRuns)
{
    const Step steps[] = {
        {"start", [this] { config().Start_Timer(); }, true},
        {"tick", [this] { tick(); }, true},
        {"pause", [this] { main().lbl_Play_Pause_Click(); }, false},
        {"resume", [this] { main().lbl_Play_Pause_Click(); }, true},
        {"pause in the compact window",
            [this] {
                // The switch to the compact window must come first so that its play/pause is the
                // one pressed.
                main().lbl_Minimize_Click();
                compact().lbl_Play_Pause_Click();
            },
            false},
        {"resume in the compact window", [this] { compact().lbl_Play_Pause_Click(); }, true},
        {"end",
            [this] {
                tick();
                tick();
            },
            false},
        {"restart", [this] { main().lbl_Restart_Click(); }, true},
    };
    // Hours, minutes, seconds: a one-second count, short enough for the two ticks of the end step
    // to finish it.
    configure(0, 0, 1);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.run();
        EXPECT_EQ(test.fakes.power->idleSleepInhibited, step.inhibited);
        // The running tick timer must agree with the power hold, so a count that runs without
        // holding sleep off fails here too.
        EXPECT_EQ(count().tick().isEnabled(), step.inhibited);
    }
}

} // namespace
