#pragma once

#include <QPixmap>
#include <QString>

#include <optional>
#include <utility>

/// A skin picture checked when the skin loads and decoded when first needed. Decoding is the larger part of loading
/// a skin, and the first window needs none of the running or compact pictures; the check keeps a broken file's
/// warning where it was, before any window shows.
class SkinPicture
{
public:
    SkinPicture() = default;

    /// The picture in the regular file at path, when the file's header describes a picture the reader can decode
    /// within its allocation limit; nullopt otherwise.
    static std::optional<SkinPicture> checked(const QString& path);

    /// The decoded picture, decoded on the first call; null when the file no longer decodes.
    const QPixmap& pixmap() const;

private:
    explicit SkinPicture(QString path)
        : m_path(std::move(path))
    { }

    QString m_path;
    mutable std::optional<QPixmap> m_pixmap;
};
