#pragma once

#include "settings/settingsfile.h"

#include <QString>

/// The options as the program holds them: the values of CORVALA.INI and what the options dialog alone keeps (the
/// program to run, the password). Read from the file at the first reference; the options dialog loads its controls
/// from them and gives them back on OK, Apply and Save, and only Save writes the file.
class Settings
{
public:
    explicit Settings(QString programFolder);

    /// The values of a missing file: those the options dialog is designed with.
    static SettingsRecord defaults();
    /// The defaults with what a settings file gives put over them, as the options dialog shows them.
    static SettingsRecord from(const LoadedSettings& loaded, const QString& programFolder);

    const SettingsRecord& values() const;
    void setValues(const SettingsRecord& values);
    /// Writes CORVALA.INI whole or not at all. The values are then those the file gives back, as at a next start.
    [[nodiscard]] SettingsFile::SaveResult save();
    /// Back to the defaults, as after CORVALA.INI was deleted.
    void reset();

private:
    QString filePath() const;

    const QString m_programFolder;
    mutable std::optional<SettingsRecord> m_values;
};
