#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>

// CORVALA.INI: seventeen values in a fixed order, each of the first sixteen followed by CR and the
// last by CR LF. Lines are read as the program's other text files are (CR or CR LF).

/// The settings as the options dialog holds them, those of the file in its order.
struct SettingsRecord
{
    QString seconds = QStringLiteral("0");
    QString minutes = QStringLiteral("0");
    QString hours = QStringLiteral("0");
    QString clockFont = QStringLiteral("Digital Readout");
    /// The end effect, 0-9, or -1 for none.
    int effect = -1;
    QString soundPath;
    QString imagePath;
    int horizontal = 0;
    int vertical = 0;
    /// Colours are 0x00BBGGRR values.
    quint32 imageBackground = 0;
    /// Check-box values: 0 unchecked, 1 checked, 2 greyed.
    int snapshot = 0;
    int noUpdateCheck = 0;
    QString message;
    QString messageFont;
    QString messageSize;
    quint32 messageBackground = 0;
    quint32 messageColour = 0x00FFFFFF;

    // Held by the options dialog only, never written to the file.
    QString programToRun;
    bool passwordOn = false;
    QString password;

    bool operator==(const SettingsRecord&) const = default;
};

/// What a settings file gives each setting: a value where its line is present, converts and is one that
/// the setting's control accepts; nothing where the setting keeps the value it has.
struct LoadedSettings
{
    std::optional<int> seconds;
    std::optional<int> minutes;
    std::optional<int> hours;
    std::optional<QString> clockFont;
    std::optional<int> effect;
    std::optional<QString> soundPath;
    std::optional<QString> imagePath;
    std::optional<int> horizontal;
    std::optional<int> vertical;
    std::optional<quint32> imageBackground;
    std::optional<int> snapshot;
    std::optional<int> noUpdateCheck;
    std::optional<QString> message;
    std::optional<QString> messageFont;
    std::optional<QString> messageSize;
    std::optional<quint32> messageBackground;
    std::optional<quint32> messageColour;
};

namespace SettingsFile {

inline constexpr int MaxHours = 99;
inline constexpr int MaxMinutesOrSeconds = 59;

// The most characters the options dialog takes in each typed text. Together, at three UTF-8 bytes a
// character, they stay well under the cap of the settings file, so that what is typed can be read back.
inline constexpr int MaxMessageLength = 1024;
inline constexpr int MaxPathLength = 4096;
inline constexpr int MaxNameLength = 256;

/// Applies the line rules to the lines of a settings file; missing lines give nothing. A line feed inside a
/// text value (a file edited by hand) comes back as a blank, so that the value can be saved again.
LoadedSettings read(const QStringList& lines);

/// The file's bytes for the record. The paths are kept only for their own effect (a single space
/// otherwise) and the message lines only for the message effect. Nothing when a value cannot be
/// stored: it holds a line break or a character of no system code page.
std::optional<QByteArray> bytes(const SettingsRecord& record);

/// The record's values as a load gives them, for an options dialog rebuilt with what the one before it held. A time
/// that is no number of its range gives nothing.
LoadedSettings fromRecord(const SettingsRecord& record);

/// Reads the file at path; nothing when it does not exist or cannot be read.
std::optional<LoadedSettings> load(const QString& path);

enum class SaveResult
{
    Saved,
    /// A value holds a line break or a character of no system code page; the file was left alone.
    ValueNotStorable,
    /// The file would be larger than a settings file may be read back; the file was left alone.
    TooLarge,
    /// The file could not be written; it was left as it was.
    NotWritten,
};

/// Replaces the file at path whole or not at all, and only with a file that load reads back.
[[nodiscard]] SaveResult save(const QString& path, const SettingsRecord& record);

} // namespace SettingsFile
