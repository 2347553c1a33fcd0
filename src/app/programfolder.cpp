#include "app/programfolder.h"

#include "core/textlines.h"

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

bool copyMissing(const QString& source, const QString& target)
{
    if (QFileInfo::exists(target))
        return true;
    if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(source, target))
        return false;
    // Installed templates are often read-only; the user's copy is the user's to change.
    return QFile::setPermissions(target, QFile::permissions(target) | QFile::WriteOwner | QFile::ReadOwner);
}

} // namespace

Resolved resolve(const Places& places)
{
    if (!places.given.isEmpty()) {
        const QString folder = QDir(places.given).absolutePath();
        return {folder, QFileInfo(folder).isDir() && isWritable(folder)};
    }
    if (holdsProgramFiles(places.working))
        return {places.working, true};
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
    if (!QDir().mkpath(folder) || !QFileInfo(folder).isDir())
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
        copied = copyMissing(files.filePath(), target.filePath(relative)) && copied;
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
