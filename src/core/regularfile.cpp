#include "core/regularfile.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <array>
#include <utility>

bool isRegularFile(const QString& path)
{
    // QFileInfo follows links and counts only regular files (and resources) as files.
    return QFileInfo(path).isFile();
}

std::optional<QByteArray> readFileBytes(const QString& path, qint64 maxBytes)
{
    QFile file(path);
    if (!isRegularFile(path) || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Never more than the cap is read, whatever size the file gives.
    QByteArray bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > maxBytes)
        return std::nullopt;
    return bytes;
}

void setPictureFile(QImageReader& reader, const QString& path)
{
    static constexpr std::array<std::pair<QByteArrayView, const char*>, 5> signatures {
        {{"\x89PNG\r\n\x1a\n", "png"}, {"BM", "bmp"}, {"\xff\xd8\xff", "jpeg"}, {"GIF87a", "gif"}, {"GIF89a", "gif"}}};

    reader.setFileName(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray start = file.read(8);
    for (const auto& [signature, format] : signatures)
        if (start.startsWith(signature)) {
            reader.setFormat(format);
            reader.setAutoDetectImageFormat(false);
            return;
        }
}

QImage readPicture(const QString& path)
{
    if (!isRegularFile(path))
        return {};
    // The reader's allocation limit keeps a huge or hostile file from taking the memory.
    QImageReader reader;
    setPictureFile(reader, path);
    return reader.read();
}

QImage readPicture(const QString& path, qint64 maxPixels)
{
    if (!isRegularFile(path))
        return {};
    QImageReader reader;
    setPictureFile(reader, path);
    const QSize size = reader.size();
    if (!size.isValid() || qint64(size.width()) * size.height() > maxPixels)
        return {};
    return reader.read();
}

qint64 pictureLimit(QSize screenPixels)
{
    return 4 * qint64(std::max(screenPixels.width(), 1)) * std::max(screenPixels.height(), 1);
}
