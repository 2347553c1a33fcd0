#pragma once

#include "countdown/count.h"
#include "countdown/main.h"
#include "fakes/testprogram.h"
#include "settings/config.h"
#include "ui_config.h"
#include "ui_main.h"

#include <gtest/gtest.h>

/// The options dialog of a program on fakes, in a program folder laid out from data/.
class ConfigTest : public ::testing::Test
{
protected:
    Main& main() { return test.program().main(); }
    Count& count() { return test.program().count(); }
    Config& config() { return test.program().config(); }
    Ui::Config& ui() { return config().controls(); }
    QString language(int line) { return test.program().texts().line(line); }

    /// Sets the duration with the scroll bars, as the user does.
    void scrollTo(int hours, int minutes, int seconds);
    /// Unloads the dialog, so the next reference loads it afresh.
    void reload();
    QByteArray settingsFile() const;

    TestProgram test;
};
