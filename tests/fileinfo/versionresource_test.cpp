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

std::optional<QByteArray> read(const QByteArray& file)
{
    MemorySource source(file);
    return readVersionBlock(source);
}

} // namespace

TEST(VersionText, FollowsThePattern)
{
    struct Case
    {
        quint32 ms, ls;
        const char* text;
    };
    for (const Case& c : {Case {0x00040003, 2006, "4.03.2006"}, Case {0x00010002, 0x00030004, "1.02.0304"},
             Case {0x000C0000, 0, "12.00.0000"}, Case {0xFFFFFFFF, 0xFFFFFFFF, "65535.65535.6553565535"},
             Case {0x00020001, 0x00100007, "2.01.1607"}})
        EXPECT_EQ(versionText(c.ms, c.ls), QLatin1StringView(c.text)) << c.text;
}

TEST(VersionResource, ReadsTheBlockOfPe32AndPe64)
{
    const QByteArray block = makeVersionBlock(fullContent());
    for (const bool pe64 : {false, true}) {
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
        for (qsizetype length = 0; length < file.size(); ++length)
            EXPECT_FALSE(read(file.left(length))) << elf64 << ' ' << length;
    }
}

TEST(VersionResource, CorruptElfHeadersAreRejected)
{
    const QByteArray good = makeElf(makeVersionBlock(fullContent()));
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
    EXPECT_FALSE(read(makePe(makeVersionBlock(fullContent()), {.resourceType = 3})));
    EXPECT_FALSE(read(QByteArrayLiteral("plain text, not a program")));
    EXPECT_FALSE(read(QByteArray()));
}

TEST(VersionResource, BlockWithoutTranslationOrFixedPart)
{
    VersionBlockContent content = fullContent();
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
    const qsizetype tree = 0x200;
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
        for (const char value : {'\0', '\xFF'}) {
            QByteArray changed = block;
            changed[at] = value;
            const VersionBlock version(changed);
            version.fixedInfo();
            version.translation();
            version.stringValue(QStringLiteral("041004E4"), QStringLiteral("ProductName"));
        }
    }
    SUCCEED();
}
