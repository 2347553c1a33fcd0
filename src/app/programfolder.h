#pragma once

#include <QString>

/// Where the program's files live, chosen once at start: the folder given on the command line, else the
/// working folder when it holds the program's files (a run from the build, the tests, a portable copy), else
/// the per-user folder, completed at each start from the installed template.
namespace ProgramFolder {

/// The name of the first-run marker.
inline constexpr char FirstRunMarker[] = "START.1ST";

struct Places
{
    /// The folder given on the command line, or "".
    QString given;
    QString working;
    QString perUser;
    /// The installed template that a per-user folder is completed from.
    QString templateFolder;
    /// The folder of the running executable, recorded in a per-user folder's details file.
    QString executableFolder;
};

struct Resolved
{
    QString folder;
    /// False when the folder cannot be created or written, or is not the user's alone: the program cannot run
    /// there.
    bool usable = false;
    /// True when the folder was refused because it belongs to another user or other users can write to it.
    bool othersMayWrite = false;
};

/// Chooses the program folder and, for the per-user folder, creates and completes it. A working folder that is
/// not the user's alone is passed over; a given or per-user folder that is not is refused.
Resolved resolve(const Places& places);

/// True when the folder holds a details file (*.rlv).
bool holdsProgramFiles(const QString& folder);

/// Creates the folder (for the user alone) and copies into it every template file it lacks, never replacing a file
/// it has, also while another start completes it at the same time. The first-run marker goes only into a folder
/// without a details file yet: once the language choice removed it, it stays removed. False when the folder
/// cannot be created or a missing file cannot be copied.
bool complete(const QString& folder, const QString& templateFolder);

/// Writes the executable's folder into the folder's details file (its seventh line), where the splash reads
/// the installed program's version. False when the file cannot be written.
bool recordExecutableFolder(const QString& folder, const QString& executableFolder);

/// True when a file can be created in the folder (tried, since permissions alone miss read-only mounts).
bool isWritable(const QString& folder);

/// The per-user folder under the XDG data home.
QString perUserFolder();

} // namespace ProgramFolder
