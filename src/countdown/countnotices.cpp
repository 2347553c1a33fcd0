/*
 * Decides which end effects take the machine away, and sends the warning and end notifications
 * with the actions each one offers.
 */
#include "countnotices.h"

#include "i18n/messagetext.h"
#include "platform/notifications.h"
#include "settings/endeffect.h"

namespace {

constexpr int EndedLine = 265;
constexpr int WarningLine = 266;

} // namespace

bool CountNotices::takesTheMachineAway(std::optional<EndEffect> effect)
{
    // No effect at all counts as not taking the machine away, and so does any value outside the
    // listed cases.
    if (!effect)
        return false;
    switch (*effect) {
    case EndEffect::SwitchOff:
    case EndEffect::HangUp:
    case EndEffect::HangUpAndSwitchOff:
    case EndEffect::Hibernate:
    case EndEffect::LockWorkstation:
        return true;
    case EndEffect::Sound:
    case EndEffect::Blink:
    case EndEffect::Picture:
    case EndEffect::Program:
    case EndEffect::Message:
        return false;
    }
    return false;
}

void CountNotices::shown(long long remainingSeconds, std::optional<EndEffect> effect, const QString& effectName)
{
    // Only an exact match fires, so a count whose ticks never show exactly 60 gets no warning.
    if (remainingSeconds == WarningSeconds && takesTheMachineAway(effect))
        m_notifications.notify(messageText(m_language, WarningLine), effectName,
            {{Postpone, messageText(m_language, PostponeLine)}, {Cancel, messageText(m_language, CancelLine)}});
}

void CountNotices::ended(std::optional<EndEffect> effect, const QString& effectName, int snoozeMinutes)
{
    QList<Notifications::Action> actions;
    // A count with no effect, or with one that takes the machine away, gets the end notification
    // with no actions.
    if (effect && !takesTheMachineAway(effect))
        actions = {{Snooze, messageText(m_language, SnoozeLine).arg(snoozeMinutes)},
            {Restart, messageText(m_language, RestartLine)}, {Dismiss, messageText(m_language, DismissLine)}};
    m_notifications.notify(messageText(m_language, EndedLine), effectName, actions);
}
