#pragma once

#include "settings/presetsfile.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

/// The presets of PRESETS.INI in the program folder, read at the first reference. A shipped preset is named by its
/// language line until it is renamed.
class Presets
{
public:
    using LineText = std::function<QString(int)>;

    Presets(QString programFolder, LineText lineText);

    const QList<Preset>& all() const;
    /// The file could not be read whole: some presets in it were left out.
    bool damaged() const;
    /// The name the preset shows, in the language in use.
    QString nameOf(const Preset& preset) const;
    /// Its duration or clock time as a menu shows it: "4 min", "1 h 30 min", "at 17:30".
    QString timeOf(const Preset& preset) const;
    /// The preset as a list shows it: "Tea — 4 min".
    QString describe(const Preset& preset) const;
    /// The position of the preset of that name (exact, else the only one whatever its case); nothing without one.
    std::optional<qsizetype> find(const QString& name) const;
    /// Why the preset cannot be started ("The file … is missing."); empty when it can.
    QString refusal(const Preset& preset) const;

    /// Adds the preset, or replaces the one of the same name in its place; false when there are as many presets as
    /// can be kept or the file could not be written (the presets are then as they were).
    [[nodiscard]] bool keep(const Preset& preset);
    /// Replaces every preset (renamed, reordered, deleted) and writes the file; false, and nothing changes, when it
    /// could not be written.
    [[nodiscard]] bool replace(const QList<Preset>& presets);
    /// Reads the file again at the next reference.
    void forget();

    QString filePath() const;

private:
    const QString m_programFolder;
    const LineText m_lineText;
    mutable std::optional<PresetsFile::Loaded> m_loaded;
};
