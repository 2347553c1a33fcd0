#include "skins/skinfiles.h"

#include "core/textlines.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace {

bool isSingleName(const QString& name)
{
    return name != u".."_s && !name.contains(u'/') && !name.contains(u'\\') && !name.contains(u':');
}

} // namespace

std::optional<QString> readSkinName(const QString& iniPath)
{
    const std::optional<QStringList> lines = readTextLines(iniPath);
    if (!lines)
        return std::nullopt;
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

std::optional<QString> driveMarkerPath(const QString& programFolder)
{
    if (programFolder.size() < 2 || !programFolder.at(0).isLetter() || programFolder.at(0).unicode() > 0x7F
        || programFolder.at(1) != u':')
        return std::nullopt;
    return programFolder.first(1) + u":/CORVALA.DIR"_s;
}
