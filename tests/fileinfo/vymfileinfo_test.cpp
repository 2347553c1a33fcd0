/*
 * Checks VymFileInfo, which reads a file's version resource and its file-system data whenever
 * setFilename or Refresh runs. Each test writes bytes into a temporary folder, either plain text
 * or a PE built by makePe around makeVersionBlock. It then points the fixture's single control at
 * that file and compares the text getters with expected strings. The same control lives through a
 * whole test, so a later setFilename shows whether values from the earlier file are cleared.
 * Refresh rereads the current name, and ReadProperties only stores a name without reading the
 * file.
 */
#include "fileinfo/versionblock.h"
#include "fileinfo/vymfileinfo.h"
#include "pefixture.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace finvex;
using namespace Qt::StringLiterals;

namespace {

class VymFileInfoTest : public ::testing::Test
{
protected:
    // Creates or truncates the file in the temporary folder; a failed open is only reported, and
    // the path is still returned, so the test goes on and fails at its own checks.
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    QString writePe(const QString& name, const VersionBlockContent& content)
    {
        return write(name, makePe(makeVersionBlock(content)));
    }

    // The default version halves come back as "4.03.2006" for the file and "1.02.0304" for the
    // product whenever no string table gives those values.
    static FixedFileInfo fixed(quint32 fileOS = 0x00040004, quint32 type = 1, quint32 subtype = 0)
    {
        FixedFileInfo info;
        info.fileVersionMS = 0x00040003;
        info.fileVersionLS = 2006;
        info.productVersionMS = 0x00010002;
        info.productVersionLS = 0x00030004;
        info.fileOS = fileOS;
        info.fileType = type;
        info.fileSubtype = subtype;
        return info;
    }

    // Fixed order lets a test compare all six texts at once, e.g. against QStringList(6), which is
    // six empty strings.
    static QStringList timeTexts(const VymFileInfo& control)
    {
        return {control.CreationTime(), control.CreationDate(), control.LastAccessTime(), control.LastAccessDate(),
            control.ModifiedTime(), control.ModifiedDate()};
    }

    // QTemporaryDir removes the folder and everything written in it when the fixture is destroyed.
    QTemporaryDir folder;
    VymFileInfo control;
};

} // namespace

TEST_F(VymFileInfoTest, FileOSTexts)
{
    // 0x00000004 shares its low half with the NT-Win32 case, yet it must give "Unknown", so the
    // whole value decides the text.
    const std::pair<quint32, const char*> cases[]
        = {{0x00010001, "DOS-Win16"}, {0x00010004, "DOS-Win32"}, {0x00020002, "OS/2-16 PM-16"},
            {0x00030003, "OS/2-16 PM-32"}, {0x00040004, "NT-Win32"}, {0x00000004, "Unknown"}, {0, "Unknown"}};
    for (const auto& [value, text] : cases) {
        // The same name is rewritten on each pass, and setFilename rereads it, so no case sees
        // another case's data.
        control.setFilename(writePe(u"os.dll"_s, {fixed(value), std::nullopt, {}}));
        EXPECT_EQ(control.FileOS(), QLatin1StringView(text)) << value;
    }
}

TEST_F(VymFileInfoTest, FileTypeAndSubTypeTexts)
{
    struct Case
    {
        quint32 type, subtype;
        const char* typeText;
        const char* subTypeText;
    };
    // Subtypes are named only for drivers (3) and fonts (4). Other types give an empty subtype
    // even when it is nonzero, as {2, 5} shows. Driver subtype 0 gives "Unknown", but 11 gives
    // empty. Font 0 gives empty. Types 6 and 0 give "Unknown", while 7 gives "Lib".
    const Case cases[] = {{1, 0, "Application", ""}, {2, 5, "DLL", ""}, {3, 0, "Driver", "Unknown"},
        {3, 1, "Driver", "Printer drv"}, {3, 2, "Driver", "Keyboard drv"}, {3, 3, "Driver", "Language drv"},
        {3, 4, "Driver", "Display drv"}, {3, 5, "Driver", "Mouse drv"}, {3, 6, "Driver", "Network drv"},
        {3, 7, "Driver", "System drv"}, {3, 8, "Driver", "Installable"}, {3, 9, "Driver", "Sound drv"},
        {3, 10, "Driver", "Comm drv"}, {3, 11, "Driver", ""}, {4, 1, "Font", "Raster Font"},
        {4, 2, "Font", "Vector Font"}, {4, 3, "Font", "TrueType Font"}, {4, 0, "Font", ""}, {5, 0, "VxD", ""},
        {7, 0, "Lib", ""}, {6, 0, "Unknown", ""}, {0, 0, "Unknown", ""}};
    for (const Case& c : cases) {
        control.setFilename(writePe(u"type.dll"_s, {fixed(0x00040004, c.type, c.subtype), std::nullopt, {}}));
        EXPECT_EQ(control.FileType(), QLatin1StringView(c.typeText)) << c.type << ' ' << c.subtype;
        EXPECT_EQ(control.FileSubType(), QLatin1StringView(c.subTypeText)) << c.type << ' ' << c.subtype;
    }
}

