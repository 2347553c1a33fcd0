#pragma once

#include "settings/endeffect.h"

#include <QString>

#include <optional>

class Notifications;
class StringTable;

/// Tells the desktop how a count goes: a notification when it ends, and one more a minute before the end
/// for the effects that take the machine or its connection away, so the user can still step in. The end of a count
/// whose effect waits for the user (a sound, the blinking clock, a picture, a text, a program) offers a few minutes
/// more, the count again and an end to its display; the warning offers ten minutes more or no end at all.
class CountNotices
{
public:
    CountNotices(Notifications& notifications, StringTable& language)
        : m_notifications(notifications)
        , m_language(language)
    { }

    /// A tick shows `remainingSeconds` on the clock; the count ends at the tick that shows none.
    void shown(long long remainingSeconds, std::optional<EndEffect> effect, const QString& effectName);
    /// snoozeMinutes is what the end's first action adds.
    void ended(std::optional<EndEffect> effect, const QString& effectName, int snoozeMinutes);

    /// The language lines of the warning's actions.
    static constexpr int PostponeLine = 316;
    static constexpr int CancelLine = 317;
    /// The keys of the warning's actions.
    static inline const QString Postpone = QStringLiteral("postpone");
    static inline const QString Cancel = QStringLiteral("cancel");
    /// The language lines of the end's actions; the first takes the snooze length.
    static constexpr int SnoozeLine = 313;
    static constexpr int RestartLine = 17;
    static constexpr int DismissLine = 314;
    /// The keys of the end's actions.
    static inline const QString Snooze = QStringLiteral("snooze");
    static inline const QString Restart = QStringLiteral("restart");
    static inline const QString Dismiss = QStringLiteral("dismiss");

    /// The seconds between the warning and the end.
    static constexpr long long WarningSeconds = 60;
    /// The end takes the machine or its connection away.
    static bool takesTheMachineAway(std::optional<EndEffect> effect);

private:
    Notifications& m_notifications;
    StringTable& m_language;
};
