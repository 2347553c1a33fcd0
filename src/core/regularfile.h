#pragma once

#include <QImage>
#include <QString>

// Readers open regular files only: opening a FIFO waits for a writer, and a device may never end.

/// True when path names a regular file, directly or through links.
bool isRegularFile(const QString& path);

/// The picture in the regular file at path; a null image for any other path or a file that does not decode.
QImage readPicture(const QString& path);
