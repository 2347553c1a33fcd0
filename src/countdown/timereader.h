#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

/// Reads a time as people type it: a duration ("25" minutes, "90s", "1h30", "1h 30m", "1.5h", "01:30:00"), a clock
/// time ("17:30", "5pm", "5:30 pm", "noon", "midnight", "tomorrow 9:00") or a change of the running count ("+5m",
/// "-1m"). The strict forms of the command line's --start and --at are a different, older contract.
namespace TimeReader {

/// The words of a language besides the English ones, which are always understood.
struct Words
{
    QString noon;
    QString midnight;
    QString tomorrow;
};

struct Reading
{
    enum class Kind
    {
        Duration,
        ClockTime,
        Change,
        /// Not read: error says why.
        Refused
    };
    enum class Error
    {
        None,
        Empty,
        NotATime,
        TooFar,
        /// A clock time of 1 to 12 without am or pm: its morning and its afternoon are told in alternatives.
        Ambiguous,
        /// "tomorrow" without a clock time.
        NoClockTime
    };

    Kind kind = Kind::Refused;
    Error error = Error::None;
    /// Duration: its seconds. ClockTime: the seconds from now until it. Change: the seconds added (negative takes
    /// away).
    long long seconds = 0;
    /// ClockTime: the moment it ends.
    QDateTime end;
    /// Ambiguous: what it could mean, as clock times "HH:mm".
    QStringList alternatives;
};

/// Reads text at the moment now.
Reading read(QStringView text, const QDateTime& now, const Words& words = {});

} // namespace TimeReader
