/*
 * Checks the skin text readers against tables of cases. skinColour takes decimal or &H hexadecimal
 * colour text; skinShadow takes either colour text or the capital word NO; skinFontSize reads a
 * number with the given locale's decimal separator; colourFromBgr turns a packed blue-green-red
 * number into a QColor. Each reader has a case struct of input and expected result, a
 * parameterised fixture and one instantiation, and std::nullopt, named Fails, marks input that
 * must be refused. The PrintTo overloads let gtest name a failing case by its quoted text rather
 * than its raw bytes.
 */
#include "skins/skinvalues.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using namespace Qt::StringLiterals;

// Prints a colour as its #rrggbb name in failure messages of the ColourFromBgr expectation; being
// in the global namespace beside QColor, gtest finds it by argument-dependent lookup.
void PrintTo(const QColor& colour, std::ostream* os)
{
    *os << colour.name().toStdString();
}

namespace {

// An empty optional compares unequal to any value, so EXPECT_EQ fails whenever the reader returns
// a colour, shadow or size for text it should refuse.
constexpr std::nullopt_t Fails = std::nullopt;

// Wraps the text in double quotes so an empty or all-blank case is still visible when gtest prints
// it.
std::string quoted(const char16_t* text)
{
    return '"' + QString::fromUtf16(text).toStdString() + '"';
}

struct ColourCase
{
    const char16_t* text;
    std::optional<quint32> value;

    friend void PrintTo(const ColourCase& c, std::ostream* os) { *os << quoted(c.text); }
};

class SkinColour : public testing::TestWithParam<ColourCase>
{ };

TEST_P(SkinColour, ReadsDecimalAndHexadecimalText)
{
    EXPECT_EQ(skinColour(GetParam().text), GetParam().value);
}

// Accepted: decimal with leading zeros and surrounding blanks, and &H or &h with any digit case
// and leading zeros. Refused: signs, inner blanks, a 0x prefix, digits outside ASCII, and anything
// above 0xFFFFFF, e.g. 16777216 is one past 16777215 and &H1000000 one past &HFFFFFF. The 32-bit
// and longer inputs expect a refusal, not a value wrapped to fit.
INSTANTIATE_TEST_SUITE_P(Cases, SkinColour,
    testing::Values(ColourCase {u"0", 0}, ColourCase {u"255", 255}, ColourCase {u"16777215", 0xFFFFFF},
        ColourCase {u"  65280\t", 0xFF00}, ColourCase {u"007", 7}, ColourCase {u"&HFF", 0xFF},
        ColourCase {u"&h00ff00", 0xFF00}, ColourCase {u"&H0000FFFF", 0xFFFF}, ColourCase {u" &HffFFff ", 0xFFFFFF},
        ColourCase {u"", Fails}, ColourCase {u" ", Fails}, ColourCase {u"&H", Fails}, ColourCase {u"-1", Fails},
        ColourCase {u"+1", Fails}, ColourCase {u"12 3", Fails}, ColourCase {u"12a", Fails}, ColourCase {u"&HFG", Fails},
        ColourCase {u"0x10", Fails}, ColourCase {u"H10", Fails}, ColourCase {u"red", Fails}, ColourCase {u"1.5", Fails},
        ColourCase {u"\u0661\u0662", Fails}, ColourCase {u"16777216", Fails}, ColourCase {u"&H1000000", Fails},
        ColourCase {u"4294967296", Fails}, ColourCase {u"&HFFFFFFFFFFFFFFFFFFFF", Fails},
        ColourCase {u"99999999999999999999999999", Fails}));

struct ShadowCase
{
    const char16_t* text;
    std::optional<SkinShadow> shadow;

