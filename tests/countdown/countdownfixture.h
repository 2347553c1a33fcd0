#pragma once

#include "countdown/clocklook.h"
#include "countdown/compact.h"
#include "countdown/count.h"
#include "countdown/main.h"
#include "fakes/testprogram.h"
#include "settings/config.h"
#include "ui_compact.h"
#include "ui_config.h"
#include "ui_main.h"

#include <gtest/gtest.h>

/// A program on fakes whose skin table holds recognisable captions and colours.
class CountdownTest : public ::testing::Test
{
protected:
    CountdownTest();

    Main& main() { return test.program().main(); }
    Count& count() { return test.program().count(); }
    Ui::Main& clock() { return main().controls(); }
    Config& config() { return test.program().config(); }
    Compact& compact() { return test.program().compact(); }

    /// Sets the configured time on the options dialog, as its scroll bars do.
    void configure(int hours, int minutes, int seconds);
    /// One tick of the main window's countdown timer; false when it is off.
    bool tick() { return TestProgram::fire(count().tick()); }

    static constexpr quint32 PausedShadow = 0x00112233;
    static constexpr quint32 RunningShadow = 0x00445566;

    TestProgram test;
};
