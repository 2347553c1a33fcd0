/*
 * Checks that the readers open only regular files, following a link to one, and refuse fifos,
 * links to fifos, folders, missing paths and devices. It also checks that readPicture refuses too
 * many pixels, that it reads a picture by its content whatever its extension, and that
 * pictureLimit follows the screen size. Each parameterised case builds its entry in a fresh
 * QTemporaryDir through make. It then expects isRegularFile, readTextLines and readPicture all to
 * agree with the one regular flag of the case.
 */
#include "core/regularfile.h"
#include "core/textlines.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// The kinds of entry make can give; the two link kinds point at the picture or the fifo that make
// creates beside them.
enum class Kind
{
    Regular,
    LinkToRegular,
    Fifo,
    LinkToFifo,
    Folder,
    Missing,
    Device
};

struct KindCase
{
    const char* name;
    Kind kind;
    // Expected answer of every reader: true means isRegularFile holds, readTextLines has a value
    // and readPicture is not null.
    bool regular;

    // Lets gtest print a case by its name instead of its raw bytes.
    friend void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }
};

/// Makes an entry of the given kind in dir, holding a one-pixel picture where it can hold bytes.
QString make(const QTemporaryDir& dir, Kind kind)
{
    // The picture and the fifo are made whatever kind is asked, so either link kind finds its
    // target already present.
    const QString regular = dir.filePath(u"regular.png"_s);
    QImage(1, 1, QImage::Format_RGB32).save(regular);
    const QString fifo = dir.filePath(u"fifo.png"_s);
    // Mode 0600 gives the owner read and write, enough for the readers to try opening it.
    mkfifo(QFile::encodeName(fifo).constData(), 0600);
    const QString link = dir.filePath(u"link.png"_s);
    switch (kind) {
    case Kind::Regular:
        return regular;
    case Kind::LinkToRegular:
        QFile::link(regular, link);
        return link;
    case Kind::Fifo:
        return fifo;
    case Kind::LinkToFifo:
        QFile::link(fifo, link);
        return link;
    case Kind::Folder:
        // The temporary folder itself stands for the folder kind.
        return dir.path();
    case Kind::Missing:
        return dir.filePath(u"missing.png"_s);
    case Kind::Device:
        // A character device outside the temporary folder, which no reader should open.
        return u"/dev/zero"_s;
    }
    // Reached only for a value outside the enumeration, giving an empty path.
    return {};
}

class Readers : public testing::TestWithParam<KindCase>
{ };

TEST_P(Readers, OpenOnlyRegularFiles)
{
    QTemporaryDir dir;
    const QString path = make(dir, GetParam().kind);

    EXPECT_EQ(isRegularFile(path), GetParam().regular);
    EXPECT_EQ(readTextLines(path).has_value(), GetParam().regular);
    // readPicture tells a refusal by a null image rather than by an empty optional.
    EXPECT_EQ(readPicture(path).isNull(), !GetParam().regular);
}

INSTANTIATE_TEST_SUITE_P(Cases, Readers,
    testing::Values(KindCase {"Regular", Kind::Regular, true}, KindCase {"LinkToRegular", Kind::LinkToRegular, true},
        KindCase {"Fifo", Kind::Fifo, false}, KindCase {"LinkToFifo", Kind::LinkToFifo, false},
        KindCase {"Folder", Kind::Folder, false}, KindCase {"Missing", Kind::Missing, false},
        KindCase {"Device", Kind::Device, false}),
    [](const testing::TestParamInfo<KindCase>& info) { return info.param.name; });

TEST(ReadPicture, RefusesMorePixelsThanAllowedBeforeDecoding)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"ten.png"_s);
    // 10 by 10 is 100 pixels: a limit of 100 still reads it and 99 refuses it, so a picture
    // exactly at the limit is allowed.
    ASSERT_TRUE(QImage(10, 10, QImage::Format_RGB32).save(path));
    EXPECT_EQ(readPicture(path, 100).size(), QSize(10, 10));
    EXPECT_TRUE(readPicture(path, 99).isNull());
}

struct MisnamedCase
{
    const char* name;
    const char* format;
    const char* fileName;

    friend void PrintTo(const MisnamedCase& c, std::ostream* os) { *os << c.name; }
};

class MisnamedPicture : public testing::TestWithParam<MisnamedCase>
{ };

TEST_P(MisnamedPicture, IsReadByWhatItHolds)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QLatin1String(GetParam().fileName));
    // 7 by 5 is 35 pixels, so the second read sits exactly at the limit and must still size the
    // picture by its real format.
    ASSERT_TRUE(QImage(7, 5, QImage::Format_RGB32).save(path, GetParam().format));
    EXPECT_EQ(readPicture(path).size(), QSize(7, 5));
    EXPECT_EQ(readPicture(path, 35).size(), QSize(7, 5));
}

// The first three are told by their first bytes, the last by asking the readers.
INSTANTIATE_TEST_SUITE_P(Cases, MisnamedPicture,
    testing::Values(MisnamedCase {"PngAsJpg", "PNG", "picture.jpg"}, MisnamedCase {"BmpAsPng", "BMP", "picture.png"},
        MisnamedCase {"JpegAsBmp", "JPEG", "picture.bmp"}, MisnamedCase {"PpmAsPng", "PPM", "picture.png"}),
    [](const testing::TestParamInfo<MisnamedCase>& info) { return info.param.name; });

TEST(ReadPicture, ASignatureAloneIsNoPicture)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"cut.png"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Only the eight signature bytes are written, with nothing after them.
    file.write("\x89PNG\r\n\x1a\n");
    file.close();
    EXPECT_TRUE(readPicture(path).isNull());
}

TEST(PictureLimit, IsFourScreens)
{
    // Four times the screen's pixels: 4 × 1920 × 1080 is 8,294,400.
    EXPECT_EQ(pictureLimit({1920, 1080}), 4 * 1920 * 1080);
    // A zero screen still gives 4, one pixel for each of the four screens.
    EXPECT_EQ(pictureLimit({0, 0}), 4) << "no screen still allows a pixel each";
}

TEST(Readers, ReadTheProgramsOwnResources)
{
    // A path starting with a colon names a Qt resource, which must count as a regular file though
    // it is not on disk.
    EXPECT_TRUE(isRegularFile(u":/i18n/English.drv"_s));
}

} // namespace
