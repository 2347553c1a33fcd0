#include "skins/skinpicture.h"

#include "core/regularfile.h"

#include <QImageReader>

std::optional<SkinPicture> SkinPicture::checked(const QString& path)
{
    if (!isRegularFile(path))
        return std::nullopt;
    QImageReader reader;
    setPictureFile(reader, path);
    const QSize size = reader.size();
    if (!reader.canRead() || size.isEmpty())
        return std::nullopt;
    // The reader refuses pictures beyond its limit only when it decodes; refuse them now, as a whole read did.
    const QImage::Format format = reader.imageFormat();
    const qint64 bitsPerPixel = format == QImage::Format_Invalid ? 32 : QImage::toPixelFormat(format).bitsPerPixel();
    const qint64 bytes = qint64(size.width()) * size.height() * bitsPerPixel / 8;
    if (QImageReader::allocationLimit() > 0 && bytes > qint64(QImageReader::allocationLimit()) * 1024 * 1024)
        return std::nullopt;
    return SkinPicture(path);
}

const QPixmap& SkinPicture::pixmap() const
{
    if (!m_pixmap)
        m_pixmap = QPixmap::fromImage(readPicture(m_path));
    return *m_pixmap;
}
