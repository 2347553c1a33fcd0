#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

class QImageReader;

// Readers open regular files only: opening a FIFO waits for a writer, and a device may never end. They read no
// more than a file of its kind can hold, so a huge file costs no more memory than the largest valid one would.

/// True when path names a regular file, directly or through links.
bool isRegularFile(const QString& path);

/// The bytes of the regular file at path; nullopt for any other path, a file that cannot be read, or one larger
/// than maxBytes (never more than maxBytes + 1 bytes are read).
std::optional<QByteArray> readFileBytes(const QString& path, qint64 maxBytes);

/// Sets reader to the picture file at path. A file whose first bytes tell a kind of picture is read by that
/// kind's reader alone; telling it by asking every installed format plugin would load them all.
void setPictureFile(QImageReader& reader, const QString& path);

/// The picture in the regular file at path; a null image for any other path or a file that does not decode.
QImage readPicture(const QString& path);

/// As readPicture, and null as well for a picture of more than maxPixels pixels, told by its header before it
/// is decoded.
QImage readPicture(const QString& path, qint64 maxPixels);

/// How many pixels a picture drawn in a window may have: four screens' worth.
qint64 pictureLimit(QSize screenPixels);
