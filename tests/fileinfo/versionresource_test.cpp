/*
 * Tests readVersionBlock's choice of resource and its checks on PE and ELF files, the VersionBlock
 * accessors, languageId and versionText. Files come from pefixture, and the corrupt and truncated
 * cases are made from good files by cutting or patching them.
 */
#include "fileinfo/languagenames.h"
#include "fileinfo/versionblock.h"
#include "fileinfo/versionresource.h"
#include "pefixture.h"

#include <QtEndian>

#include <gtest/gtest.h>

using namespace finvex;
using namespace Qt::StringLiterals;

namespace {

VersionBlockContent fullContent()
{
    FixedFileInfo fixed;
    fixed.fileVersionMS = 0x00040003;
    fixed.fileVersionLS = 2006;
    fixed.productVersionMS = 0x00010002;
    fixed.productVersionLS = 0x00030004;
    fixed.fileOS = 0x00040004;
    fixed.fileType = 2;
    return {fixed, Translation {0x0410, 0x04E4},
        {{QStringLiteral("CompanyName"), QStringLiteral("Acme")},
            {QStringLiteral("ProductName"), QStringLiteral("Gadget")}}};
}

// Reads with English (US) as the user's language.
std::optional<QByteArray> read(const QByteArray& file)
{
    MemorySource source(file);
    return readVersionBlock(source, 0x0409);
}

constexpr quint16 neutral = 0x0000;
constexpr quint16 englishUs = 0x0409;
constexpr quint16 german = 0x0407;
constexpr quint16 italian = 0x0410;
constexpr quint16 french = 0x040C;

struct ChoiceCase
{
    const char* name;
    std::vector<PeResource> resources;
    quint16 userLanguage;
    std::optional<QByteArray> chosen;

    friend void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }
};

class VersionResourceChoice : public testing::TestWithParam<ChoiceCase>
{ };

TEST_P(VersionResourceChoice, TakesIdOneInTheSystemsLanguageOrder)
{
    MemorySource source(makePe(GetParam().resources));
    EXPECT_EQ(readVersionBlock(source, GetParam().userLanguage), GetParam().chosen);
}

// The cases fix the order of choice among ID-1 resources: the user's language, then
// language-neutral, then English (US), then the first one in the file. Other IDs are never chosen,
// and with no ID 1 nothing is.
INSTANTIATE_TEST_SUITE_P(Cases, VersionResourceChoice,
    testing::Values(
        ChoiceCase {"UsersLanguageFirst", {{1, german, "de"}, {1, englishUs, "us"}, {1, italian, "it"}}, italian, "it"},
        ChoiceCase {"ThenNeutral", {{1, german, "de"}, {1, englishUs, "us"}, {1, neutral, "xx"}}, french, "xx"},
        ChoiceCase {"ThenEnglishUs", {{1, german, "de"}, {1, englishUs, "us"}}, french, "us"},
        ChoiceCase {"ThenTheFirst", {{1, german, "de"}, {1, italian, "it"}}, french, "de"},
        ChoiceCase {"OnlyIdOne", {{2, italian, "two"}, {1, german, "de"}, {3, italian, "three"}}, italian, "de"},
        ChoiceCase {"NoneWithoutIdOne", {{2, englishUs, "two"}}, englishUs, std::nullopt}),
    [](const testing::TestParamInfo<ChoiceCase>& info) { return info.param.name; });

TEST(LanguageId, OfALocalesLanguageAndTerritory)
{
    EXPECT_EQ(languageId(QLocale(QLocale::Italian, QLocale::Italy)), italian);
    // The same language in another territory gives a different ID than in Italy.
    EXPECT_EQ(languageId(QLocale(QLocale::Italian, QLocale::Switzerland)), 0x0810);
    EXPECT_EQ(languageId(QLocale(QLocale::English, QLocale::UnitedStates)), englishUs);
    EXPECT_EQ(languageId(QLocale(QLocale::German, QLocale::Germany)), german);
    // The test expects no ID for Zulu in South Africa, nor for the C locale, and both give
    // neutral.
    EXPECT_EQ(languageId(QLocale(QLocale::Zulu, QLocale::SouthAfrica)), neutral);
    EXPECT_EQ(languageId(QLocale::c()), neutral);
}

} // namespace