TEST_F(VymFileInfoTest, VersionFromFixedPartAndStringTable)
{
    const QString path = writePe(u"full.exe"_s,
        {fixed(), Translation {0x0409, 0x04B0},
            {{u"CompanyName"_s, u"Acme"_s}, {u"FileDescription"_s, u"Gadget maker"_s},
                {u"FileVersion"_s, u"4.03.2006"_s}, {u"InternalName"_s, u"gadget"_s},
                {u"LegalCopyright"_s, u"(c) Acme"_s}, {u"LegalTrademarks"_s, u"TM"_s},
                {u"OriginalFilename"_s, u"gadget.exe"_s}, {u"ProductName"_s, u"Gadget"_s},
                {u"ProductVersion"_s, u"1.2.3.4 beta"_s}}});
    control.setFilename(path);
    EXPECT_TRUE(control.VersionInfoAvailable());
    EXPECT_EQ(control.FileVersion(), u"4.03.2006"_s);
    EXPECT_EQ(control.ProductVersion(), u"1.2.3.4 beta"_s);
    EXPECT_EQ(control.Language(), u"English (United States)"_s);
    EXPECT_EQ(control.CompanyName(), u"Acme"_s);
    EXPECT_EQ(control.FileDescription(), u"Gadget maker"_s);
    EXPECT_EQ(control.InternalName(), u"gadget"_s);
    EXPECT_EQ(control.LegalCopyright(), u"(c) Acme"_s);
    EXPECT_EQ(control.LegalTrademarks(), u"TM"_s);
    EXPECT_EQ(control.OriginalFilename(), u"gadget.exe"_s);
    EXPECT_EQ(control.ProductName(), u"Gadget"_s);
    // Size and path come from the file system, not from the resource; ShortPathName here equals
    // the absolute path.
    EXPECT_EQ(control.FileSize(), QFileInfo(path).size());
    EXPECT_EQ(control.ShortPathName(), QFileInfo(path).absoluteFilePath());
}

TEST_F(VymFileInfoTest, MissingStringValuesKeepTheFixedPartVersions)
{
    // Only CompanyName is given, so both versions must fall back to the fixed part and ProductName
    // stays empty; the language still follows the translation pair.
    control.setFilename(
        writePe(u"partial.exe"_s, {fixed(), Translation {0x0410, 0x04E4}, {{u"CompanyName"_s, u"Acme"_s}}}));
    EXPECT_EQ(control.CompanyName(), u"Acme"_s);
    EXPECT_EQ(control.Language(), u"Italian (Italy)"_s);
    EXPECT_EQ(control.FileVersion(), u"4.03.2006"_s);
    EXPECT_EQ(control.ProductVersion(), u"1.02.0304"_s);
    EXPECT_EQ(control.ProductName(), QString());
}

TEST_F(VymFileInfoTest, NoTranslationLeavesStringsAndLanguageEmpty)
{
    // Without a translation the fixed part is still read, so version info counts as available, but
    // no string or language is looked up.
    control.setFilename(writePe(u"notranslation.exe"_s, {fixed(), std::nullopt, {}}));
    EXPECT_TRUE(control.VersionInfoAvailable());
    EXPECT_EQ(control.FileVersion(), u"4.03.2006"_s);
    EXPECT_EQ(control.FileOS(), u"NT-Win32"_s);
    EXPECT_EQ(control.Language(), QString());
    EXPECT_EQ(control.CompanyName(), QString());
}