    friend void PrintTo(const ShadowCase& c, std::ostream* os) { *os << quoted(c.text); }
};

class SkinShadowLine : public testing::TestWithParam<ShadowCase>
{ };

// Presence is compared with ASSERT first, so the fields are read only when both sides hold a
// shadow; visible and colour are then compared one by one, which needs no equality operator on
// SkinShadow.
TEST_P(SkinShadowLine, IsHiddenByNoInCapitalsOnly)
{
    const std::optional<SkinShadow> shadow = skinShadow(GetParam().text);
    ASSERT_EQ(shadow.has_value(), GetParam().shadow.has_value());
    if (shadow) {
        EXPECT_EQ(shadow->visible, GetParam().shadow->visible);
        EXPECT_EQ(shadow->colour, GetParam().shadow->colour);
    }
}

// Only the exact capital NO gives the default shadow: no, No and NO after a blank all fail, while
// colour text such as &H808080 gives a shadow of that colour.
INSTANTIATE_TEST_SUITE_P(Cases, SkinShadowLine,
    testing::Values(ShadowCase {u"NO", SkinShadow {}}, ShadowCase {u"0", SkinShadow {true, 0}},
        ShadowCase {u"&H808080", SkinShadow {true, 0x808080}}, ShadowCase {u"no", Fails}, ShadowCase {u"No", Fails},
        ShadowCase {u" NO", Fails}, ShadowCase {u" ", Fails}));

struct FontSizeCase
{
    QLocale::Language language;
    const char16_t* text;
    std::optional<qreal> size;

    friend void PrintTo(const FontSizeCase& c, std::ostream* os) { *os << quoted(c.text); }
};

class SkinFontSize : public testing::TestWithParam<FontSizeCase>
{ };

TEST_P(SkinFontSize, UsesTheLocaleDecimalSeparator)
{
    // The locale is built from the language alone: German takes 12,5 and refuses 12.5 and the
    // grouped 1.250, English the reverse.
    EXPECT_EQ(skinFontSize(GetParam().text, QLocale(GetParam().language)), GetParam().size);
}

// In either locale the cases expect a size only for a finite number above zero: 0, -8, blank text,
// words, inf and nan all fail.
INSTANTIATE_TEST_SUITE_P(Cases, SkinFontSize,
    testing::Values(FontSizeCase {QLocale::German, u"12,5", 12.5}, FontSizeCase {QLocale::German, u"48", 48},
        FontSizeCase {QLocale::German, u" 36 ", 36}, FontSizeCase {QLocale::German, u"12.5", Fails},
        FontSizeCase {QLocale::German, u"1.250", Fails}, FontSizeCase {QLocale::English, u"12.5", 12.5},
        FontSizeCase {QLocale::English, u"48", 48}, FontSizeCase {QLocale::English, u"12,5", Fails},
        FontSizeCase {QLocale::English, u"1,250", Fails}, FontSizeCase {QLocale::English, u"0", Fails},
        FontSizeCase {QLocale::English, u"-8", Fails}, FontSizeCase {QLocale::English, u"", Fails},
        FontSizeCase {QLocale::English, u" ", Fails}, FontSizeCase {QLocale::English, u"big", Fails},
        FontSizeCase {QLocale::English, u"inf", Fails}, FontSizeCase {QLocale::English, u"nan", Fails}));

struct BgrCase
{
    quint32 bgr;
    QColor colour;

    // Prints the number in hexadecimal so a failing case shows its byte order.
    friend void PrintTo(const BgrCase& c, std::ostream* os) { *os << std::hex << c.bgr; }
};

class ColourFromBgr : public testing::TestWithParam<BgrCase>
{ };

TEST_P(ColourFromBgr, TakesRedFromTheLowByte)
{
    EXPECT_EQ(colourFromBgr(GetParam().bgr), GetParam().colour);
}

// The low byte is red, the next green and the high byte blue: 0x123456 gives red 0x56, green 0x34
// and blue 0x12.
INSTANTIATE_TEST_SUITE_P(Cases, ColourFromBgr,
    testing::Values(BgrCase {0x0000FF, QColor(255, 0, 0)}, BgrCase {0x00FF00, QColor(0, 255, 0)},
        BgrCase {0xFF0000, QColor(0, 0, 255)}, BgrCase {0x123456, QColor(0x56, 0x34, 0x12)}));

} // namespace
