#pragma once

#include "settings/endeffect.h"

#include <QString>

#include <optional>

class Notifications;
class StringTable;

/// Tells the desktop how a count goes: a notification when it ends, and one more a minute before the end
/// for the effects that take the machine or its connection away, so the user can still step in.
class CountNotices
{
public:
    CountNotices(Notifications& notifications, StringTable& language)
        : m_notifications(notifications)
        , m_language(language)
    { }

    /// A tick shows `remainingSeconds` on the clock; the count ends at the tick that shows none.
    void shown(long long remainingSeconds, std::optional<EndEffect> effect, const QString& effectName);
    void ended(const QString& effectName);

    /// The seconds between the warning and the end.
    static constexpr long long WarningSeconds = 60;

private:
    Notifications& m_notifications;
    StringTable& m_language;
};
