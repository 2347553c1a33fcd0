/*
 * Reads and writes the presets file. read walks the lines and opens a preset at each section line.
 * Each known key's value goes to its reader from a key table, and lines with unknown keys are kept
 * as they are. finish then checks each preset and either keeps it or marks the load damaged. lines
 * writes each preset back as its name or name line, its duration or clock time, its effect, only
 * that effect's options and then its kept lines. save writes nothing that read would not give back
 * undamaged and with the same number of presets.
 */
#include "settings/presetsfile.h"

#include "actions/effectwords.h"
#include "core/textlines.h"
#include "countdown/countchange.h"
#include "settings/endeffect.h"

#include <functional>
#include <map>

using namespace Qt::StringLiterals;

namespace PresetsFile {

namespace {

/// Fifty presets with the longest texts the options dialog takes, and room for hand-made keys.
constexpr qint64 MaxBytes = 1024 * 1024;
const QString Section = u"[Preset]"_s;
constexpr quint32 LargestColour = 0x00FFFFFF;

// Parses a decimal integer and accepts it only within lowest..highest inclusive. Text that is no
// number gives nothing, and so does an out-of-range number: "4" against 0..3 gives nothing.
std::optional<long long> number(const QString& text, long long lowest, long long highest)
{
    bool ok = false;
    const long long value = text.toLongLong(&ok);
    if (!ok || value < lowest || value > highest)
        return std::nullopt;
    return value;
}

/// Sets a preset from one key's value; false for a value the key cannot take.
using Reader = std::function<bool(Preset&, const QString&)>;

// The text is stored even when it is too long, but a value over longest characters makes the
// reader fail. The whole preset is then dropped at finish. The length is taken before line feeds
// become blanks, and that swap keeps the size unchanged.
Reader text(QString SettingsRecord::*field, int longest)
{
    return [field, longest](Preset& preset, const QString& value) {
        // A line feed inside a value (a file edited by hand) would keep the preset from being saved again.
        preset.options.*field = QString(value).replace(u'\n', u' ');
        return value.size() <= longest;
    };
}

// The field is set only for a number in range. A bad value leaves the field as it was and fails
// the reader.
template<typename Field> Reader whole(Field SettingsRecord::*field, long long lowest, long long highest)
{
    return [field, lowest, highest](Preset& preset, const QString& value) {
        const std::optional<long long> read = number(value, lowest, highest);
        if (read)
            preset.options.*field = static_cast<Field>(*read);
        return read.has_value();
    };
}

// Built once on first call. Keys are matched exactly and case-sensitively, so "name=" is an
// unknown key and its line goes to otherLines.
const std::map<QString, Reader>& readers()
{
    static const std::map<QString, Reader> table {
        {u"Name"_s,
            [](Preset& preset, const QString& value) {
                // The name is stored even when invalid. The failure still marks the preset bad, so
                // nothing keeps it.
                preset.name = value;
                return isValidName(value);
            }},
        {u"NameLine"_s,
            [](Preset& preset, const QString& value) {
                // A name line of 0 means the preset has a name of its own, so a line must be
                // 1..MaxTextLines-1. A failure stores 0.
                const std::optional<long long> line = number(value, 1, MaxTextLines - 1);
                preset.nameLine = static_cast<int>(line.value_or(0));
                return line.has_value();
            }},
        {u"Duration"_s,
            [](Preset& preset, const QString& value) {
                const std::optional<long long> seconds = CountChange::parseDuration(value);
                preset.seconds = seconds.value_or(0);
                // A duration that does not parse, or parses to zero, fails.
                return preset.seconds > 0;
            }},
        {u"At"_s,
            [](Preset& preset, const QString& value) {
                preset.at = CountChange::parseClockTime(value);
                return preset.at.has_value();
            }},
        {u"Effect"_s,
            [](Preset& preset, const QString& value) {
                const std::optional<int> effect = EffectWords::index(value);
                // An unknown effect word stores NoEndEffect, and isComplete would reject that as
                // well.
                preset.options.effect = effect.value_or(NoEndEffect);
                return effect.has_value();
            }},
        {u"Sound"_s, text(&SettingsRecord::soundPath, SettingsFile::MaxPathLength)},
        {u"Picture"_s, text(&SettingsRecord::imagePath, SettingsFile::MaxPathLength)},
        {u"Horizontal"_s, whole(&SettingsRecord::horizontal, 0, 3)},
        {u"Vertical"_s, whole(&SettingsRecord::vertical, 0, 3)},
        {u"PictureBackground"_s, whole(&SettingsRecord::imageBackground, 0, LargestColour)},
        {u"Capture"_s, whole(&SettingsRecord::snapshot, 0, 1)},
        {u"Program"_s, text(&SettingsRecord::programToRun, SettingsFile::MaxPathLength)},
        {u"Message"_s, text(&SettingsRecord::message, SettingsFile::MaxMessageLength)},
        {u"MessageFont"_s, text(&SettingsRecord::messageFont, SettingsFile::MaxNameLength)},
        {u"MessageSize"_s, text(&SettingsRecord::messageSize, SettingsFile::MaxNameLength)},
        {u"MessageBackground"_s, whole(&SettingsRecord::messageBackground, 0, LargestColour)},
        {u"MessageColour"_s, whole(&SettingsRecord::messageColour, 0, LargestColour)},
    };
    return table;
}

bool isComplete(const Preset& preset)
{
    // A preset needs a name or a name line. It needs exactly one of a positive duration and a
    // clock time, because != acts as exclusive-or here. Its effect must be one endEffectAt knows.
    // Example: a preset with both a Duration and an At line gives true != true, so it is
    // incomplete.
    return (!preset.name.isEmpty() || preset.nameLine != 0) && (preset.seconds > 0) != preset.at.has_value()
        && endEffectAt(preset.options.effect).has_value();
}

/// The lines of the effect's own options: the others would do nothing.
QStringList optionLines(const Preset& preset)
{
    const SettingsRecord& options = preset.options;
    QStringList lines;
    // The dereference needs an effect that endEffectAt knows, which isComplete requires of every
    // preset read keeps.
    switch (*endEffectAt(options.effect)) {
    case EndEffect::Sound:
        // An empty sound path writes no line at all. Read then leaves the field empty, which gives
        // back the same preset.
        if (!options.soundPath.isEmpty())
            lines << u"Sound="_s + options.soundPath;
        break;
    case EndEffect::Picture:
        lines << u"Picture="_s + options.imagePath << u"Horizontal="_s + QString::number(options.horizontal)
              << u"Vertical="_s + QString::number(options.vertical)
              << u"PictureBackground="_s + QString::number(options.imageBackground);
        break;
    case EndEffect::Program:
        lines << u"Program="_s + options.programToRun;
        break;
    case EndEffect::Message:
        lines << u"Message="_s + options.message << u"MessageFont="_s + options.messageFont
              << u"MessageSize="_s + options.messageSize
              << u"MessageBackground="_s + QString::number(options.messageBackground)
              << u"MessageColour="_s + QString::number(options.messageColour);
        break;
    case EndEffect::SwitchOff:
    case EndEffect::HangUpAndSwitchOff:
        // Only a snapshot of 1 writes 1. Any other value, such as 2 for greyed, writes 0.
        lines << u"Capture="_s + QString::number(options.snapshot == 1 ? 1 : 0);
        break;
    // Effects without options of their own write no option lines.
    default:
        break;
    }
    return lines;
}

} // namespace

bool isValidName(const QString& name)
{
    // Rejecting blanks around the name and non-printing characters keeps out line breaks, so a
    // valid name always fits on its Name line.
    if (name.isEmpty() || name.size() > MaxNameLength || name != name.trimmed())
        return false;
    return std::all_of(name.begin(), name.end(), [](QChar c) { return c.isPrint(); });
}

Loaded read(const QStringList& lines)
{
    Loaded loaded;
    std::optional<Preset> current;
    bool currentBad = false;
    // Called at each section line and once at the end, so every preset is judged exactly once.
    // After finish, current is empty again.
    const auto finish = [&] {
        if (!current)
            return;
        // A name of its own wins over the language line of a shipped preset.
        if (!current->name.isEmpty())
            current->nameLine = 0;
        // Names are compared case-insensitively with the presets already kept. Of "Work" and
        // "work", the first is kept and the second marks damage. Presets named by a name line skip
        // this check.
        const bool taken = !current->name.isEmpty()
            && std::any_of(loaded.presets.cbegin(), loaded.presets.cend(),
                [&](const Preset& kept) { return kept.name.compare(current->name, Qt::CaseInsensitive) == 0; });
        // Once MaxPresets presets are kept, every later preset is dropped, and each one marks
        // damage.
        if (currentBad || !isComplete(*current) || taken || loaded.presets.size() >= MaxPresets)
            loaded.damaged = true;
        else
            loaded.presets.append(*current);
        current.reset();
    };
    for (const QString& line : lines) {
        // Section lines are matched after trimming, so blanks around "[Preset]" are accepted.
        if (line.trimmed() == Section) {
            finish();
            current.emplace();
            // Badness belongs to one preset only and starts over with each section.
            currentBad = false;
            continue;
        }
        if (line.trimmed().isEmpty())
            continue;
        if (!current) {
            // Only comments may come before the first preset.
            if (!line.startsWith(u';') && !line.startsWith(u'#'))
                loaded.damaged = true;
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // A line with no '=', or with '=' first (equals <= 0), is not a key line and is kept like
        // an unknown key. The key is trimmed but the value is not: "Name= Work" gives " Work",
        // which isValidName rejects.
        const auto reader = equals > 0 ? readers().find(line.left(equals).trimmed()) : readers().end();
        if (reader == readers().end()) {
            current->otherLines.append(line);
            continue;
        }
        // A failing reader only marks the preset. Later lines are still read, but the preset is
        // dropped at finish.
        if (!reader->second(*current, line.mid(equals + 1)))
            currentBad = true;
    }
    // Closes the last preset, which no section line follows.
    finish();
    return loaded;
}

QStringList lines(const QList<Preset>& presets)
{
    QStringList lines;
    for (const Preset& preset : presets) {
        lines << Section;
        // Written the same way read prefers: read clears nameLine when a name is present, so at
        // most one of the two is set.
        lines << (preset.nameLine != 0 ? u"NameLine="_s + QString::number(preset.nameLine) : u"Name="_s + preset.name);
        lines << (preset.at ? u"At="_s + preset.at->toString(u"HH:mm:ss"_s)
                            : u"Duration="_s + CountChange::clockOf(preset.seconds));
        lines << u"Effect="_s + EffectWords::word(preset.options.effect);
        // Unknown lines go after all known keys, so their place among the keys is not kept.
        lines << optionLines(preset) << preset.otherLines;
    }
    return lines;
}

std::optional<Loaded> load(const QString& path)
{
    // Files over MaxBytes give nothing rather than a partial read.
    const std::optional<QStringList> fileLines = readTextLines(path, MaxBytes);
    if (!fileLines)
        return std::nullopt;
    return read(*fileLines);
}

bool save(const QString& path, const QList<Preset>& presets)
{
    const QStringList fileLines = lines(presets);
    qint64 bytes = 0;
    for (const QString& line : fileLines) {
        // A line break inside a value would start a line of its own.
        if (line.contains(u'\r') || line.contains(u'\n'))
            return false;
        // Adds the UTF-8 size plus two bytes per line for its line ending, to compare with the
        // MaxBytes that load accepts.
        bytes += line.toUtf8().size() + 2;
    }
    // What could not be read back would lose presets at the next start.
    const Loaded back = read(fileLines);
    // A preset with an invalid name, for example, reads back damaged or missing. save then returns
    // false and leaves the file untouched.
    if (bytes > MaxBytes || fileLines.size() >= MaxTextLines || back.damaged || back.presets.size() != presets.size())
        return false;
    return writeTextLines(path, fileLines);
}

} // namespace PresetsFile
