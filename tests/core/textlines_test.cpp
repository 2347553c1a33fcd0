/*
 * Tests the text-line helpers. splitTextLines breaks lines only at CR or CRLF, while splitFewLines
 * also breaks at LF. Each line is decoded as UTF-8, or as Windows-1252 when it is not valid UTF-8.
 * readTextLines and readFewLines cap both the line count and the file size, and writeTextLines and
 * writeFileWhole do the writing. The writing tests check that a failed write, a full disk or a
 * link at the path never harms the old file or the link's target. contents and put read and write
 * raw bytes through QFile, so the expectations compare exact bytes.
 */
#include "core/textlines.h"

#include "core/printers.h"
#include "fakes/fulldisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray contents(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as "<missing>", so it fails a comparison instead of
    // matching empty contents.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A fatal assertion here returns only from put, not from the calling test.
    ASSERT_EQ(file.write(bytes), bytes.size());
}

struct SplitCase
{
    const char* name;
    QByteArray bytes;
    QStringList lines;

    friend void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }
};

class SplitTextLines : public testing::TestWithParam<SplitCase>
{ };

// A lone LF is not a terminator here and stays inside its line, as the LoneLfBelongsToTheLine and
// LfBeforeCrLf cases show.
TEST_P(SplitTextLines, GivesTheLinesWithoutTerminators)
{
    EXPECT_EQ(splitTextLines(GetParam().bytes), GetParam().lines);
}

// In the Windows-1252 cases a line that is not valid UTF-8 is decoded byte by byte, so 0x80
// becomes the euro sign and 0x9F becomes Ÿ, while the bytes that code page leaves undefined keep
// their own code point. ED A0 80 would be a surrogate, which UTF-8 does not allow, and the C3 cut
// off before the CR is incomplete, so both lines fall back. FallbackIsPerLine shows that a valid
// UTF-8 line keeps UTF-8 even when the next line falls back.
INSTANTIATE_TEST_SUITE_P(Cases, SplitTextLines,
    testing::Values(SplitCase {"Nothing", "", {}},
        SplitCase {"NoTerminatorAtTheEnd", "one\r\ntwo", {u"one"_s, u"two"_s}},
        SplitCase {"Cr", "one\rtwo\r", {u"one"_s, u"two"_s}},
        SplitCase {"CrLf", "one\r\ntwo\r\n", {u"one"_s, u"two"_s}},
        SplitCase {"LoneLfBelongsToTheLine", "one\ntwo\r\nthree\n", {u"one\ntwo"_s, u"three\n"_s}},
        SplitCase {"LfBeforeCrLf", "one\n\r\n", {u"one\n"_s}},
        SplitCase {"CrThenCrLf", "one\r\r\ntwo", {u"one"_s, u""_s, u"two"_s}},
        SplitCase {"OnlyTerminators", "\r\r\n\r", {u""_s, u""_s, u""_s}},
        SplitCase {"BlanksKept", "  both  \r\t", {u"  both  "_s, u"\t"_s}},
        SplitCase {"Utf8ByteOrderMarkDropped", "\xEF\xBB\xBFMetal\r\n", {u"Metal"_s}},
        SplitCase {"Utf8", "caf\xC3\xA9\r\n\xE2\x82\xAC", {u"caf\u00E9"_s, u"\u20AC"_s}},
        SplitCase {"Windows1252", "caf\xE8\r\n\x80 5\r\n\x9F", {u"caf\u00E8"_s, u"\u20AC 5"_s, u"\u0178"_s}},
        SplitCase {"Windows1252HighHalf", "\x80\x81\x8A\x8D\x8F\x90\x99\x9D\x9F\xA0\xFF",
            {u"\u20AC\u0081\u0160\u008D\u008F\u0090\u2122\u009D\u0178\u00A0\u00FF"_s}},
        SplitCase {"Utf8SurrogateIsNoUtf8", "\xED\xA0\x80", {u"\u00ED\u00A0\u20AC"_s}},
        SplitCase {"FallbackIsPerLine", "\xC3\xA9\r\n\xE9", {u"\u00E9"_s, u"\u00E9"_s}},
        SplitCase {"CutUtf8SequenceAtLineEnd", "ab\xC3\r\ncd", {u"ab\u00C3"_s, u"cd"_s}}),
    [](const testing::TestParamInfo<SplitCase>& info) { return info.param.name; });

