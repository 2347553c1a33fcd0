/*
 * Holds the options in memory. They are read from CORVALA.INI in the program folder the first time
 * values is called, and are later replaced by setValues or reset. from lays a loaded file over the
 * defaults. save writes the file and then swaps the held values for what the written bytes read
 * back as, keeping the fields that never reach the file.
 */
#include "settings/settings.h"

#include "core/textlines.h"
#include "settings/endeffect.h"

#include <QDir>

#include <utility>

using namespace Qt::StringLiterals;

Settings::Settings(QString programFolder)
    : m_programFolder(std::move(programFolder))
{ }

SettingsRecord Settings::defaults()
{
    SettingsRecord record;
    record.messageFont = u"MS Sans Serif"_s;
    record.messageSize = u"18"_s;
    return record;
}

SettingsRecord Settings::from(const LoadedSettings& loaded, const QString& programFolder)
{
    SettingsRecord record = defaults();
    // Times are held as text. Only values present in the file replace the default "0".
    const auto time = [](const std::optional<int>& value, QString& field) {
        if (value)
            field = QString::number(*value);
    };
    time(loaded.seconds, record.seconds);
    time(loaded.minutes, record.minutes);
    time(loaded.hours, record.hours);
    record.clockFont = loaded.clockFont.value_or(record.clockFont);
    if (loaded.effect) {
        record.effect = *loaded.effect;
        // Choosing the sound effect presets the sound that comes with the program; a saved path replaces it.
        if (endEffectAt(record.effect) == EndEffect::Sound)
            record.soundPath = QDir::toNativeSeparators(QDir(programFolder).filePath(u"Bell.wav"_s));
    }
    record.soundPath = loaded.soundPath.value_or(record.soundPath);
    record.imagePath = loaded.imagePath.value_or(record.imagePath);
    record.horizontal = loaded.horizontal.value_or(record.horizontal);
    record.vertical = loaded.vertical.value_or(record.vertical);
    record.imageBackground = loaded.imageBackground.value_or(record.imageBackground);
    record.snapshot = loaded.snapshot.value_or(record.snapshot);
    record.noUpdateCheck = loaded.noUpdateCheck.value_or(record.noUpdateCheck);
    record.message = loaded.message.value_or(record.message);
    record.messageFont = loaded.messageFont.value_or(record.messageFont);
    record.messageSize = loaded.messageSize.value_or(record.messageSize);
    record.messageBackground = loaded.messageBackground.value_or(record.messageBackground);
    record.messageColour = loaded.messageColour.value_or(record.messageColour);
    return record;
}

const SettingsRecord& Settings::values() const
{
    // m_values is mutable so that the const getter can load on first use. A missing or unreadable
    // file gives the defaults. Once set, the values are never reread from the file here.
    if (!m_values) {
        const std::optional<LoadedSettings> loaded = SettingsFile::load(filePath());
        m_values = loaded ? from(*loaded, m_programFolder) : defaults();
    }
    return *m_values;
}

void Settings::setValues(const SettingsRecord& values)
{
    m_values = values;
}

SettingsFile::SaveResult Settings::save()
{
    // values() makes sure m_values is set, so the dereference below is valid.
    const SettingsFile::SaveResult result = SettingsFile::save(filePath(), values());
    if (result != SettingsFile::SaveResult::Saved)
        return result;
    // The file keeps a path only for its own effect and the message only for the message effect.
    if (const std::optional<QByteArray> bytes = SettingsFile::bytes(*m_values)) {
        SettingsRecord saved = from(SettingsFile::read(splitTextLines(*bytes)), m_programFolder);
        // The program to run and the password are never written, so they are carried over from the
        // held values.
        saved.programToRun = m_values->programToRun;
        saved.passwordOn = m_values->passwordOn;
        saved.password = m_values->password;
        m_values = saved;
    }
    return result;
}

void Settings::reset()
{
    m_values = defaults();
}

QString Settings::filePath() const
{
    return QDir(m_programFolder).filePath(u"CORVALA.INI"_s);
}
