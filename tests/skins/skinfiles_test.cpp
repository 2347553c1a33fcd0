/*
 * Tests the skin file helpers. readSkinName takes the skin name from the last line of the skin
 * ini. skinFolder, skinFile and driveMarkerPath build paths and give nothing where a name could
 * reach outside its folder or the path has no drive letter. Parameterised cases write bytes or
 * pass names and compare the result with the expected value, with Fails standing for no result.
 */
#include "skins/skinfiles.h"

#include "core/printers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

using namespace Qt::StringLiterals;

namespace {

constexpr std::nullopt_t Fails = std::nullopt;

struct IniCase
{
    QByteArray bytes;
    std::optional<QString> name;

    friend void PrintTo(const IniCase& c, std::ostream* os) { *os << '"' << c.bytes.toStdString() << '"'; }
};

class SkinIni : public testing::TestWithParam<IniCase>
{ };

TEST_P(SkinIni, NamesTheSkinByItsLastLine)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"SKIN.INI"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(GetParam().bytes);
    file.close();
    EXPECT_EQ(readSkinName(path), GetParam().name);
}

// CR, LF and CR LF all end lines, and a last line without a line end still counts. Spaces are
// kept. An empty last line or an empty file gives an empty name, which is not the same as the
// nothing returned for an unreadable file.
INSTANTIATE_TEST_SUITE_P(Cases, SkinIni,
    testing::Values(IniCase {"Metal\r\n", u"Metal"_s}, IniCase {"Metal", u"Metal"_s},
        IniCase {"Metal\r\nEmber\r\n", u"Ember"_s}, IniCase {"Metal\rEmber", u"Ember"_s},
        IniCase {"Ember\n", u"Ember"_s}, IniCase {"Metal\nEmber\n", u"Ember"_s},
        IniCase {"Metal\r\nEmber\n", u"Ember"_s}, IniCase {"Metal\r\n\r\n", QString()}, IniCase {"", QString()},
        IniCase {" Ember \r\n", u" Ember "_s}));

TEST(SkinIni, MissingFileCannotBeRead)
{
    QTemporaryDir folder;
    EXPECT_EQ(readSkinName(folder.filePath(u"SKIN.INI"_s)), Fails);
}

struct NameCase
{
    const char16_t* name;
    std::optional<QString> path;

    friend void PrintTo(const NameCase& c, std::ostream* os) { PrintTo(QString::fromUtf16(c.name), os); }
};

class SkinFolder : public testing::TestWithParam<NameCase>
{ };

TEST_P(SkinFolder, StaysUnderTheSkinsFolder)
{
    EXPECT_EQ(skinFolder(u"/prog"_s, QString::fromUtf16(GetParam().name)), GetParam().path);
}

// An empty name gives the skins folder itself. "..", parent steps, absolute paths, backslashes and
// a drive prefix all give nothing.
INSTANTIATE_TEST_SUITE_P(Cases, SkinFolder,
    testing::Values(NameCase {u"Metal", u"/prog/skins/Metal"_s}, NameCase {u"Dark Blue", u"/prog/skins/Dark Blue"_s},
        NameCase {u"", u"/prog/skins/"_s}, NameCase {u"..", Fails}, NameCase {u"../Metal", Fails},
        NameCase {u"/etc", Fails}, NameCase {u"a\\b", Fails}, NameCase {u"C:Metal", Fails}));

class SkinFile : public testing::TestWithParam<NameCase>
{ };

TEST_P(SkinFile, IsAFileOfTheSkinFolder)
{
    EXPECT_EQ(skinFile(u"/prog/skins/Metal"_s, QString::fromUtf16(GetParam().name)), GetParam().path);
}

// Unlike a folder name, an empty name or "." is refused here, as is any name that steps outside or
// is an absolute path.
INSTANTIATE_TEST_SUITE_P(Cases, SkinFile,
    testing::Values(NameCase {u"off.png", u"/prog/skins/Metal/off.png"_s}, NameCase {u"", Fails},
        NameCase {u".", Fails}, NameCase {u"../../LANGUAGE.DRV", Fails}, NameCase {u"/etc/passwd", Fails},
        NameCase {u"..\\x.bmp", Fails}));

class DriveMarker : public testing::TestWithParam<NameCase>
{ };

TEST_P(DriveMarker, OnlyForAFolderOnADriveLetter)
{
    EXPECT_EQ(driveMarkerPath(QString::fromUtf16(GetParam().name)), GetParam().path);
}

// Only an ASCII drive letter followed by a colon gives a marker at that drive's root. "C" alone, a
// POSIX path, a server share and a non-ASCII letter give nothing.
INSTANTIATE_TEST_SUITE_P(Cases, DriveMarker,
    testing::Values(NameCase {u"C:/Program Files/Corvala", u"C:/CORVALA.DIR"_s}, NameCase {u"d:/", u"d:/CORVALA.DIR"_s},
        NameCase {u"/home/user/corvala", Fails}, NameCase {u"//server/share", Fails}, NameCase {u"C", Fails},
        NameCase {u"", Fails}, NameCase {u"\u00C4:/x", Fails}));

TEST(SkinIni, AFileOverItsCapIsUnreadable)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"SKIN.INI"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The name comes after 64 KiB of spaces, so the file is over the cap and gives nothing rather
    // than its last line.
    file.write(QByteArray(64 * 1024, ' ') + "\r\nMetal\r\n");
    file.close();
    EXPECT_EQ(readSkinName(path), std::nullopt);
}

} // namespace