TEST_F(VymFileInfoTest, FileWithoutVersionResourceStillHasItsFileData)
{
    const QString path = write(u"notes.txt"_s, "twelve bytes");
    // Owner-read-only permissions are what make IsReadOnly true here.
    QFile::setPermissions(path, QFile::ReadOwner);
    control.setFilename(path);
    EXPECT_FALSE(control.VersionInfoAvailable());
    EXPECT_EQ(control.FileVersion(), QString());
    EXPECT_EQ(control.FileOS(), QString());
    EXPECT_EQ(control.FileSize(), 12);
    EXPECT_TRUE(control.IsReadOnly());
    EXPECT_FALSE(control.IsHidden());
    EXPECT_FALSE(control.IsSystem());
    EXPECT_EQ(control.ShortPathName(), QFileInfo(path).absoluteFilePath());
    // Every one of the six time and date texts is filled for an ordinary file even without a
    // version resource.
    for (const QString& text : timeTexts(control))
        EXPECT_FALSE(text.isEmpty());
}

TEST_F(VymFileInfoTest, DatesAreMonthDayYear)
{
    const QString path = write(u"dated.txt"_s, "x");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Local time 2021-03-04 17:05:09, so the date must read month 03, day 04, year 2021.
    ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2021, 3, 4), QTime(17, 5, 9)), QFileDevice::FileModificationTime));
    file.close();
    control.setFilename(path);
    // Any non-digit separator is allowed, so only the month-day-year order and zero padding are
    // checked.
    EXPECT_TRUE(QRegularExpression(u"^03\\D04\\D2021$"_s).match(control.ModifiedDate()).hasMatch())
        << control.ModifiedDate().toStdString();
    // Only minutes and seconds are checked, so both 12-hour and 24-hour formats pass.
    EXPECT_TRUE(control.ModifiedTime().contains(u"05:09"_s)) << control.ModifiedTime().toStdString();
    const QString zone = QDateTime(QDate(2021, 3, 4), QTime(17, 5, 9)).timeZoneAbbreviation();
    // The time text must carry no zone abbreviation.
    EXPECT_FALSE(control.ModifiedTime().contains(zone)) << control.ModifiedTime().toStdString();
}

TEST_F(VymFileInfoTest, HiddenMissingAndFolderAreNotFound)
{
    // This dot-named file holds a valid PE, so only its hidden name makes it count as not found.
    const QString hidden = write(u".hidden"_s, makePe(makeVersionBlock({fixed(), std::nullopt, {}})));
    // A hidden file, a missing file, a folder and an empty name all leave every value empty, while
    // Filename still echoes what was set.
    for (const QString& path : {hidden, folder.filePath(u"missing.exe"_s), folder.path(), QString()}) {
        control.setFilename(path);
        EXPECT_EQ(control.Filename(), path);
        EXPECT_FALSE(control.VersionInfoAvailable());
        EXPECT_EQ(control.FileVersion(), QString());
        EXPECT_EQ(control.FileSize(), 0);
        EXPECT_EQ(control.ShortPathName(), QString());
        EXPECT_EQ(timeTexts(control), QStringList(6)) << path.toStdString();
    }
    // A freshly constructed control starts with the same six empty texts.
    EXPECT_EQ(timeTexts(VymFileInfo()), QStringList(6));
}

TEST_F(VymFileInfoTest, SecondFileNeverMixesWithTheFirst)
{
    control.setFilename(writePe(
        u"first.dll"_s, {fixed(0x00040004, 3, 4), Translation {0x0409, 0x04B0}, {{u"CompanyName"_s, u"First"_s}}}));
    EXPECT_EQ(control.FileSubType(), u"Display drv"_s);
    // The second file has type 1 and no translation, so subtype, company and language must be
    // cleared rather than kept from the first file.
    control.setFilename(writePe(u"second.dll"_s, {fixed(0x00010001, 1), std::nullopt, {}}));
    EXPECT_EQ(control.FileOS(), u"DOS-Win16"_s);
    EXPECT_EQ(control.FileSubType(), QString());
    EXPECT_EQ(control.CompanyName(), QString());
    EXPECT_EQ(control.Language(), QString());
    // A file without a resource clears the fixed-part texts too.
    control.setFilename(write(u"third.txt"_s, "plain"));
    EXPECT_FALSE(control.VersionInfoAvailable());
    EXPECT_EQ(control.FileOS(), QString());
    EXPECT_EQ(control.FileVersion(), QString());
}

