#include "app/programfolder.h"

#include "core/textlines.h"
#include "platform/folderowner.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryFile>

using namespace Qt::StringLiterals;

namespace ProgramFolder {

namespace {

constexpr int DetailsExecutableFolder = 6;

QString detailsFile(const QString& folder)
{
    const QStringList found = QDir(folder).entryList({u"*.rlv"_s}, QDir::Files, QDir::Name);
    return found.isEmpty() ? QString() : QDir(folder).filePath(found.first());
}

/// True when anything, a link included, has the name.
bool isTaken(const QString& path)
{
    const QFileInfo entry(path);
    return entry.exists() || entry.isSymLink();
}

/// Copies source to target unless target exists. The copy is made beside the target and renamed to it without
/// replacing anything, so a second start completing the folder at the same time never sees half a file, and
/// whichever copy comes second finds the file there, which is as good.
bool copyIfAbsent(const QString& source, const QString& target)
{
    if (isTaken(target))
        return true;
    if (!QDir().mkpath(QFileInfo(target).path()))
        return false;
    QFile in(source);
    QTemporaryFile copy(target + u".XXXXXX"_s);
    if (!in.open(QIODevice::ReadOnly) || !copy.open())
        return false;
    const QByteArray bytes = in.readAll();
    // Installed templates are often read-only; the user's copy is the user's to change.
    if (in.error() != QFileDevice::NoError || copy.write(bytes) != bytes.size() || !copy.flush()
        || !copy.setPermissions(in.permissions() | QFile::ReadOwner | QFile::WriteOwner))
        return false;
    if (!copy.rename(target))
        return isTaken(target);
    // Renamed, it is the user's file: no longer one to remove with the temporary.
    copy.setAutoRemove(false);
    return true;
}

/// Creates the folder for the user alone, or takes the one there.
bool makeFolder(const QString& folder)
{
    if (!QDir().mkpath(QFileInfo(folder).path()))
        return false;
    QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return QFileInfo(folder).isDir();
}

/// A program folder must be the user's alone, since every file in it is trusted, and writable.
bool isUsable(const QString& folder)
{
    return belongsToUserAlone(folder) && isWritable(folder);
}

} // namespace

Resolved resolve(const Places& places)
{
    if (!places.given.isEmpty()) {
        const QString folder = QDir(places.given).absolutePath();
        const bool alone = belongsToUserAlone(folder);
        return {folder, alone && isWritable(folder), QFileInfo(folder).isDir() && !alone};
    }
    if (holdsProgramFiles(places.working) && isUsable(places.working))
        return {places.working, true};
    // Nothing is written into a folder that is not the user's alone.
    if (!makeFolder(places.perUser))
        return {places.perUser, false};
    if (!belongsToUserAlone(places.perUser))
        return {places.perUser, false, true};
    const bool usable = complete(places.perUser, places.templateFolder) && isWritable(places.perUser)
        && recordExecutableFolder(places.perUser, places.executableFolder);
    return {places.perUser, usable};
}

bool holdsProgramFiles(const QString& folder)
{
    return !detailsFile(folder).isEmpty();
}

bool complete(const QString& folder, const QString& templateFolder)
{
    if (!makeFolder(folder))
        return false;
    const bool isNew = !holdsProgramFiles(folder);
    const QDir source(templateFolder);
    const QDir target(folder);
    bool copied = true;
    QDirIterator files(templateFolder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString relative = source.relativeFilePath(files.next());
        if (!isNew && relative == QLatin1StringView(FirstRunMarker))
            continue;
        copied = copyIfAbsent(files.filePath(), target.filePath(relative)) && copied;
    }
    return copied;
}

bool recordExecutableFolder(const QString& folder, const QString& executableFolder)
{
    const QString path = detailsFile(folder);
    if (path.isEmpty())
        return true;
    QStringList lines = readTextLines(path, MaxFewLinesBytes).value_or(QStringList());
    const QString recorded = QDir::toNativeSeparators(executableFolder);
    if (lines.size() > DetailsExecutableFolder && lines.at(DetailsExecutableFolder) == recorded)
        return true;
    while (lines.size() <= DetailsExecutableFolder)
        lines.append(QString());
    lines[DetailsExecutableFolder] = recorded;
    return writeTextLines(path, lines);
}

bool isWritable(const QString& folder)
{
    QTemporaryFile probe(QDir(folder).filePath(u".write-probe-XXXXXX"_s));
    return probe.open();
}

QString perUserFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath(u"corvala"_s);
}

} // namespace ProgramFolder