class SplitFewLines : public testing::TestWithParam<SplitCase>
{ };

TEST_P(SplitFewLines, AlsoTakesTheLfLinesOfAnEditor)
{
    EXPECT_EQ(splitFewLines(GetParam().bytes), GetParam().lines);
}

// LFs end lines when the text has no CR, or when they come after the last CR. An LF followed later
// by a CR stays inside that line, as "Time\nis up" does.
INSTANTIATE_TEST_SUITE_P(Cases, SplitFewLines,
    testing::Values(SplitCase {"Nothing", "", {}}, SplitCase {"CrLf", "one\r\ntwo\r\n", {u"one"_s, u"two"_s}},
        SplitCase {"Cr", "one\rtwo\r", {u"one"_s, u"two"_s}},
        SplitCase {"LfLines", "one\ntwo\n\nfour\n", {u"one"_s, u"two"_s, u""_s, u"four"_s}},
        SplitCase {"OneLfLine", "Ember\n", {u"Ember"_s}},
        SplitCase {"FinalLfAfterCrLines", "Metal\r\nEmber\n", {u"Metal"_s, u"Ember"_s}},
        SplitCase {"LoneLfInsideACrLine", "Time\nis up\r5\r\n", {u"Time\nis up"_s, u"5"_s}},
        SplitCase {"Windows1252", "caf\xE8\n\x80", {u"caf\u00E8"_s, u"\u20AC"_s}}),
    [](const testing::TestParamInfo<SplitCase>& info) { return info.param.name; });

struct LineCapCase
{
    const char* name;
    QByteArray bytes;
    bool readable;

    friend void PrintTo(const LineCapCase& c, std::ostream* os) { *os << c.name; }
};

class ReadTextLinesLineCap : public testing::TestWithParam<LineCapCase>
{ };

TEST_P(ReadTextLinesLineCap, AFileOfTooManyLinesIsUnreadable)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"lines.txt"_s);
    put(path, GetParam().bytes);
    EXPECT_EQ(readTextLines(path).has_value(), GetParam().readable);
    // readFewLines also needs the bytes to fit MaxFewLinesBytes, so readTextLines can accept a
    // file that readFewLines refuses.
    EXPECT_EQ(readFewLines(path).has_value(), GetParam().readable && GetParam().bytes.size() <= MaxFewLinesBytes);
}

// MaxTextLines CRs make exactly that many empty lines and are read, while one more is refused, and
// a run of LFs one over is refused too. MaxDriverBytes CRs are within the size cap but over the
// line cap, so only the line count refuses them.
INSTANTIATE_TEST_SUITE_P(Cases, ReadTextLinesLineCap,
    testing::Values(LineCapCase {"CrsAtTheCap", QByteArray(MaxTextLines, '\r'), true},
        LineCapCase {"CrLfsAtTheCap", QByteArray("x\r\n").repeated(MaxTextLines), true},
        LineCapCase {"OneCrOver", QByteArray(MaxTextLines + 1, '\r'), false},
        LineCapCase {"OneLfOver", QByteArray(MaxTextLines + 1, '\n'), false},
        LineCapCase {"DriverCapOfCrs", QByteArray(MaxDriverBytes, '\r'), false}),
    [](const testing::TestParamInfo<LineCapCase>& info) { return info.param.name; });

