/*
 * Parses the duration and clock-time texts that scripts and menus give, and works out how far
 * ahead a local clock time lies across daylight-saving changes. It also keeps changed counts
 * between one second and LongestCount. Each seconds result of parseDuration and secondsUntil
 * passes through withinLongest.
 */
#include "countdown/countchange.h"

#include <QRegularExpression>
#include <QTimeZone>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace CountChange {

namespace {

std::optional<long long> withinLongest(long long seconds)
{
    return seconds <= LongestCount ? std::optional(seconds) : std::nullopt;
}

} // namespace

std::optional<long long> parseDuration(QStringView text)
{
    // Digit runs are capped so that no form can overflow before the range check.
    static const QRegularExpression bare(u"^(\\d{1,9})$"_s);
    // The lookahead requires the text to start with a digit, so a text holding none of the three
    // parts fails here. An absent part reads 0, so "1h30m" gives 5400.
    static const QRegularExpression units(u"^(?=\\d)(?:(\\d{1,6})h)?(?:(\\d{1,7})m)?(?:(\\d{1,9})s)?$"_s);
    static const QRegularExpression colons(u"^(\\d{1,2}):([0-5]\\d):([0-5]\\d)$"_s);
    // The colon form is tried first; a plain number matches neither form and falls through to
    // bare.
    for (const QRegularExpression* form : {&colons, &units}) {
        const QRegularExpressionMatch m = form->match(text);
        if (m.hasMatch())
            return withinLongest(
                m.captured(1).toLongLong() * 3600 + m.captured(2).toLongLong() * 60 + m.captured(3).toLongLong());
    }
    const QRegularExpressionMatch m = bare.match(text);
    return m.hasMatch() ? withinLongest(m.captured(1).toLongLong()) : std::nullopt;
}

std::optional<QTime> parseClockTime(QStringView text)
{
    static const QRegularExpression form(u"^([01]\\d|2[0-3]):([0-5]\\d)(?::([0-5]\\d))?$"_s);
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    // Without seconds, the third capture is empty and reads 0, so "07:05" gives 07:05:00.
    return QTime(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
}

std::optional<long long> secondsUntil(QTime target, const QDateTime& now)
{
    const qint64 nowSeconds = now.toSecsSinceEpoch();
    // Instants in seconds since the epoch, read on now's clock.
    const auto wallClock = [&now, nowSeconds](qint64 instant) { return now.addSecs(instant - nowSeconds); };
    for (int day = 0; day <= 1; ++day) {
        // naive is the target as a UTC clock would count it, and reads puts any instant on that
        // same scale, so the two can be compared directly.
        const QDateTime wanted(now.date().addDays(day), target, QTimeZone::utc());
        const qint64 naive = wanted.toSecsSinceEpoch();
        // The instants the wall clock reads target at: one for each offset from UTC in force around that day.
        QList<int> offsets;
        for (const qint64 around : {naive - 86400, naive, naive + 86400}) {
            const int offset = wallClock(around).offsetFromUtc();
            if (!offsets.contains(offset))
                offsets.append(offset);
        }
        // Largest offset first means earliest instant first, so a time the clocks repeat falls on
        // its first occurrence.
        std::sort(offsets.begin(), offsets.end(), std::greater<>());
        const auto reads = [&](qint64 instant) {
            const QDateTime clock = wallClock(instant);
            return QDateTime(clock.date(), clock.time(), QTimeZone::utc()).toSecsSinceEpoch();
        };
        std::optional<qint64> first;
        for (const int offset : offsets) {
            const qint64 instant = naive - offset;
            // The instant must lie strictly after now, so a target equal to now moves on to
            // tomorrow.
            if (reads(instant) == naive && instant > nowSeconds) {
                first = instant;
                break;
            }
        }
        // A time the clocks skip: the first moment after the gap, where the clock first reads later than target.
        if (!first && offsets.size() > 1) {
            qint64 before = naive - offsets.first();
            qint64 after = naive - offsets.last();
            if (reads(before) < naive && reads(after) > naive) {
                // before always reads earlier than the target and after reads the target or later.
                // Example: if clocks jump from 02:00 to 03:00 local as the offset goes from one
                // hour to two, a target of 02:30 ends on the instant that reads 03:00.
                while (after - before > 1) {
                    const qint64 middle = before + (after - before) / 2;
                    (reads(middle) < naive ? before : after) = middle;
                }
                if (after > nowSeconds)
                    first = after;
            }
        }
        // A day-0 result that lies too far away gives nullopt without trying tomorrow, which would
        // lie further away still.
        if (first)
            return withinLongest(*first - nowSeconds);
    }
    return std::nullopt;
}

Adjusted adjust(long long remaining, long long delta)
{
    const long long wanted = remaining + delta;
    // Example: 30 seconds left less 60 wants -30, which is kept as 1 with clamped set.
    const long long kept = std::clamp(wanted, 1LL, LongestCount);
    return {kept, kept != wanted};
}

QString clockOf(long long seconds)
{
    const QChar zero(u'0');
    // Hours are not taken modulo 24, so 359999 gives "99:59:59".
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, zero)
        .arg(seconds / 60 % 60, 2, 10, zero)
        .arg(seconds % 60, 2, 10, zero);
}

} // namespace CountChange
