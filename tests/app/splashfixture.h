#pragma once

#include "app/splash.h"
#include "countdown/clocklook.h"
#include "countdown/main.h"
#include "fakes/testprogram.h"

#include <QString>

#include <gtest/gtest.h>

/// A program folder from the installation, whose installed program reports version 4.03.2006.
class SplashTest : public ::testing::Test
{
protected:
    SplashTest() { test.fakes.automation->presets[Splash::FileVersionId] = QStringLiteral("4.03.2006"); }

    Splash& splash() { return test.program().splash(); }
    Main& main() { return test.program().main(); }
    QString line(int n) { return test.program().texts().line(n); }
    /// Ticks the start-up counter n times.
    void tick(int n = 1)
    {
        for (int i = 0; i < n; ++i)
            TestProgram::fire(splash().Timer1());
    }
    bool handedOver() { return !splash().isVisible() && main().isVisible(); }

    TestProgram test;
};
