#include "countdown/count.h"

#include "countdown/clocktext.h"

void Count::applyOptions(const SettingsRecord& values)
{
    SettingsRecord options = values;
    options.hours = m_startedWith.hours;
    options.minutes = m_startedWith.minutes;
    options.seconds = m_startedWith.seconds;
    m_startedWith = options;
}

void Count::forgetPassword()
{
    m_startedWith.passwordOn = false;
    m_startedWith.password.clear();
}

QString Count::durationClock() const
{
    return ClockText::clock(m_startedWith.hours, m_startedWith.minutes, m_startedWith.seconds);
}

std::optional<int> startRefusal(const SettingsRecord& values)
{
    const std::optional<EndEffect> effect = endEffectAt(values.effect);
    if (values.passwordOn && values.password.isEmpty())
        return 58;
    // The settings file keeps a blank in place of a picture never chosen.
    if (effect == EndEffect::Picture && values.imagePath.trimmed().isEmpty())
        return 185;
    if (effect == EndEffect::Program && values.programToRun.isEmpty())
        return 64;
    return std::nullopt;
}
