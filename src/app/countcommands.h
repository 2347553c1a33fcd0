#pragma once

#include "app/countcommand.h"
#include "settings/settingsfile.h"

#include <QObject>
#include <QString>
#include <QTime>

#include <optional>

class Program;

/// The count commands that the windows' menu, the command line and the bus share. While the password lock
/// holds, every command that changes the count is refused; only what the count shows can be read.
class CountCommands final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CountCommands)

public:
    enum class State
    {
        Idle,
        Counting,
        /// A wait for another program without a limit: the clock counts the time waited upward.
        Waiting,
        Paused,
        Ending
    };

    struct [[nodiscard]] Answer
    {
        enum class Outcome
        {
            Done,
            Refused,
            Denied
        };
        Outcome outcome = Outcome::Done;
        /// Why a command was refused, or what a done command had to change (a time cut to a bound).
        QString reason;

        bool done() const { return outcome == Outcome::Done; }
    };

    explicit CountCommands(Program& program);
    ~CountCommands() override;

    /// Starts a count of seconds with the end effect (0 to 9), or the one in the settings.
    Answer start(long long seconds, std::optional<int> effect);
    /// Starts a count that ends at the next local clock time at.
    Answer startAt(QTime at, std::optional<int> effect);
    /// Reads a typed time: a duration or a clock time starts a count with the effect in force, a change ("+5m")
    /// changes the running one.
    Answer startText(const QString& text);
    /// Starts the preset of that name with its duration or clock time, its end effect and that effect's options.
    Answer startPreset(const QString& name);
    /// Ends the count when the process (an ID or the name of exactly one running program) ends, or after
    /// limit seconds when limit is not 0; with no limit the clock counts the time waited upward.
    Answer waitForExit(const QString& process, long long limit, std::optional<int> effect);
    /// Adds seconds (negative takes away) to the running or paused count, kept within its bounds.
    Answer addTime(long long seconds);
    Answer pause();
    Answer resume();
    Answer restart();
    /// The snooze length (five minutes unless set otherwise) more: added to a count in progress, or after an end a new
    /// count of that length with the ended count's effect and its options.
    Answer snooze();
    /// Ends the last end's display: the blinking clock, the full-screen picture or text, the sound.
    Answer dismiss();
    /// Ten minutes more for a count in progress; in the grace before a switch-off, the switch-off put off by a new
    /// count of ten minutes with the same effect.
    Answer postpone();
    /// Drops the count in progress without its end effect.
    Answer cancel();
    /// Carries out a command of the command line; Status changes nothing and is always done.
    Answer carryOut(const CountCommand& command);

    State state() const;
    /// The seconds the clock shows while a count runs or is paused (the time waited, for a wait without a limit);
    /// 0 otherwise.
    long long remaining() const;
    /// The end effect's index (0 to 9).
    int effect() const;
    bool locked() const;
    /// The presets' names, in their order.
    QStringList presetNames() const;
    /// "counting 00:24:13 sound": the state, the remaining time and the end effect's word.
    QString statusLine() const;

    static QString stateWord(State state);
    static QString statusLine(const QString& state, long long remaining, const QString& effect);
    /// "hh:mm:ss" of a number of seconds.
    static QString clockOf(long long seconds);

signals:
    /// The state, the remaining time, the effect or the lock may have changed.
    void changed();
    /// A count has ended and its end effect (0 to 9) starts.
    void finished(int effect);

private:
    /// The settings with a command's own effect, if it gives one.
    SettingsRecord settingsWith(std::optional<int> effect) const;
    /// Starts a count of seconds with the values' effect and its options, under a name when it has one.
    Answer startCount(SettingsRecord values, long long seconds, const QString& waitingFor, const QString& name = {});
    /// An action chosen in a notification, carried out as its command; a refusal is told the same way.
    void carryOutAction(const QString& key);
    Answer refused(int line) const;
    Answer refused(const QString& reason) const;
    Answer denied() const;
    /// The splash hands over at once, with any command the program was started with carried out first.
    void endStartUp();

    Program& m_program;
};
