#pragma once

#include "countdown/countchange.h"
#include "countdown/countdownfields.h"
#include "settings/endeffect.h"
#include "settings/settingsfile.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class Timer;

/// The count that runs or ran last: the values it was started with (its duration, its end effect and that effect's
/// options), the time left, whether it ticks, and the wait for another program it may be tied to. The windows show it
/// and follow its signals; OK in the options dialog, the windows' commands, the command line and the bus call its
/// operations. A command's count carries its own duration and effect and changes neither the options nor the settings.
class Count final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Count)

public:
    enum class State
    {
        /// Never started, or ended.
        Idle,
        Counting,
        /// Started and not ended, with the tick off.
        Paused
    };

    /// tick is the count's one-second timer (the main window's Timer1); startedWith, what a restart starts before
    /// any count has.
    Count(std::unique_ptr<Timer> tick, const SettingsRecord& startedWith);
    ~Count() override;

    const SettingsRecord& startedWith() const { return m_startedWith; }
    /// A command's count starts again as it was started; one started with OK, with what the options hold by then.
    bool startedByCommand() const { return m_byCommand; }
    std::optional<EndEffect> effect() const { return endEffectAt(m_startedWith.effect); }
    void setEffect(std::optional<EndEffect> effect);
    /// The lock was opened with the password: the count started again is not locked.
    void forgetPassword();
    /// Takes the effect and its options from values, keeping the duration.
    void applyOptions(const SettingsRecord& values);
    /// The duration as the caption shows it, "hh:mm:ss".
    QString durationClock() const;
    /// The name the count was started under; empty for a count started by its duration.
    const QString& name() const { return m_name; }

    State state() const;
    /// A count runs or is paused: it has started and not ended.
    bool inProgress() const;
    /// The last count has ended, and no count has started since.
    bool hasEnded() const { return m_ended; }
    bool isTicking() const;
    /// One second of the count each time it fires.
    Timer& tick() const { return *m_tick; }
    /// The time left as the main window's three fields hold it: the next tick shows them, then takes a second off.
    const CountdownFields& fields() const { return m_fields; }
    /// The fields as "hh:mm:ss".
    QString fieldsClock() const;
    /// The seconds the clock shows while the count runs down or is paused; the tick after shows one less. Before the
    /// first tick, the seconds that tick will show.
    long long remaining() const { return m_fields.remainingSeconds() + (m_clockShowsCount ? 1 : 0); }
    /// The seconds a wait that counts up shows; the tick after shows one more.
    long long waited() const { return m_fields.remainingSeconds() - (m_clockShowsCount ? 1 : 0); }

    /// Starts a count of the values' duration (an empty field reads 0) with their end effect and its options. False,
    /// and nothing changes, when the values hold no duration at all. A named count (a preset's) shows its name where
    /// the caption shows the duration.
    bool start(const SettingsRecord& values, bool byCommand = false, const QString& name = {});
    void pause();
    /// Runs a paused count on; a count not in progress stays as it is.
    void resume();
    /// Stops the tick without pausing: the options' password box is being filled in.
    void hold();
    /// Lets a held count tick on.
    void release();
    /// The lock has opened: a count in progress runs on, but one with no time left does not tick into its end again.
    void releaseAfterUnlock();
    /// Adds seconds (negative takes away), kept within one second and the longest count; the clock shows it at once.
    CountChange::Adjusted addTime(long long seconds);
    /// Ends the count now, as its last tick would.
    void end();
    /// Drops the count without its end: back to how things were before it started.
    void cancel();

    /// Ties the count to a wait for another program: with countUp the clock shows the time waited, going up.
    void startWaiting(const QString& waitingFor, bool countUp);
    /// Drops the wait, if any; the count goes on as a plain one.
    void stopWaiting();
    bool isWaiting() const { return !m_waitingFor.isEmpty(); }
    /// What the count waits for, as the caption names it.
    const QString& waitingFor() const { return m_waitingFor; }
    bool countsUp() const { return m_countsUp; }

signals:
    /// A new count has started.
    void started();
    /// The end effect in force may have changed.
    void effectChanged();
    /// The count was paused or runs on.
    void pausedChanged(bool paused);
    /// The tick was switched on or off, for whatever reason.
    void tickingChanged(bool ticking);
    /// A second of the count: the fields hold what the clock shows now; the step to the next second follows.
    void ticked();
    /// The time left was changed: the fields hold what the clock shows now.
    void remainingChanged();
    /// The count has ended; its end effect starts next.
    void ended();
    /// The count was dropped without its end.
    void cancelled();
    /// The wait for another program is over or was dropped.
    void waitEnded();

private:
    void step();
    void finish();

    const std::unique_ptr<Timer> m_tick;
    SettingsRecord m_startedWith;
    bool m_byCommand = false;
    QString m_name;
    bool m_ended = false;
    CountdownFields m_fields;
    QString m_waitingFor;
    bool m_countsUp = false;
    /// The clock shows the running count, one second ahead of the fields.
    bool m_clockShowsCount = false;
};

/// The language line of the warning that refuses to start a count with these values, or nothing when it can start.
std::optional<int> startRefusal(const SettingsRecord& values);
