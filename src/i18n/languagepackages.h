#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

// The language packages: one folder under "Lang" in the program folder per language, with its driver (*.drv) and
// its pictures (*.jpg).

/// The folder "Lang" of the program folder.
QString languagesFolder(const QString& programFolder);

/// Whether path is the languages folder or lies inside it, so that browsing never leaves "Lang".
bool isInLanguages(const QString& languages, const QString& path);

/// The flag of the language whose driver names package (line 5): Lang/<package>/<package>_2.jpg; nullopt for a
/// name that is not a single folder name, so that a driver cannot lead the program out of "Lang".
std::optional<QString> flagPicture(const QString& languages, const QString& package);

/// The package in the languages folder for the user's languages, in the order of the locale's preferences: the first
/// package whose folder name or driver's language name (line 4) is one of them, in its own words or in English; the
/// English package when none is; nothing when there is no English package either.
std::optional<QString> packageForLocale(const QString& languages, const QLocale& locale);

/// The files of folder matching the pattern regardless of letter case, in name order.
QStringList filesMatching(const QString& folder, const QString& pattern);

/// Replaces target with the bytes of source, whole or not at all. False when source cannot be read or is larger
/// than maxBytes, or target cannot be written.
[[nodiscard]] bool copyWhole(const QString& source, const QString& target, qint64 maxBytes);
