#pragma once

#include <QString>

/// The clock text and window caption built from the countdown fields.
namespace ClockText {

/// One component of the clock: a value below 10 gets a single "0" in front ("7" -> "07", "-1" -> "0-1", "" -> "0").
QString component(const QString& field);
/// "hh:mm:ss" from the three fields.
QString clock(const QString& hours, const QString& minutes, const QString& seconds);
/// "Corvala  ::  " + configured clock + ": | " + the shown clock.
QString caption(const QString& configuredClock, const QString& shownClock);

/// The numeric value of a field as a lenient reader sees it: leading sign and digits, anything else 0.
long long leadingNumber(const QString& field);

} // namespace ClockText