TEST(ReadTextLines, TellsAnEmptyFileFromAMissingOne)
{
    QTemporaryDir dir;
    const QString empty = dir.filePath(u"empty.txt"_s);
    put(empty, {});

    const std::optional<QStringList> lines = readTextLines(empty);
    ASSERT_TRUE(lines.has_value());
    EXPECT_TRUE(lines->isEmpty());
    EXPECT_FALSE(readTextLines(dir.filePath(u"missing.txt"_s)).has_value());
    // A folder gives no value, like a missing file, while an empty file gives an empty list.
    EXPECT_FALSE(readTextLines(dir.path()).has_value());
}

struct CapCase
{
    const char* name;
    qint64 size;
    qint64 cap;
    bool readable;

    friend void PrintTo(const CapCase& c, std::ostream* os) { *os << c.name; }
};

class ReadTextLinesCap : public testing::TestWithParam<CapCase>
{ };

TEST_P(ReadTextLinesCap, AFileOverItsCapIsUnreadable)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"big.txt"_s);
    // Sparse: the size is set, not written.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(GetParam().size));
    file.close();
    // A size equal to the cap is read and one byte more is not; a zero cap still accepts an empty
    // file.
    EXPECT_EQ(readTextLines(path, GetParam().cap).has_value(), GetParam().readable);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ReadTextLinesCap,
    testing::Values(CapCase {"DriverAtItsCap", MaxDriverBytes, MaxDriverBytes, true},
        CapCase {"DriverOneByteOver", MaxDriverBytes + 1, MaxDriverBytes, false},
        CapCase {"Driver200MB", 200'000'000, MaxDriverBytes, false},
        CapCase {"FewLinesAtItsCap", MaxFewLinesBytes, MaxFewLinesBytes, true},
        CapCase {"FewLinesOneByteOver", MaxFewLinesBytes + 1, MaxFewLinesBytes, false},
        CapCase {"EmptyUnderAZeroCap", 0, 0, true}),
    [](const testing::TestParamInfo<CapCase>& info) { return info.param.name; });

TEST(ReadTextLines, ADriverIsTheDefaultCap)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"big.txt"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(MaxDriverBytes + 1));
    file.close();
    // With no cap given, one byte over MaxDriverBytes is refused, as with the explicit driver cap.
    EXPECT_FALSE(readTextLines(path).has_value());
}

TEST(WriteTextLines, WritesCrLfAfterEveryLineAndReadsBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"out.txt"_s);
    const QStringList lines {u"first"_s, u""_s, u"  blanks  "_s, u"lone\nlf"_s};

    ASSERT_TRUE(writeTextLines(path, lines));
    // Every line gets CRLF, the last included, and the embedded LF is written as is. It reads back
    // inside its line because a lone LF does not split lines.
    EXPECT_EQ(contents(path), "first\r\n\r\n  blanks  \r\nlone\nlf\r\n");
    EXPECT_EQ(readTextLines(path), lines);
}

TEST(WriteTextLines, WritesUtf8AndReadsBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"out.txt"_s);
    const QStringList lines {u"Caf\u00E9 \u20AC"_s, u"\u00C8"_s};

    ASSERT_TRUE(writeTextLines(path, lines));
    // In UTF-8, é is C3 A9, € is E2 82 AC and È is C3 88.
    EXPECT_EQ(contents(path), "Caf\xC3\xA9 \xE2\x82\xAC\r\n\xC3\x88\r\n");
    EXPECT_EQ(readTextLines(path), lines);
}

TEST(WriteTextLines, NoLinesMakeAnEmptyFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"out.txt"_s);
    put(path, "old");

    ASSERT_TRUE(writeTextLines(path, {}));
    // An empty list leaves a file of zero bytes, with none of the old contents left.
    EXPECT_EQ(contents(path), "");
}

TEST(WriteFileWhole, WritesTheBytesExactly)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"settings"_s);
    put(path, "a much longer old content");

    ASSERT_TRUE(writeFileWhole(path, "1\r0\r\n\r"));
    // The bytes go out untranslated, CRs included, and the shorter new content leaves nothing of
    // the old.
    EXPECT_EQ(contents(path), "1\r0\r\n\r");
}

