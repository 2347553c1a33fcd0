/*
 * Turns typed text into a Reading by trying, in order, a signed change, an optional word for
 * tomorrow, a clock time and lastly an unsigned duration. The text is simplified and lowercased
 * first, so spacing and case never matter. Every duration and change is bounded by
 * CountChange::LongestCount, and so is every clock-time wait. A clock time for today is resolved
 * through CountChange::secondsUntil.
 */
#include "countdown/timereader.h"

#include "countdown/countchange.h"

#include <QRegularExpression>
#include <QTimeZone>

#include <cmath>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace TimeReader {

namespace {

/// Longer texts are no time; the bound keeps a pasted page from being matched at all.
constexpr qsizetype LongestText = 64;

Reading refused(Reading::Error error)
{
    Reading reading;
    reading.error = error;
    return reading;
}

// The bound is on the magnitude, so a change that takes away more than the longest count is
// refused as well.
Reading duration(long long seconds, Reading::Kind kind = Reading::Kind::Duration)
{
    Reading reading;
    if (std::abs(seconds) > CountChange::LongestCount)
        return refused(Reading::Error::TooFar);
    reading.kind = kind;
    reading.seconds = seconds;
    return reading;
}

/// The seconds of a duration typed without a sign; nothing for a text of another kind.
std::optional<long long> durationSeconds(const QString& text)
{
    static const QRegularExpression minutes(u"^(\\d{1,6})$"_s);
    static const QRegularExpression colons(u"^(\\d{1,2}):([0-5]\\d):([0-5]\\d)$"_s);
    static const QRegularExpression decimal(u"^(\\d{1,6})[.,](\\d{1,3}) ?(h|m|min|s)$"_s);
    static const QRegularExpression units(
        u"^(?=\\d)(?:(\\d{1,6}) ?h(?:ours?|rs?)? ?)?(?:(\\d{1,7}) ?m(?:in(?:utes?|s)?)? ?)?(?:(\\d{1,9}) ?s(?:ec(?:onds?|s)?)?)?$"_s);
    static const QRegularExpression hoursAndMinutes(u"^(\\d{1,6}) ?h ?(\\d{1,2})$"_s);
    // A bare number is minutes: "25" gives 1500.
    if (const auto m = minutes.match(text); m.hasMatch())
        return m.captured(1).toLongLong() * 60;
    // "1:30:00" gives 3600 + 1800 + 0 = 5400.
    if (const auto m = colons.match(text); m.hasMatch())
        return m.captured(1).toLongLong() * 3600 + m.captured(2).toLongLong() * 60 + m.captured(3).toLongLong();
    // Tried before units, which cannot read "1h30" because its 30 has no m; here it gives 3600 +
    // 30 * 60 = 5400.
    if (const auto m = hoursAndMinutes.match(text); m.hasMatch())
        return m.captured(1).toLongLong() * 3600 + m.captured(2).toLongLong() * 60;
    // "1.5h" gives 1.5 * 3600 = 5400 and "2,5m" gives 150; min takes the minute scale, and llround
    // rounds a fraction of a second to the nearest second.
    if (const auto m = decimal.match(text); m.hasMatch()) {
        const double amount = (m.captured(1) + u'.' + m.captured(2)).toDouble();
        const QString unit = m.captured(3);
        const double scale = unit == u"h" ? 3600 : unit == u"s" ? 1 : 60;
        return std::llround(amount * scale);
    }
    // Each of the three parts is optional and a part not given captures nothing, which reads as 0:
    // "1h 30m" gives 5400 and "90s" gives 90.
    if (const auto m = units.match(text); m.hasMatch() && !text.trimmed().isEmpty())
        return m.captured(1).toLongLong() * 3600 + m.captured(2).toLongLong() * 60 + m.captured(3).toLongLong();
    return std::nullopt;
}

struct ClockReading
{
    std::optional<QTime> time;
    /// A 12-hour time without am or pm: which half of the day is meant is not said.
    bool ambiguous = false;
    bool malformed = false;
};

// The language's own words are lowercased to meet the lowercased text; an empty own word never
// matches.
ClockReading clockTime(const QString& text, const Words& words)
{
    const auto is = [&text](const QString& english, const QString& own) {
        return text == english || (!own.isEmpty() && text == own.toLower());
    };
    if (is(u"noon"_s, words.noon))
        return {QTime(12, 0)};
    if (is(u"midnight"_s, words.midnight))
        return {QTime(0, 0)};
    static const QRegularExpression twelveHour(u"^(\\d{1,2})(?::([0-5]\\d))? ?(am|pm|a\\.m\\.|p\\.m\\.)$"_s);
    if (const auto m = twelveHour.match(text); m.hasMatch()) {
        const int hour = m.captured(1).toInt();
        // With am or pm, an hour of 0 or above 12 is malformed, so read refuses it outright
        // instead of trying it as a duration.
        if (hour < 1 || hour > 12)
            return {std::nullopt, false, true};
        const bool afternoon = m.captured(3).startsWith(u'p');
        // hour % 12 turns 12 am into 0:00 and keeps 12 pm at 12:00; "5:30 pm" gives 5 + 12 =
        // 17:30.
        return {QTime(hour % 12 + (afternoon ? 12 : 0), m.captured(2).toInt())};
    }
    static const QRegularExpression twentyFourHour(u"^(\\d{1,2}):([0-5]\\d)$"_s);
    // An hour of 0, as in "0:30", is never ambiguous; only a one-digit hour from 1 to 9 leaves the
    // half of the day open.
    if (const auto m = twentyFourHour.match(text); m.hasMatch()) {
        const int hour = m.captured(1).toInt();
        if (hour > 23)
            return {std::nullopt, false, true};
        // "5:30" could be either half of the day; "05:30" and "17:30" say which.
        return {QTime(hour, m.captured(2).toInt()), m.captured(1).size() == 1 && hour >= 1};
    }
    return {};
}

Reading until(const QDateTime& now, const QDateTime& end)
{
    // Only the far side is bounded: a moment now or already past still yields 1 second, so a clock
    // reading is never zero long.
    const long long seconds = now.secsTo(end);
    if (seconds > CountChange::LongestCount)
        return refused(Reading::Error::TooFar);
    Reading reading;
    reading.kind = Reading::Kind::ClockTime;
    reading.seconds = std::max(seconds, 1LL);
    reading.end = end;
    return reading;
}

} // namespace

