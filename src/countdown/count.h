#pragma once

#include "settings/endeffect.h"
#include "settings/settingsfile.h"

#include <QString>

#include <optional>

/// The count that runs or ran last, as it was started: its duration and its end effect with that effect's options.
/// OK in the options dialog starts it with the dialog's values; a command starts it with the settings and its own
/// duration and effect, and changes neither. The restart command starts it again as it was; the tick, the end and
/// the status read it, so that nothing done in the options dialog afterwards changes a count that runs.
class Count
{
public:
    const SettingsRecord& startedWith() const { return m_startedWith; }
    void start(const SettingsRecord& values, bool byCommand = false)
    {
        m_startedWith = values;
        m_byCommand = byCommand;
    }
    /// A command's count starts again as it was started; one started with OK, with what the options hold by then.
    bool startedByCommand() const { return m_byCommand; }
    std::optional<EndEffect> effect() const { return endEffectAt(m_startedWith.effect); }
    void setEffect(std::optional<EndEffect> effect) { m_startedWith.effect = positionOf(effect); }
    /// The lock was opened with the password: the count started again is not locked.
    void forgetPassword();
    /// Takes the effect and its options from values, keeping the duration.
    void applyOptions(const SettingsRecord& values);
    /// The duration as the caption shows it, "hh:mm:ss".
    QString durationClock() const;

private:
    SettingsRecord m_startedWith;
    bool m_byCommand = false;
};

/// The language line of the warning that refuses to start a count with these values, or nothing when it can start.
std::optional<int> startRefusal(const SettingsRecord& values);
