#include "countnotices.h"

#include "i18n/messagetext.h"
#include "platform/notifications.h"
#include "settings/endeffect.h"

namespace {

constexpr int EndedLine = 265;
constexpr int WarningLine = 266;

bool takesTheMachineAway(int effect)
{
    switch (effect) {
    case EndEffect::SwitchOff:
    case EndEffect::HangUp:
    case EndEffect::HangUpAndSwitchOff:
    case EndEffect::Hibernate:
    case EndEffect::LockWorkstation:
        return true;
    default:
        return false;
    }
}

} // namespace

void CountNotices::shown(long long remainingSeconds, int effect, const QString& effectName)
{
    if (remainingSeconds == WarningSeconds && takesTheMachineAway(effect))
        m_notifications.notify(messageText(m_language, WarningLine), effectName);
}

void CountNotices::ended(const QString& effectName)
{
    m_notifications.notify(messageText(m_language, EndedLine), effectName);
}
