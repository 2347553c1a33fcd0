/*
 * Tests that locale time formats lose their time-zone field. withoutTimeZone removes each unquoted
 * t with one space beside it. longTimeFormat gives, for several locales, a format that keeps the
 * seconds and has no zone.
 */
#include "core/longtime.h"

#include "core/printers.h"

#include <QDateTime>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct FormatCase
{
    const char* name;
    QString format;
    QString kept;

    friend void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }
};

class WithoutTimeZone : public testing::TestWithParam<FormatCase>
{ };

TEST_P(WithoutTimeZone, DropsOnlyTheZoneFields)
{
    EXPECT_EQ(withoutTimeZone(GetParam().format), GetParam().kept);
}

// Text inside quotes is left whole, including a doubled quote standing for one quote character.
INSTANTIATE_TEST_SUITE_P(Cases, WithoutTimeZone,
    testing::Values(FormatCase {"ZoneAtTheEnd", u"HH:mm:ss t"_s, u"HH:mm:ss"_s},
        FormatCase {"ZoneFirst", u"t HH:mm:ss"_s, u"HH:mm:ss"_s},
        FormatCase {"ZoneBetween", u"h:mm:ss t AP"_s, u"h:mm:ss AP"_s},
        FormatCase {"QuotedTKept", u"H 'tt' mm t"_s, u"H 'tt' mm"_s},
        FormatCase {"EscapedQuote", u"H 'o''clock' t"_s, u"H 'o''clock'"_s},
        FormatCase {"NoZone", u"HH:mm:ss"_s, u"HH:mm:ss"_s}),
    [](const testing::TestParamInfo<FormatCase>& info) { return info.param.name; });

TEST(LongTimeFormat, KeepsTheSecondsAndNoZone)
{
    for (const QLocale& locale :
        {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::Italian, QLocale::Italy)}) {
        const QString format = longTimeFormat(locale);
        EXPECT_FALSE(format.contains(u't')) << format.toStdString();
        // 03:02:16 must show "02:16", so minutes and seconds keep two digits.
        EXPECT_TRUE(locale.toString(QTime(3, 2, 16), format).contains(u"02:16"_s)) << format.toStdString();
    }
}

} // namespace
