/*
 * Converts CORVALA.INI between its seventeen positional lines and the records. read takes each
 * line by index through a converter that checks its range, and gives nothing for missing or
 * invalid lines. bytes does the reverse, blanking the options the chosen effect does not use. save
 * checks those bytes against the reader's size cap, clears leftover temporaries and writes the
 * file whole. fromRecord turns a held record back into the loaded form for a rebuilt dialog.
 */
#include "settings/settingsfile.h"

#include "core/textlines.h"
#include "settings/endeffect.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringEncoder>

using namespace Qt::StringLiterals;

namespace {

constexpr quint32 LargestColour = 0x00FFFFFF;
constexpr int LastPlacement = 3;
constexpr int LastCheckValue = 2;

// Parses base 10. Text that is not a number gives nothing.
std::optional<qint64> integer(QStringView text)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

// The range is inclusive. "60" against 0..59 gives nothing, so that setting keeps its default.
std::optional<int> integerIn(QStringView text, int lowest, int highest)
{
    const std::optional<qint64> value = integer(text);
    if (!value || *value < lowest || *value > highest)
        return std::nullopt;
    return static_cast<int>(*value);
}

// Accepts 0..LargestColour, which are the colours with a zero top byte.
std::optional<quint32> colour(QStringView text)
{
    const std::optional<qint64> value = integer(text);
    if (!value || *value < 0 || *value > LargestColour)
        return std::nullopt;
    return static_cast<quint32>(*value);
}

QString oneLine(QString text)
{
    return text.replace(u'\n', u' ');
}

std::optional<QString> nonEmpty(const QString& text)
{
    // An empty line gives nothing, so the default font stays rather than an empty name.
    if (text.isEmpty())
        return std::nullopt;
    return oneLine(text);
}

QString pathFor(bool effectSelected, const QString& path)
{
    // A single space keeps the line present when there is no path to keep.
    return effectSelected && !path.isEmpty() ? path : u" "_s;
}

/// Removes what an interrupted save left beside the file: its name, a dot and six letters or digits.
void removeStaleTemporaries(const QString& path)
{
    const QFileInfo file(path);
    // The wildcard below only narrows the listing; the anchored pattern decides. For CORVALA.INI,
    // "CORVALA.INI.a1B2c3" is removed but "CORVALA.INI.a1-2c3" is kept. Symbolic links are not
    // listed, so they are never removed.
    const QRegularExpression temporary(u"^"_s + QRegularExpression::escape(file.fileName()) + u"\\.[A-Za-z0-9]{6}$"_s);
    QDir folder = file.dir();
    const QStringList found
        = folder.entryList({file.fileName() + u".??????"_s}, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QString& name : found) {
        if (temporary.match(name).hasMatch())
            folder.remove(name);
    }
}

} // namespace

