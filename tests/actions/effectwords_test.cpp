/*
 * Checks EffectWords. Words map to indexes 0 to 9 without regard to case, stored numbers 1 to 10
 * map to the same indexes, and anything else gives no index.
 */
#include "actions/effectwords.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(EffectWords, WordsAndStoredNumbersNameTheEffects)
{
    struct Case
    {
        QString word;
        std::optional<int> index;
    };
    // Stored numbers are one-based and must be plain digits, so "0", "11", "+3" and " 3" are all
    // refused.
    const Case cases[] = {
        {u"sound"_s, 0},
        {u"blink"_s, 1},
        {u"poweroff"_s, 2},
        {u"hangup"_s, 3},
        {u"hangup-poweroff"_s, 4},
        {u"picture"_s, 5},
        {u"hibernate"_s, 6},
        {u"run"_s, 7},
        {u"lock"_s, 8},
        {u"text"_s, 9},
        {u"Text"_s, 9},
        {u"1"_s, 0},
        {u"10"_s, 9},
        {u"0"_s, std::nullopt},
        {u"11"_s, std::nullopt},
        {u"+3"_s, std::nullopt},
        {u" 3"_s, std::nullopt},
        {u"shutdown"_s, std::nullopt},
        {u""_s, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EffectWords::index(c.word), c.index) << c.word.toStdString();
    for (int index = 0; index < 10; ++index)
        EXPECT_EQ(EffectWords::index(EffectWords::word(index)), index);
    // Past the last index, the word is empty.
    EXPECT_EQ(EffectWords::word(10), QString());
}

} // namespace