TEST_F(VymFileInfoTest, RefreshAfterTheFileVanishedChangesNothing)
{
    const QString path
        = writePe(u"vanishing.exe"_s, {fixed(), Translation {0x0409, 0x04B0}, {{u"ProductName"_s, u"Gadget"_s}}});
    control.setFilename(path);
    const QStringList times = timeTexts(control);
    const qint32 size = control.FileSize();
    // Once the file is gone, Refresh keeps every earlier value; setFilename on a missing path
    // would empty them instead.
    ASSERT_TRUE(QFile::remove(path));
    control.Refresh();
    EXPECT_EQ(control.ProductName(), u"Gadget"_s);
    EXPECT_EQ(control.FileVersion(), u"4.03.2006"_s);
    EXPECT_EQ(control.FileSize(), size);
    EXPECT_EQ(timeTexts(control), times);
}

TEST_F(VymFileInfoTest, RefreshOverwritesWithoutResetting)
{
    const QString path
        = writePe(u"changing.exe"_s, {fixed(), Translation {0x0409, 0x04B0}, {{u"ProductName"_s, u"Gadget"_s}}});
    control.setFilename(path);
    // The rewrite has only a fixed part, so Refresh replaces FileOS but leaves ProductName from
    // the earlier read: it overwrites what it finds and resets nothing.
    write(u"changing.exe"_s, makePe(makeVersionBlock({fixed(0x00010004), std::nullopt, {}})));
    control.Refresh();
    EXPECT_EQ(control.FileOS(), u"DOS-Win32"_s);
    EXPECT_EQ(control.ProductName(), u"Gadget"_s);
}

TEST_F(VymFileInfoTest, SizeIsTheLowHalfAsASignedNumber)
{
    // 3<<30 is 0xC0000000, whose low 32 bits read as signed give -(1<<30); (4<<30)+5 is
    // 0x100000005, whose low half is 5.
    const std::pair<qint64, qint32> cases[] = {{3LL << 30, -(1 << 30)}, {(4LL << 30) + 5, 5}};
    for (const auto& [size, expected] : cases) {
        // Sparse files: no disk space is used.
        const QString path = folder.filePath(u"large.bin"_s);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // File systems that cannot grow a file this way skip the test rather than fail it.
        if (!file.resize(size))
            GTEST_SKIP() << "no sparse files here";
        file.close();
        control.setFilename(path);
        EXPECT_EQ(control.FileSize(), expected) << size;
    }
}

TEST_F(VymFileInfoTest, SavedPropertiesHoldTheFileNameOnly)
{
    const QString path = writePe(u"saved.exe"_s, {fixed(), std::nullopt, {}});
    // A control that never had a name saves an empty map.
    EXPECT_EQ(control.WriteProperties(), QVariantMap());
    // Only the FileName key is read.
    control.ReadProperties({{u"FileName"_s, path}});
    // Loading reads nothing: the client refreshes when it wants the values.
    EXPECT_EQ(control.Filename(), path);
    EXPECT_EQ(control.FileVersion(), QString());
    control.Refresh();
    EXPECT_EQ(control.FileVersion(), u"4.03.2006"_s);
    // Once a name is set, the saved map holds exactly that one key.
    EXPECT_EQ(control.WriteProperties(), QVariantMap({{u"FileName"_s, path}}));
    // An empty map clears the name.
    control.ReadProperties({});
    EXPECT_EQ(control.Filename(), QString());
}

TEST_F(VymFileInfoTest, APipeIsNeverOpened)
{
    const QString path = folder.filePath(u"pipe"_s);
    // A FIFO; opening it for reading would block until a writer appears, so the control must not
    // open it, and it reports no version info and size 0.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    control.setFilename(path);
    control.Refresh();
    EXPECT_FALSE(control.VersionInfoAvailable());
    EXPECT_EQ(control.FileSize(), 0);
}
