/*
 * Keeps the extra options file as a list of text lines, loaded on first use and edited in place,
 * so lines no getter asks for survive a save. Getters scan for the first "Key=" line and
 * range-check its number; a bad value gives the default and marks the file damaged. Setters clamp
 * the value, then replace the first matching line or append one. Nothing reaches the disk until
 * save writes the lines.
 */
#include "settings/extraoptions.h"

#include "core/textlines.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

const QString Section = u"[Corvala]"_s;
const QString SnoozeKey = u"SnoozeMinutes"_s;
const QString RepeatKey = u"RepeatSound"_s;
const QString VolumeKey = u"Volume"_s;

} // namespace

ExtraOptions::ExtraOptions(QString programFolder)
    : m_programFolder(std::move(programFolder))
{ }

QString ExtraOptions::filePath() const
{
    return QDir(m_programFolder).filePath(u"CORVALA-EXTRA.INI"_s);
}

const QStringList& ExtraOptions::lines() const
{
    // An existing file that cannot be read counts as damaged. An unread or empty file starts as
    // just the section line.
    if (!m_lines) {
        std::optional<QStringList> read = readFewLines(filePath());
        m_damaged = !read && QFileInfo::exists(filePath());
        if (!read || read->isEmpty())
            read = QStringList {Section};
        m_lines = std::move(*read);
    }
    return *m_lines;
}

std::optional<int> ExtraOptions::number(const QString& key, int lowest, int highest) const
{
    const QString prefix = key + u'=';
    for (const QString& line : lines()) {
        if (!line.startsWith(prefix))
            continue;
        bool ok = false;
        // Only the first "Key=" line counts. The value " 7 " reads as 7, while "7x" or a value
        // outside lowest to highest marks the file damaged and gives nothing.
        const int value = line.mid(prefix.size()).trimmed().toInt(&ok);
        if (ok && value >= lowest && value <= highest)
            return value;
        m_damaged = true;
        return std::nullopt;
    }
    return std::nullopt;
}

void ExtraOptions::set(const QString& key, int value)
{
    // Loads the lines first, since m_lines stays unset until lines() runs.
    lines();
    const QString line = key + u'=' + QString::number(value);
    for (QString& kept : *m_lines) {
        if (kept.startsWith(key + u'=')) {
            kept = line;
            return;
        }
    }
    // A new key goes at the end, below any lines already there.
    m_lines->append(line);
}

int ExtraOptions::snoozeMinutes() const
{
    return number(SnoozeKey, 1, MaxSnoozeMinutes).value_or(DefaultSnoozeMinutes);
}

bool ExtraOptions::repeatSound() const
{
    // A missing key reads as no repeat.
    return number(RepeatKey, 0, 1).value_or(0) == 1;
}

int ExtraOptions::volume() const
{
    return number(VolumeKey, 0, 100).value_or(DefaultVolume);
}

void ExtraOptions::setSnoozeMinutes(int minutes)
{
    set(SnoozeKey, std::clamp(minutes, 1, MaxSnoozeMinutes));
}

void ExtraOptions::setRepeatSound(bool repeat)
{
    set(RepeatKey, repeat ? 1 : 0);
}

void ExtraOptions::setVolume(int volume)
{
    set(VolumeKey, std::clamp(volume, 0, 100));
}

bool ExtraOptions::damaged() const
{
    // Every value is read once, so that one out of its range is told too.
    static_cast<void>(snoozeMinutes());
    static_cast<void>(repeatSound());
    static_cast<void>(volume());
    return m_damaged;
}

bool ExtraOptions::save()
{
    if (!writeTextLines(filePath(), lines()))
        return false;
    // After a successful write the damage mark is cleared. A later read of a bad value sets it
    // again.
    m_damaged = false;
    return true;
}