Reading read(QStringView typed, const QDateTime& now, const Words& words)
{
    // Checked on the raw text before any copy or match, so an over-long paste reads as not a time.
    if (typed.size() > LongestText)
        return refused(Reading::Error::NotATime);
    QString text = typed.toString().simplified().toLower();
    if (text.isEmpty())
        return refused(Reading::Error::Empty);

    // A leading sign makes a change, and the rest must be an unsigned duration: "+5m" gives 300.
    // Both "+5pm" and a zero change such as "+0" are refused.
    if (text.startsWith(u'+') || text.startsWith(u'-')) {
        const std::optional<long long> seconds = durationSeconds(text.mid(1).trimmed());
        if (!seconds || *seconds == 0)
            return refused(Reading::Error::NotATime);
        return duration(text.startsWith(u'-') ? -*seconds : *seconds, Reading::Kind::Change);
    }

    bool tomorrow = false;
    // The English word and the language's own word are both tried. The word must stand alone or be
    // followed by a space, so "tomorrows" is no match and falls through to not a time.
    for (const QString& word : {u"tomorrow"_s, words.tomorrow.toLower()}) {
        if (!word.isEmpty() && (text == word || text.startsWith(word + u' '))) {
            tomorrow = true;
            text = text.mid(word.size()).trimmed();
            break;
        }
    }
    if (tomorrow && text.isEmpty())
        return refused(Reading::Error::NoClockTime);

    const ClockReading clock = clockTime(text, words);
    if (clock.malformed)
        return refused(Reading::Error::NotATime);
    if (clock.time) {
        // With tomorrow, an ambiguous time is taken as written: "tomorrow 9:00" is 09:00 the next
        // day.
        if (clock.ambiguous && !tomorrow) {
            Reading reading = refused(Reading::Error::Ambiguous);
            // For "5:30" the alternatives are "05:30" and "17:30".
            reading.alternatives
                = {clock.time->toString(u"HH:mm"_s), clock.time->addSecs(12 * 3600).toString(u"HH:mm"_s)};
            return reading;
        }
        // The next day's date with the clock time, in now's time zone.
        if (tomorrow)
            return until(now, QDateTime(now.date().addDays(1), *clock.time, now.timeZone()));
        const std::optional<long long> seconds = CountChange::secondsUntil(*clock.time, now);
        if (!seconds)
            return refused(Reading::Error::TooFar);
        return until(now, now.addSecs(*seconds));
    }
    // Tomorrow followed by no clock time, such as "tomorrow 25", is refused rather than read as a
    // duration.
    if (tomorrow)
        return refused(Reading::Error::NoClockTime);

    const std::optional<long long> seconds = durationSeconds(text);
    if (!seconds || *seconds == 0)
        return refused(Reading::Error::NotATime);
    return duration(*seconds);
}

} // namespace TimeReader