namespace SettingsFile {

LoadedSettings read(const QStringList& lines)
{
    // A line past the end gives nothing, so a short file leaves every later setting unset.
    const auto line = [&lines](int n) -> std::optional<QString> {
        if (n >= lines.size())
            return std::nullopt;
        return lines[n];
    };
    // apply returns the converter's own optional type. A missing line gives nothing without
    // calling the converter.
    const auto apply = [&line](int n, auto convert) -> decltype(convert(QString())) {
        const std::optional<QString> text = line(n);
        if (!text)
            return std::nullopt;
        return convert(*text);
    };
    const auto time
        = [](int highest) { return [highest](const QString& text) { return integerIn(text, 0, highest); }; };
    const auto anyText = [](const QString& text) { return std::optional<QString>(oneLine(text)); };
    const auto placement = [](const QString& text) { return integerIn(text, 0, LastPlacement); };
    const auto checkValue = [](const QString& text) { return integerIn(text, 0, LastCheckValue); };

    LoadedSettings loaded;
    loaded.seconds = apply(0, time(MaxMinutesOrSeconds));
    loaded.minutes = apply(1, time(MaxMinutesOrSeconds));
    loaded.hours = apply(2, time(MaxHours));
    loaded.clockFont = apply(3, nonEmpty);
    // Stored as index + 1: 0 is no effect.
    loaded.effect = apply(4, [](const QString& text) -> std::optional<int> {
        const std::optional<int> stored = integerIn(text, 0, EndEffectCount);
        if (!stored)
            return std::nullopt;
        return *stored - 1;
    });
    // anyText accepts an empty line, so an empty path replaces the default path in from.
    loaded.soundPath = apply(5, anyText);
    loaded.imagePath = apply(6, anyText);
    loaded.horizontal = apply(7, placement);
    loaded.vertical = apply(8, placement);
    loaded.imageBackground = apply(9, colour);
    loaded.snapshot = apply(10, checkValue);
    loaded.noUpdateCheck = apply(11, checkValue);
    loaded.message = apply(12, anyText);
    loaded.messageFont = apply(13, nonEmpty);
    // Unlike the font, an empty size is taken as a value.
    loaded.messageSize = apply(14, anyText);
    loaded.messageBackground = apply(15, colour);
    loaded.messageColour = apply(16, colour);
    return loaded;
}

std::optional<QByteArray> bytes(const SettingsRecord& record)
{
    const std::optional<EndEffect> effect = endEffectAt(record.effect);
    const bool message = effect == EndEffect::Message;
    const auto ifMessage = [message](const QString& value) { return message ? value : QString(); };
    const QStringList values = {
        record.seconds,
        record.minutes,
        record.hours,
        record.clockFont,
        QString::number(record.effect + 1),
        pathFor(effect == EndEffect::Sound, record.soundPath),
        pathFor(effect == EndEffect::Picture, record.imagePath),
        QString::number(record.horizontal),
        QString::number(record.vertical),
        QString::number(record.imageBackground),
        QString::number(record.snapshot),
        QString::number(record.noUpdateCheck),
        ifMessage(record.message),
        ifMessage(record.messageFont),
        ifMessage(record.messageSize),
        ifMessage(QString::number(record.messageBackground)),
        ifMessage(QString::number(record.messageColour)),
    };

    // Encodes to UTF-8. Any encoding error over all the values is checked once after the loop.
    QStringEncoder encoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QByteArray file;
    for (qsizetype n = 0; n < values.size(); ++n) {
        // A line break inside a value would shift every line after it.
        if (values[n].contains(u'\r') || values[n].contains(u'\n'))
            return std::nullopt;
        file += encoder.encode(values[n]);
        // With seventeen values, the first sixteen end in CR and the last in CR LF.
        file += n + 1 < values.size() ? "\r" : "\r\n";
    }
    if (encoder.hasError())
        return std::nullopt;
    return file;
}

LoadedSettings fromRecord(const SettingsRecord& record)
{
    LoadedSettings loaded;
    // Times are held as text. Text that is no number, or that is out of range, gives nothing.
    loaded.seconds = integerIn(record.seconds, 0, MaxMinutesOrSeconds);
    loaded.minutes = integerIn(record.minutes, 0, MaxMinutesOrSeconds);
    loaded.hours = integerIn(record.hours, 0, MaxHours);
    loaded.clockFont = record.clockFont;
    loaded.effect = record.effect;
    loaded.soundPath = record.soundPath;
    loaded.imagePath = record.imagePath;
    loaded.horizontal = record.horizontal;
    loaded.vertical = record.vertical;
    loaded.imageBackground = record.imageBackground;
    loaded.snapshot = record.snapshot;
    loaded.noUpdateCheck = record.noUpdateCheck;
    loaded.message = record.message;
    loaded.messageFont = record.messageFont;
    loaded.messageSize = record.messageSize;
    loaded.messageBackground = record.messageBackground;
    loaded.messageColour = record.messageColour;
    return loaded;
}

std::optional<LoadedSettings> load(const QString& path)
{
    // Reads through readFewLines, whose cap of MaxFewLinesBytes is the same one save checks
    // against.
    const std::optional<QStringList> lines = readFewLines(path);
    if (!lines)
        return std::nullopt;
    return read(*lines);
}

SaveResult save(const QString& path, const SettingsRecord& record)
{
    const std::optional<QByteArray> file = bytes(record);
    if (!file)
        return SaveResult::ValueNotStorable;
    // A file over the reader's cap would bring every setting back to its default at the next start.
    if (file->size() > MaxFewLinesBytes)
        return SaveResult::TooLarge;
    // Leftover temporaries are cleared only once the bytes have passed both checks, just before
    // the write.
    removeStaleTemporaries(path);
    return writeFileWhole(path, *file) ? SaveResult::Saved : SaveResult::NotWritten;
}

} // namespace SettingsFile
