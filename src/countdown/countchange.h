#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>
#include <QTime>

#include <optional>

/// Durations, clock-time targets and changes of a running count, as scripts and menus give them.
namespace CountChange {

/// The longest count the clock can show: 99:59:59.
constexpr long long LongestCount = 99 * 3600 + 59 * 60 + 59;

/// A duration in seconds from "90", "90s", "25m", "1h30m", "1h30m15s" or "01:30:00" (minutes and seconds
/// of the colon form below 60); nullopt for anything else or for more than LongestCount.
std::optional<long long> parseDuration(QStringView text);

/// "hh:mm:ss" of a number of seconds.
QString clockOf(long long seconds);

/// A local clock time from "HH:MM" or "HH:MM:SS" (two digits each, a 24-hour day); nullopt otherwise.
std::optional<QTime> parseClockTime(QStringView text);

/// Seconds from now to the next moment whose local wall-clock time is target: today if it is still
/// ahead, otherwise tomorrow. A target skipped by a daylight-saving change falls on the first moment
/// after the gap. nullopt when that moment is more than LongestCount away.
std::optional<long long> secondsUntil(QTime target, const QDateTime& now);

/// A remaining time after adding delta (negative takes away), kept within one second and LongestCount.
struct Adjusted
{
    long long seconds;
    /// The request went past a bound and was cut to it.
    bool clamped;
};
Adjusted adjust(long long remaining, long long delta);

} // namespace CountChange
