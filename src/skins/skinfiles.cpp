/*
 * Turns skin names into paths under the program folder and keeps them inside it. Names must be
 * single path parts. Pictures must be regular files whose canonical path lies in the skin folder,
 * and whose header size is within a pixel limit before anything is decoded. It also reads the
 * current skin name from its INI file and builds a drive-root marker path.
 */
#include "skins/skinfiles.h"

#include "core/regularfile.h"
#include "core/textlines.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

using namespace Qt::StringLiterals;

namespace {

bool isSingleName(const QString& name)
{
    // Slashes of both kinds and the colon of a drive are refused, as is "..". The empty name and
    // "." pass here, which lets skinFolder name the skins folder itself.
    return name != u".."_s && !name.contains(u'/') && !name.contains(u'\\') && !name.contains(u':');
}

} // namespace

std::optional<QString> readSkinName(const QString& iniPath)
{
    const std::optional<QStringList> lines = readFewLines(iniPath);
    if (!lines)
        return std::nullopt;
    // The last line wins: a file holding "A" then "B" names skin "B".
    return lines->isEmpty() ? QString() : lines->last();
}

std::optional<QString> skinFolder(const QString& programFolder, const QString& name)
{
    if (!isSingleName(name))
        return std::nullopt;
    return QDir(programFolder).filePath(u"skins/"_s + name);
}

std::optional<QString> skinFile(const QString& skinFolder, const QString& name)
{
    // "." names the folder itself, never one of its files.
    if (name.isEmpty() || name == u"."_s || !isSingleName(name))
        return std::nullopt;
    return QDir(skinFolder).filePath(name);
}

bool liesWithin(const QString& folder, const QString& path)
{
    const QString root = QFileInfo(folder).canonicalFilePath();
    const QString target = QFileInfo(path).canonicalFilePath();
    // The "/" stops a sibling with a longer name from counting as inside: with root /p/skins,
    // /p/skinsX/a fails.
    return !root.isEmpty() && !target.isEmpty() && (target == root || target.startsWith(root + u'/'));
}

std::optional<QString> skinPicturePath(const QString& skinFolder, const QString& name, qint64 maxPixels)
{
    const std::optional<QString> path = skinFile(skinFolder, name);
    if (!path || !liesWithin(skinFolder, *path) || !isRegularFile(*path))
        return std::nullopt;
    QImageReader reader;
    setPictureFile(reader, *path);
    const QSize size = reader.size();
    // The product is taken in 64 bits, so 50000 by 50000 pixels gives 2500000000 rather than
    // overflowing an int; an invalid header size is refused outright.
    if (!size.isValid() || qint64(size.width()) * size.height() > maxPixels)
        return std::nullopt;
    return path;
}

QImage readSkinPicture(const QString& skinFolder, const QString& name, qint64 maxPixels)
{
    const std::optional<QString> path = skinPicturePath(skinFolder, name, maxPixels);
    return path ? readPicture(*path) : QImage();
}

std::optional<QString> driveMarkerPath(const QString& programFolder)
{
    // Only an ASCII letter followed by a colon passes, so "D:/prog" gives the marker file in the
    // root of D:, while "/usr/prog" or "\\\\host\\share" gives nullopt.
    if (programFolder.size() < 2 || !programFolder.at(0).isLetter() || programFolder.at(0).unicode() > 0x7F
        || programFolder.at(1) != u':')
        return std::nullopt;
    return programFolder.first(1) + u":/CORVALA.DIR"_s;
}
