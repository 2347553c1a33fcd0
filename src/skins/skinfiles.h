#pragma once

#include <QImage>
#include <QString>

#include <optional>

// Where the skins live: SKIN.INI names the current skin, a folder under "skins" in the program folder.

/// The current skin named by SKIN.INI: its last line, "" when it has no line; nullopt when it cannot be read.
std::optional<QString> readSkinName(const QString& iniPath);

/// The folder of the named skin under programFolder/skins ("" names that folder itself); nullopt for a name
/// that is not a single folder name, so that SKIN.INI cannot lead the program out of the skins.
std::optional<QString> skinFolder(const QString& programFolder, const QString& name);

/// The path of a file that a skin driver names; nullopt for a name that is not a single file name of the folder.
std::optional<QString> skinFile(const QString& skinFolder, const QString& name);

/// Whether path, its symbolic links resolved, is folder or lies inside it; false when either does not exist.
bool liesWithin(const QString& folder, const QString& path);

/// The path of the picture that a skin driver names, checked as readSkinPicture checks it but not decoded; nullopt
/// where readSkinPicture gives a null picture before decoding.
std::optional<QString> skinPicturePath(const QString& skinFolder, const QString& name, qint64 maxPixels);

/// The picture that a skin driver names: null for a name that is not a file of skinFolder, a file that a symbolic
/// link puts outside the folder, a picture of more than maxPixels pixels (told by its header, before it is
/// decoded) or one that cannot be read.
QImage readSkinPicture(const QString& skinFolder, const QString& name, qint64 maxPixels);

/// The drive marker CORVALA.DIR in the root of the drive that holds the program folder; nullopt when the folder
/// does not start with a drive letter (a network path, or any path on systems without drive letters).
std::optional<QString> driveMarkerPath(const QString& programFolder);
