#pragma once

#include <QString>
#include <QStringList>

#include <optional>

/// CORVALA-EXTRA.INI: the options beyond the settings file, "Key=Value" lines under "[Corvala]", read at the first
/// reference. Lines this version does not know are written back as they were.
class ExtraOptions
{
public:
    static constexpr int DefaultSnoozeMinutes = 5;
    static constexpr int MaxSnoozeMinutes = 60;
    static constexpr int DefaultVolume = 100;

    explicit ExtraOptions(QString programFolder);

    /// What "+5 min" adds or counts, 1 to MaxSnoozeMinutes.
    int snoozeMinutes() const;
    /// The end's sound plays again until it is dismissed (for ten minutes at most).
    bool repeatSound() const;
    /// The repeated sound's volume, 0 to 100.
    int volume() const;
    void setSnoozeMinutes(int minutes);
    void setRepeatSound(bool repeat);
    void setVolume(int volume);

    /// The file is there but could not be read, or gave a value out of its range: the defaults stand in.
    bool damaged() const;
    /// Writes the file whole or not at all; false when it could not be written.
    [[nodiscard]] bool save();

    QString filePath() const;

private:
    const QStringList& lines() const;
    std::optional<int> number(const QString& key, int lowest, int highest) const;
    void set(const QString& key, int value);

    const QString m_programFolder;
    mutable std::optional<QStringList> m_lines;
    mutable bool m_damaged = false;
};
