/*
 * Tests SkinPicture. checked accepts a file only when readPicture would decode it, but defers the
 * decoding itself until pixmap is first asked for, then keeps that result. Each case writes its
 * bytes into a temporary folder.
 */
#include "core/regularfile.h"
#include "skins/skinpicture.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A 3 by 2 red picture encoded in memory in the given format.
QByteArray encoded(const char* format)
{
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return bytes;
}

struct FileCase
{
    const char* name;
    QByteArray bytes;
    bool decodes;

    friend void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }
};

class CheckedPicture : public testing::TestWithParam<FileCase>
{
protected:
    QString write(const QByteArray& bytes)
    {
        const QString path = dir.filePath(u"picture"_s);
        QFile file(path);
        // EXPECT rather than ASSERT, because an ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        return path;
    }

    QTemporaryDir dir;
};

TEST_P(CheckedPicture, PassesTheCheckExactlyWhenAWholeReadDecodesIt)
{
    const QString path = write(GetParam().bytes);
    const std::optional<SkinPicture> picture = SkinPicture::checked(path);

    ASSERT_EQ(picture.has_value(), GetParam().decodes);
    EXPECT_EQ(readPicture(path).isNull(), !GetParam().decodes);
    if (picture) {
        const QImage shown = picture->pixmap().toImage();
        // The shown pixmap's image must equal a fresh decode converted to the same format.
        EXPECT_EQ(shown, readPicture(path).convertToFormat(shown.format()));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CheckedPicture,
    testing::Values(FileCase {"png", encoded("PNG"), true}, FileCase {"bmp", encoded("BMP"), true},
        FileCase {"text", "not a picture", false}, FileCase {"cut in the header", encoded("PNG").first(20), false},
        FileCase {"empty", "", false}, FileCase {"beyond the reader's limit", "P6 30000 30000 255\n", false}));

TEST(SkinPicture, DecodesOnFirstUseNotWhenChecked)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"picture.png"_s);
    QImage(3, 2, QImage::Format_RGB32).save(path);
    const std::optional<SkinPicture> picture = SkinPicture::checked(path);
    ASSERT_TRUE(picture);

    // The file is replaced after the check but before first use, so the 5 by 4 size shows decoding
    // happens on use. Removing the file afterwards shows the result is kept.
    QImage(5, 4, QImage::Format_RGB32).save(path);
    EXPECT_EQ(picture->pixmap().size(), QSize(5, 4));
    QFile::remove(path);
    EXPECT_EQ(picture->pixmap().size(), QSize(5, 4)) << "decoded once";
}

TEST(SkinPicture, AFileGoneBeforeItsFirstUseGivesNoPicture)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"picture.png"_s);
    QImage(3, 2, QImage::Format_RGB32).save(path);
    const std::optional<SkinPicture> picture = SkinPicture::checked(path);
    ASSERT_TRUE(picture);

    // With the file removed before first use there is nothing to decode, so pixmap gives a null
    // picture.
    QFile::remove(path);
    EXPECT_TRUE(picture->pixmap().isNull());
}

} // namespace