struct FailedWriteCase
{
    const char* name;
    QString fileName;
    QStringList lines;

    friend void PrintTo(const FailedWriteCase& c, std::ostream* os) { *os << c.name; }
};

class FailedWrite : public testing::TestWithParam<FailedWriteCase>
{ };

TEST_P(FailedWrite, ReportsFailureAndKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(GetParam().fileName);
    put(path, "old\r\n");

    EXPECT_FALSE(writeTextLines(path, GetParam().lines));
    EXPECT_EQ(contents(path), "old\r\n");
}

// The second case holds a lone high surrogate, which UTF-8 cannot encode, so the write must fail
// and leave the old file untouched.
INSTANTIATE_TEST_SUITE_P(Cases, FailedWrite,
    testing::Values(
        // The temporary file beside it needs a longer name than the file system allows.
        FailedWriteCase {"NoRoomForTheTemporaryFile", QString(250, u'n'), {u"new"_s}},
        FailedWriteCase {"TextUtf8CannotHold", u"out.txt"_s, {u"new "_s + QChar(0xD800) + u" text"_s}}),
    [](const testing::TestParamInfo<FailedWriteCase>& info) { return info.param.name; });

enum class LinkTarget
{
    OutsideFile,
    Missing,
    Folder,
};

struct LinkCase
{
    const char* name;
    LinkTarget target;

    friend void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }
};

class WriteOverALink : public testing::TestWithParam<LinkCase>
{ };

TEST_P(WriteOverALink, ReplacesTheLinkAndNeverWritesItsTarget)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"program"_s));
    const QString notes = dir.filePath(u"notes.txt"_s);
    put(notes, "the user's notes");
    // The link points at the user's file beside the program folder, at a path that does not exist,
    // or at the temporary folder itself.
    const QString target = GetParam().target == LinkTarget::OutsideFile ? notes
        : GetParam().target == LinkTarget::Missing                      ? dir.filePath(u"missing.txt"_s)
                                                                        : dir.path();
    const QString path = dir.filePath(u"program/CORVALA.INI"_s);
    ASSERT_TRUE(QFile::link(target, path));

    ASSERT_TRUE(writeFileWhole(path, "1\r0\r\n"));
    // The path becomes a plain file holding the new bytes. The link's target keeps its contents,
    // no file appears at the missing target, and the folder lists only CORVALA.INI, hidden entries
    // included, so no temporary file is left behind.
    EXPECT_FALSE(QFileInfo(path).isSymLink());
    EXPECT_EQ(contents(path), "1\r0\r\n");
    EXPECT_EQ(contents(notes), "the user's notes");
    EXPECT_FALSE(QFile::exists(dir.filePath(u"missing.txt"_s)));
    EXPECT_EQ(QDir(dir.filePath(u"program"_s)).entryList(QDir::Files | QDir::Hidden), QStringList {u"CORVALA.INI"_s});
}

INSTANTIATE_TEST_SUITE_P(Targets, WriteOverALink,
    testing::Values(LinkCase {"OutsideFile", LinkTarget::OutsideFile}, LinkCase {"Missing", LinkTarget::Missing},
        LinkCase {"Folder", LinkTarget::Folder}),
    [](const testing::TestParamInfo<LinkCase>& info) { return info.param.name; });

TEST(WriteFileWhole, AFullDiskKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"out.txt"_s);
    put(path, "old\r\n");

    // The test expects both writers to fail while full exists.
    const FullDisk full;
    EXPECT_FALSE(writeFileWhole(path, "new"));
    EXPECT_FALSE(writeTextLines(path, {u"new"_s}));
    EXPECT_EQ(contents(path), "old\r\n");
}

TEST(WriteFileWhole, ReportsFailureWhenTheFolderIsMissing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"missing/out.txt"_s);

    EXPECT_FALSE(writeFileWhole(path, "new"));
    // With no parent folder the write fails and no file appears at the path.
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace
