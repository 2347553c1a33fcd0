/*
 * Loads the presets file on first use and caches it until forget is called or replace writes a new
 * list, which then becomes the cache. Names and times come through a language-line callback.
 * Lookups by name go through nameOf, so shipped presets match by their name in the language in
 * use. keep and replace change the cache only after the file has been written.
 */
#include "settings/presets.h"

#include "core/regularfile.h"
#include "countdown/countchange.h"
#include "settings/endeffect.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Language lines of a preset's time.
constexpr int MinutesLine = 333;
constexpr int HoursLine = 334;
constexpr int AtLine = 335;
constexpr int FileMissingLine = 336;

} // namespace

Presets::Presets(QString programFolder, LineText lineText)
    : m_programFolder(std::move(programFolder))
    , m_lineText(std::move(lineText))
{ }

QString Presets::filePath() const
{
    return QDir(m_programFolder).filePath(u"PRESETS.INI"_s);
}

const QList<Preset>& Presets::all() const
{
    if (!m_loaded) {
        // A missing file is no preset; one that cannot be read is told as damaged.
        const bool exists = QFileInfo::exists(filePath());
        m_loaded = PresetsFile::load(filePath()).value_or(PresetsFile::Loaded {{}, exists});
    }
    return m_loaded->presets;
}

bool Presets::damaged() const
{
    all();
    return m_loaded->damaged;
}

QString Presets::nameOf(const Preset& preset) const
{
    // A nameLine of 0 means the preset carries its own typed name.
    return preset.nameLine != 0 ? m_lineText(preset.nameLine) : preset.name;
}

QString Presets::timeOf(const Preset& preset) const
{
    // Seconds appear only when nonzero, so 17:30:00 shows as "17:30" and 17:30:15 as "17:30:15".
    if (preset.at)
        return m_lineText(AtLine).arg(preset.at->toString(preset.at->second() == 0 ? u"HH:mm"_s : u"HH:mm:ss"_s));
    const long long seconds = preset.seconds;
    // A duration that is not whole minutes shows as a clock. Whole minutes under an hour use the
    // minutes line, so 240 s gives 4. Anything longer gives hours and leftover minutes, so 5400 s
    // gives 1 and 30.
    if (seconds % 60 != 0)
        return CountChange::clockOf(seconds);
    if (seconds < 3600)
        return m_lineText(MinutesLine).arg(seconds / 60);
    return m_lineText(HoursLine).arg(seconds / 3600).arg(seconds / 60 % 60);
}

QString Presets::describe(const Preset& preset) const
{
    return nameOf(preset) + u" \u2014 "_s + timeOf(preset);
}

std::optional<qsizetype> Presets::find(const QString& name) const
{
    const QList<Preset>& presets = all();
    std::optional<qsizetype> alike;
    int alikeCount = 0;
    for (qsizetype n = 0; n < presets.size(); ++n) {
        const QString shown = nameOf(presets[n]);
        if (shown == name)
            return n;
        // Case-insensitive matches count only when no exact match exists, and only when there is
        // one. Presets "Tea" and "TEA" searched as "tea" give nothing.
        if (shown.compare(name, Qt::CaseInsensitive) == 0 && alikeCount++ == 0)
            alike = n;
    }
    return alikeCount == 1 ? alike : std::nullopt;
}

QString Presets::refusal(const Preset& preset) const
{
    const SettingsRecord& options = preset.options;
    // An empty path is not missing; only a non-empty path that is not a regular file is.
    const auto gone = [](const QString& path) { return !path.trimmed().isEmpty() && !isRegularFile(path); };
    QString missing;
    // A preset without a valid effect is handled as Blink, which needs no file.
    switch (endEffectAt(options.effect).value_or(EndEffect::Blink)) {
    case EndEffect::Sound:
        missing = gone(options.soundPath) ? options.soundPath : QString();
        break;
    case EndEffect::Picture:
        missing = gone(options.imagePath) ? options.imagePath : QString();
        break;
    default:
        break;
    }
    return missing.isEmpty() ? QString() : m_lineText(FileMissingLine).arg(missing);
}

bool Presets::keep(const Preset& preset)
{
    // The change is made on a copy, so a failed write leaves the cached presets as they were.
    QList<Preset> presets = all();
    const std::optional<qsizetype> same = find(nameOf(preset));
    if (same)
        presets[*same] = preset;
    else if (presets.size() < PresetsFile::MaxPresets)
        presets.append(preset);
    else
        return false;
    return replace(presets);
}

bool Presets::replace(const QList<Preset>& presets)
{
    if (!PresetsFile::save(filePath(), presets))
        return false;
    m_loaded = PresetsFile::Loaded {presets, false};
    return true;
}

void Presets::forget()
{
    m_loaded.reset();
}
