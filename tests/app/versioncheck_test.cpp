/*
 * Tests the version parsing. toInteger16 reads one part as a rounded 16-bit number,
 * splitLocalVersion cuts the installed version at its first two dots, and cutRemoteVersion cuts
 * the document at fixed positions. toNumbers turns the parts into comparable VersionNumbers, and
 * versionAddress decides which address entries may be fetched.
 */
#include "app/versioncheck.h"

#include "core/printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct IntegerCase
{
    QString text;
    std::optional<qint16> expected;
};

class ToInteger16Test : public ::testing::TestWithParam<IntegerCase>
{ };

TEST_P(ToInteger16Test, ConvertsAsAVersionPart)
{
    EXPECT_EQ(toInteger16(GetParam().text), GetParam().expected);
}

// Halves round to even: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2. The range check comes after
// rounding, so 32766.5 becomes 32766 but 32767.5 rounds to 32768 and is refused. Spaces and tabs
// around the number are ignored. Blank text, trailing letters, inf and nan are refused.
INSTANTIATE_TEST_SUITE_P(Parts, ToInteger16Test,
    ::testing::Values(IntegerCase {u"0004"_s, 4}, IntegerCase {u" 12  "_s, 12}, IntegerCase {u"\t7"_s, 7},
        IntegerCase {u"2.5"_s, 2}, IntegerCase {u"3.5"_s, 4}, IntegerCase {u"-2.5"_s, -2}, IntegerCase {u"4.03"_s, 4},
        IntegerCase {u"32767"_s, 32767}, IntegerCase {u"-32768"_s, -32768}, IntegerCase {u"32766.5"_s, 32766},
        IntegerCase {u"32767.5"_s, std::nullopt}, IntegerCase {u"32768"_s, std::nullopt},
        IntegerCase {u"-32769"_s, std::nullopt}, IntegerCase {u""_s, std::nullopt},
        IntegerCase {u"   "_s, std::nullopt}, IntegerCase {u"abc"_s, std::nullopt},
        IntegerCase {u"12a"_s, std::nullopt}, IntegerCase {u"inf"_s, std::nullopt},
        IntegerCase {u"nan"_s, std::nullopt}));

TEST(SplitLocalVersion, CutsAtTheFirstTwoDots)
{
    // Everything after the second dot, further dots included, is the revision.
    const std::optional<VersionParts> parts = splitLocalVersion(u"4.03.2006.1"_s);
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->major, u"4"_s);
    EXPECT_EQ(parts->minor, u"03"_s);
    EXPECT_EQ(parts->revision, u"2006.1"_s);
}

TEST(SplitLocalVersion, EmptyPartsStayEmpty)
{
    const std::optional<VersionParts> parts = splitLocalVersion(u".."_s);
    ASSERT_TRUE(parts);
    EXPECT_TRUE(parts->major.isEmpty() && parts->minor.isEmpty() && parts->revision.isEmpty());
}

TEST(SplitLocalVersion, FewerThanTwoDotsCannotBeSplit)
{
    for (const QString& text : {u""_s, u"(Local)"_s, u"4.03"_s})
        EXPECT_FALSE(splitLocalVersion(text)) << text.toStdString();
}

TEST(CutRemoteVersion, ReadsFixedPositionsOnly)
{
    // Characters 0–3, 5–8 and 10–13 are taken whatever the separators, and the rest is ignored.
    const VersionParts parts = cutRemoteVersion(u"0004-0003x2006 and more"_s);
    EXPECT_EQ(parts.major, u"0004"_s);
    EXPECT_EQ(parts.minor, u"0003"_s);
    EXPECT_EQ(parts.revision, u"2006"_s);
}

TEST(CutRemoteVersion, AShortDocumentGivesShortParts)
{
    // The revision starts past the end of these nine characters and is empty, which toInteger16
    // refuses. So toNumbers fails, though "4.03" alone would read as 4.
    const VersionParts parts = cutRemoteVersion(u"4.03.2006"_s);
    EXPECT_EQ(parts.major, u"4.03"_s);
    EXPECT_EQ(parts.minor, u"2006"_s);
    EXPECT_EQ(parts.revision, u""_s);
    EXPECT_FALSE(toNumbers(parts));
}

struct CompareCase
{
    QString document;
    bool newer;
};

class CompareTest : public ::testing::TestWithParam<CompareCase>
{ };

TEST_P(CompareTest, AgainstInstalled4_03_2006)
{
    // Parts compare in order of major, minor and revision, so 0004.0002.9999 is older despite its
    // larger revision.
    const std::optional<VersionNumbers> local = toNumbers(*splitLocalVersion(u"4.03.2006"_s));
    const std::optional<VersionNumbers> remote = toNumbers(cutRemoteVersion(GetParam().document));
    ASSERT_TRUE(local && remote);
    EXPECT_EQ(*remote > *local, GetParam().newer);
}

INSTANTIATE_TEST_SUITE_P(Documents, CompareTest,
    ::testing::Values(CompareCase {u"0004.0003.2006"_s, false}, CompareCase {u"0004.0003.2007"_s, true},
        CompareCase {u"0004.0004.0000"_s, true}, CompareCase {u"0005.0000.0000"_s, true},
        CompareCase {u"0003.0099.9999"_s, false}, CompareCase {u"0004.0002.9999"_s, false}));

TEST(VersionNumbers, TextHasNoLeadingZeros)
{
    // text() prints the numbers, so the leading zero of 03 is lost.
    EXPECT_EQ((VersionNumbers {4, 3, 2006}).text(), u"4.3.2006"_s);
}

struct AddressCase
{
    QString line;
    bool accepted;
};

class VersionAddressTest : public ::testing::TestWithParam<AddressCase>
{ };

TEST_P(VersionAddressTest, OnlyWebAddresses)
{
    const std::optional<QUrl> address = versionAddress(GetParam().line);
    ASSERT_EQ(address.has_value(), GetParam().accepted);
    if (address) {
        EXPECT_EQ(address->toString(), GetParam().line.trimmed());
    }
}

// Only http and https addresses with a valid host are accepted, after trimming spaces. File, ftp
// and schemeless addresses, a space in the host and a blank entry are refused.
INSTANTIATE_TEST_SUITE_P(Lines, VersionAddressTest,
    ::testing::Values(AddressCase {u"https://corvala.example/version.txt"_s, true},
        AddressCase {u"  http://corvala.example/v  "_s, true}, AddressCase {u"file:///etc/passwd"_s, false},
        AddressCase {u"ftp://corvala.example/v"_s, false}, AddressCase {u"corvala.example/v"_s, false},
        AddressCase {u"http://corva la.example/"_s, false}, AddressCase {u" "_s, false}));

} // namespace