TEST(VersionText, FollowsThePattern)
{
    struct Case
    {
        quint32 ms, ls;
        const char* text;
    };
    // Each case gives the two 32-bit halves and the expected text; the all-ones case shows that
    // large values are printed in full, not cut to a fixed width.
    for (const Case& c : {Case {0x00040003, 2006, "4.03.2006"}, Case {0x00010002, 0x00030004, "1.02.0304"},
             Case {0x000C0000, 0, "12.00.0000"}, Case {0xFFFFFFFF, 0xFFFFFFFF, "65535.65535.6553565535"},
             Case {0x00020001, 0x00100007, "2.01.1607"}})
        EXPECT_EQ(versionText(c.ms, c.ls), QLatin1StringView(c.text)) << c.text;
}

TEST(VersionResource, ReadsTheBlockOfPe32AndPe64)
{
    const QByteArray block = makeVersionBlock(fullContent());
    for (const bool pe64 : {false, true}) {
        // The brace list sets only pe64, leaving no padding and type 16.
        const std::optional<QByteArray> found = read(makePe(block, {pe64}));
        ASSERT_TRUE(found) << pe64;
        const VersionBlock version(*found);
        ASSERT_TRUE(version.fixedInfo());
        EXPECT_EQ(version.fixedInfo()->fileVersionLS, 2006u);
        EXPECT_EQ(version.fixedInfo()->fileOS, 0x00040004u);
        ASSERT_TRUE(version.translation());
        EXPECT_EQ(version.translation()->language, 0x0410);
        EXPECT_EQ(version.translation()->codePage, 0x04E4);
        EXPECT_EQ(version.stringValue(QStringLiteral("041004E4"), QStringLiteral("ProductName")), u"Gadget"_s);
        // Keys compare as the system's query does, whatever their case.
        EXPECT_EQ(version.stringValue(QStringLiteral("041004e4"), QStringLiteral("companyname")), u"Acme"_s);
        EXPECT_FALSE(version.stringValue(QStringLiteral("041004E4"), QStringLiteral("InternalName")));
    }
}

TEST(VersionResource, ReadsTheVersionSectionOfElf32AndElf64)
{
    const QByteArray block = makeVersionBlock(fullContent());
    for (const bool elf64 : {false, true}) {
        const QByteArray file = makeElf(block, elf64);
        EXPECT_EQ(read(file), block) << elf64;
        // Every prefix shorter than the whole file must be rejected, including those that cut only
        // the table that follows the section.
        for (qsizetype length = 0; length < file.size(); ++length)
            EXPECT_FALSE(read(file.left(length))) << elf64 << ' ' << length;
    }
}

