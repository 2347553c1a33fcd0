/*
 * Compares the built-in English lines with the shipped English driver at a few line numbers. It
 * also checks that messageText takes the given driver's line when it has one and falls back to
 * English otherwise.
 */
#include "core/stringtable.h"
#include "core/textlines.h"
#include "i18n/messagetext.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString EnglishPackage = QStringLiteral(CORVALA_DATA_DIR "/Lang/English/LANGUAGE.DRV");

TEST(MessageText, TheBuiltInEnglishIsTheEnglishPackage)
{
    const QStringList package = readTextLines(EnglishPackage).value_or(QStringList());
    ASSERT_GT(package.size(), 233);
    for (int line : {25, 48, 92, 225, 233})
        EXPECT_EQ(englishLine(line), package.at(line)) << line;
    // Indices outside the table on either side give an empty string.
    EXPECT_EQ(englishLine(-1), QString());
    EXPECT_EQ(englishLine(package.size()), QString());
}

TEST(MessageText, TheDriversLineWinsAndAMissingOneFallsBackToEnglish)
{
    StringTable driver;
    for (int line = 0; line < 50; ++line)
        driver.append(line == 48 ? QString() : u"driver %1"_s.arg(line));

    struct Case
    {
        int line;
        QString expected;
    };
    const Case cases[] = {
        {25, u"driver 25"_s},
        {48, u" "_s}, // an empty line of the driver is still the driver's
        {92, englishLine(92)},
        {100000, QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(messageText(driver, c.line), c.expected) << c.line;
    EXPECT_FALSE(englishLine(92).trimmed().isEmpty());
}

} // namespace
