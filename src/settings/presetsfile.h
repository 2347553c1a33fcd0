#pragma once

#include "settings/settingsfile.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>

#include <optional>

/// A count kept under a name: a duration or a clock time, an end effect and that effect's options.
struct Preset
{
    /// The name as written; a shipped preset not renamed since is named by a language line instead.
    QString name;
    int nameLine = 0;
    /// The duration, when the preset has no clock time.
    long long seconds = 0;
    std::optional<QTime> at;
    /// The end effect and its options; the duration fields, the clock font and the password are not the preset's.
    SettingsRecord options;
    /// Lines of keys this version does not know, kept as they were.
    QStringList otherLines;

    bool operator==(const Preset&) const = default;
};

// PRESETS.INI: a "[Preset]" line opens each preset, followed by its "Key=Value" lines.
namespace PresetsFile {

inline constexpr int MaxPresets = 50;
inline constexpr int MaxNameLength = 40;

struct Loaded
{
    QList<Preset> presets;
    /// Some lines made no preset: a preset without a name or a time, a wrong value, more than MaxPresets, or a name
    /// already taken.
    bool damaged = false;
};

Loaded read(const QStringList& lines);
QStringList lines(const QList<Preset>& presets);

/// Nothing when the file does not exist or cannot be read (no regular file, or too large).
std::optional<Loaded> load(const QString& path);
/// Replaces the file whole or not at all; false when it could not be written or holds what cannot be read back.
[[nodiscard]] bool save(const QString& path, const QList<Preset>& presets);

/// A name that can be kept: 1 to MaxNameLength characters on one line, without blanks around it.
bool isValidName(const QString& name);

} // namespace PresetsFile
