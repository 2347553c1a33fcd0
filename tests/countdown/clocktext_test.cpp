/*
 * Checks ClockText formatting: component pads a field, clock joins three padded fields, and
 * caption builds the window title from the set time and the shown time.
 */
#include "countdown/clocktext.h"

#include <gtest/gtest.h>

TEST(ClockText, ComponentGetsALeadingZeroBelowTen)
{
    // A zero goes in front of any field below ten, -1 and the empty field included; 10 and above
    // stay as given.
    const std::pair<const char*, const char*> cases[] = {
        {"7", "07"},
        {"0", "00"},
        {"12", "12"},
        {"99", "99"},
        {"-1", "0-1"},
        {"", "0"},
        {"10", "10"},
    };
    for (const auto& [field, shown] : cases)
        EXPECT_EQ(ClockText::component(QString::fromLatin1(field)), QString::fromLatin1(shown)) << field;
}

TEST(ClockText, ClockAndCaption)
{
    const QString shown = ClockText::clock(QStringLiteral("1"), QStringLiteral("29"), QStringLiteral("59"));
    EXPECT_EQ(shown, QStringLiteral("01:29:59"));
    // The caption puts the set time first and the shown clock after it.
    EXPECT_EQ(
        ClockText::caption(QStringLiteral("01:30:00"), shown), QStringLiteral("Corvala  ::  01:30:00: | 01:29:59"));
}
