#include "core/regularfile.h"

#include <QFileInfo>
#include <QImageReader>

bool isRegularFile(const QString& path)
{
    // QFileInfo follows links and counts only regular files (and resources) as files.
    return QFileInfo(path).isFile();
}

QImage readPicture(const QString& path)
{
    if (!isRegularFile(path))
        return {};
    // The reader's allocation limit keeps a huge or hostile file from taking the memory.
    QImageReader reader(path);
    return reader.read();
}