TEST(VersionResource, CorruptElfHeadersAreRejected)
{
    const QByteArray good = makeElf(makeVersionBlock(fullContent()));
    // The section-table offset is read from the good file, so that the patches can aim at fields
    // inside its entries.
    const qsizetype table = qFromLittleEndian<quint64>(good.constData() + 0x28);
    const auto patched = [&](qsizetype at, auto value) {
        QByteArray file = good;
        qToLittleEndian(value, file.data() + at);
        return file;
    };
    struct Case
    {
        const char* what;
        QByteArray file;
    };
    // Each case changes one field: the encoding or class byte, the table's offset, entry size or
    // name index, the name table's offset, the version section's name offset, or that section's
    // offset or size.
    const Case cases[] = {
        {"big-endian", patched(5, quint8(2))},
        {"unknown class", patched(4, quint8(3))},
        {"section table beyond the file", patched(0x28, quint64(1) << 62)},
        {"section entries too small", patched(0x3A, quint16(16))},
        {"name table index out of range", patched(0x3E, quint16(7))},
        {"names beyond the file", patched(table + 2 * 64 + 0x18, quint64(1) << 40)},
        {"name offset beyond the names", patched(table + 64, quint32(0xFFFFFFF0))},
        {"section beyond the file", patched(table + 64 + 0x18, quint64(0x7FFFFFFFFFFF))},
        {"section longer than the file", patched(table + 64 + 0x20, quint64(0xFFFFFFFFFFFF))},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(read(c.file)) << c.what;
}

TEST(VersionResource, NoVersionResourceOrNoExecutable)
{
    // A resource whose type differs from the default 16 is not taken as a version resource.
    EXPECT_FALSE(read(makePe(makeVersionBlock(fullContent()), {.resourceType = 3})));
    EXPECT_FALSE(read(QByteArrayLiteral("plain text, not a program")));
    EXPECT_FALSE(read(QByteArray()));
}

TEST(VersionResource, BlockWithoutTranslationOrFixedPart)
{
    VersionBlockContent content = fullContent();
    // Without a translation the fixed part is still read; without a fixed part the strings are
    // still read.
    content.translation.reset();
    const VersionBlock noTranslation(makeVersionBlock(content));
    EXPECT_TRUE(noTranslation.fixedInfo());
    EXPECT_FALSE(noTranslation.translation());

    content = fullContent();
    content.fixed.reset();
    const VersionBlock noFixed(makeVersionBlock(content));
    EXPECT_FALSE(noFixed.fixedInfo());
    EXPECT_EQ(noFixed.stringValue(QStringLiteral("041004E4"), QStringLiteral("CompanyName")), u"Acme"_s);
}

TEST(VersionResource, EveryTruncationOfAFileIsRejectedOrPartial)
{
    const QByteArray file = makePe(makeVersionBlock(fullContent()));
    // The resource data sits at the end of the file, so every shorter prefix cuts into it or into
    // the headers and must give nothing.
    for (qsizetype length = 0; length < file.size(); ++length) {
        const std::optional<QByteArray> found = read(file.left(length));
        EXPECT_FALSE(found) << length;
    }
}

TEST(VersionResource, CorruptHeadersAreRejected)
{
    const QByteArray good = makePe(makeVersionBlock(fullContent()));
    const auto patched = [&](qsizetype at, quint32 value) {
        QByteArray file = good;
        qToLittleEndian(value, file.data() + at);
        return file;
    };
    struct Case
    {
        const char* what;
        QByteArray file;
    };
    // The resource tree starts at the 0x200 headers size, with no padding. Its offsets follow the
    // one-resource layout: name directory at 0x18, language directory at 0x30 and data entry at
    // 0x48.
    const qsizetype tree = 0x200;
    // The first four patches hit the PE header offset, the resource directory's RVA and size, and
    // the section's raw offset; the rest make the tree loop back on itself, declare huge counts,
    // or point outside the tree or the section.
    const Case cases[] = {
        {"PE header beyond the file", patched(0x3C, 0x7FFFFFF0)},
        {"resource directory outside every section", patched(0x40 + 24 + 96 + 16, 0x9000)},
        {"resource size beyond the section", patched(0x40 + 24 + 96 + 20, 0x7FFFFFFF)},
        {"section raw data beyond the file", patched(0x40 + 24 + 224 + 20, 0x7FFFFF00)},
        {"type directory pointing at itself", patched(tree + 20, 0x80000000)},
        {"name directory pointing at the root", patched(tree + 0x18 + 20, 0x80000000)},
        {"huge entry count", patched(tree + 12, 0xFFFFFFFF)},
        {"data entry outside the tree", patched(tree + 0x30 + 20, 0x7FFFFFF0)},
        {"data beyond the section", patched(tree + 0x48, 0x7FFFFFF0)},
        {"language level is no data entry", patched(tree + 0x30 + 20, 0x80000000)},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(read(c.file)) << c.what;

    // A huge declared size is cut to what a version block can hold, and then does not fit the section.
    EXPECT_FALSE(read(patched(tree + 0x4C, 0xFFFFFFFF)));
}

TEST(VersionResource, CorruptBlocksNeverLoopOrReadOutside)
{
    const QByteArray block = makeVersionBlock(fullContent());
    // Every byte of the block set to 0 and to 0xFF in turn: each query finishes, whatever it finds.
    for (qsizetype at = 0; at < block.size(); ++at) {
        // Both a zero byte and an all-ones byte are tried, so that lengths come out both zero and
        // as large as possible.
        for (const char value : {'\0', '\xFF'}) {
            QByteArray changed = block;
            changed[at] = value;
            const VersionBlock version(changed);
            // Results are ignored: the test passes if every accessor returns for every changed
            // block.
            version.fixedInfo();
            version.translation();
            version.stringValue(QStringLiteral("041004E4"), QStringLiteral("ProductName"));
        }
    }
    SUCCEED();
}
