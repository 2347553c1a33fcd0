/*
 * Checks the count-change helpers. It covers parsing a typed duration or a clock time, turning a
 * clock time into the seconds until its next occurrence, and adjusting a remaining count within
 * its bounds. The clock-time cases fix the local zone with LocalZone, so daylight-saving changes
 * give known answers, and each LocalZone puts the process zone back when it goes. A last case
 * drives CountdownFields directly to show that setting a remaining time never calls its end
 * callback.
 */
#include "countdown/countchange.h"
#include "countdown/countdownfields.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

using namespace Qt::StringLiterals;
using namespace CountChange;

namespace {

TEST(CountChange, DurationForms)
{
    // One input and its expected result; nullopt means the text is refused.
    struct Case
    {
        QString text;
        std::optional<long long> seconds;
    };
    // Accepted forms are plain seconds, h/m/s suffixes in that order each with its unit, and
    // hh:mm:ss. LongestCount is 99:59:59, that is 99*3600+59*60+59 = 359999, so 360000 and 100h
    // are over it. A unit-less tail (1h30), two fields (1:30), a sign, a leading space, a number
    // too long for any integer and non-ASCII digits are all refused.
    const Case cases[] = {
        {u"90"_s, 90}, {u"90s"_s, 90}, {u"25m"_s, 1500}, {u"1h30m"_s, 5400}, {u"1h30m15s"_s, 5415}, {u"2h"_s, 7200},
        {u"01:30:00"_s, 5400}, {u"99:59:59"_s, LongestCount}, {u"0"_s, 0}, {u"359999"_s, LongestCount},
        {u"360000"_s, std::nullopt}, {u"100h"_s, std::nullopt}, {u"25x"_s, std::nullopt}, {u"1h30"_s, std::nullopt},
        {u"m"_s, std::nullopt}, {u""_s, std::nullopt}, {u"-5"_s, std::nullopt}, {u" 90"_s, std::nullopt},
        {u"1:60:00"_s, std::nullopt}, {u"1:30"_s, std::nullopt}, {u"99999999999999999999"_s, std::nullopt},
        {u"\u0661\u0662"_s, std::nullopt}, // digits of another script
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseDuration(c.text), c.seconds) << c.text.toStdString();
}

TEST(CountChange, ClockTimeForms)
{
    EXPECT_EQ(parseClockTime(u"23:30"_s), QTime(23, 30));
    EXPECT_EQ(parseClockTime(u"00:00:05"_s), QTime(0, 0, 5));
    // Hours need two digits, so 7:30 is refused; 24:00 is out of range, as are minutes or seconds
    // of 60, and an hour alone is not a time.
    for (const QString& bad : {u"25:00"_s, u"24:00"_s, u"7:30"_s, u"12:60"_s, u"12:30:60"_s, u"12"_s, u""_s})
        EXPECT_EQ(parseClockTime(bad), std::nullopt) << bad.toStdString();
}

TEST(CountChange, AClockTimeIsTodayWhileAheadOtherwiseTomorrow)
{
    // UTC has no daylight saving, so each result is plain wall-clock arithmetic. From 22:00, 23:30
    // is 1.5 h = 5400, and a target equal to now is not ahead and counts a full day.
    const QDateTime now(QDate(2026, 6, 10), QTime(22, 0), QTimeZone::utc());
    struct Case
    {
        QTime target;
        std::optional<long long> seconds;
    };
    const Case cases[] = {
        {QTime(23, 30), 5400}, {QTime(22, 0), 24 * 3600}, // now is not ahead: tomorrow
        {QTime(21, 59, 59), 24 * 3600 - 1}, {QTime(0, 0), 2 * 3600}, // midnight
    };
    for (const Case& c : cases)
        EXPECT_EQ(secondsUntil(c.target, now), c.seconds) << c.target.toString().toStdString();
}

/// Sets TZ for the process for the life of the object.
class LocalZone
{
public:
    // The old value and whether TZ was set at all are both read before it is overwritten, so the
    // destructor can tell an empty TZ from an absent one.
    explicit LocalZone(const char* zone)
        : m_old(qgetenv("TZ"))
        , m_had(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", zone);
        // tzset makes the C library reread TZ, which the local-time conversions in these tests
        // depend on.
        tzset();
    }
    ~LocalZone()
    {
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray m_old;
    bool m_had;
};

TEST(CountChange, ACountToAClockTimeEndsAtThatWallClockTimeAcrossDaylightSaving)
{
    const LocalZone rome("Europe/Rome");
    // The clocks went forward at 02:00 on 29 March 2026 and back at 03:00 on 25 October 2026.
    const QDateTime springEve(QDate(2026, 3, 28), QTime(23, 0), Qt::LocalTime);
    // From 23:00 on the eve of the spring change to 07:00 is eight wall-clock hours, but the
    // skipped hour makes it 7*3600 real seconds; in autumn the repeated hour makes it nine.
    EXPECT_EQ(secondsUntil(QTime(7, 0), springEve), 7 * 3600); // an hour less than the wall clock says
    const QDateTime autumnEve(QDate(2026, 10, 24), QTime(23, 0), Qt::LocalTime);
    EXPECT_EQ(secondsUntil(QTime(7, 0), autumnEve), 9 * 3600); // an hour more
    for (const QDateTime& eve : {springEve, autumnEve}) {
        const std::optional<long long> seconds = secondsUntil(QTime(7, 0), eve);
        ASSERT_TRUE(seconds);
        // Adding the returned seconds must land on 07:00 on the wall clock, whichever way the
        // clocks moved.
        EXPECT_EQ(eve.addSecs(*seconds).time(), QTime(7, 0));
    }
}

TEST(CountChange, ARepeatedClockTimeIsItsFirstOccurrenceAndASkippedOneTheFirstMomentAfterTheGap)
{
    struct Case
    {
        const char* zone;
        QDateTime nowUtc;
        QTime target;
        long long seconds;
    };
    // Builds a UTC instant; each case converts it to local time only after its zone is set.
    const auto utc = [](int month, int day, int hour, int minute) {
        return QDateTime(QDate(2026, month, day), QTime(hour, minute), QTimeZone::utc());
    };
    // Berlin: 02:00 CET becomes 03:00 CEST on 29 March, 03:00 CEST becomes 02:00 CET on 25 October.
    // New York: 02:00 EST becomes 03:00 EDT on 8 March, 02:00 EDT becomes 01:00 EST on 1 November.
    const Case cases[] = {
        {"Europe/Berlin", utc(3, 28, 23, 30), QTime(2, 30), 5400}, // 00:30 CET to 03:00 CEST
        {"Europe/Berlin", utc(3, 28, 23, 30), QTime(2, 0), 5400},
        {"Europe/Berlin", utc(3, 28, 23, 30), QTime(3, 0), 5400},
        {"Europe/Berlin", utc(3, 28, 23, 30), QTime(1, 30), 3600},
        {"Europe/Berlin", utc(10, 24, 22, 30), QTime(2, 30), 7200}, // 00:30 CEST to the first 02:30
        {"Europe/Berlin", utc(10, 24, 22, 30), QTime(2, 0), 5400},
        {"Europe/Berlin", utc(10, 24, 22, 30), QTime(3, 0), 12600},
        {"Europe/Berlin", utc(10, 25, 0, 45), QTime(2, 30), 2700}, // 02:45 CEST: the second 02:30 is next
        {"America/New_York", utc(3, 8, 5, 30), QTime(2, 30), 5400}, // 00:30 EST to 03:00 EDT
        {"America/New_York", utc(11, 1, 4, 30), QTime(1, 30), 3600}, // 00:30 EDT to the first 01:30
        {"America/New_York", utc(11, 1, 4, 30), QTime(1, 0), 1800},
        {"America/New_York", utc(11, 1, 4, 30), QTime(2, 0), 9000},
    };
    // Worked Berlin case: 23:30 UTC is 00:30 CET, and 02:30 does not exist that night, so the
    // target becomes 03:00 CEST, which is 01:00 UTC, 1.5 h = 5400. On the autumn night 02:45 CEST
    // has passed the first 02:30, so the second one, 45 minutes on, is next.
    for (const Case& c : cases) {
        // The zone object lives for one iteration, and now is converted after it is made so
        // toLocalTime reads this case's zone.
        const LocalZone zone(c.zone);
        const QDateTime now = c.nowUtc.toLocalTime();
        EXPECT_EQ(secondsUntil(c.target, now), c.seconds)
            << c.zone << " " << now.toString(Qt::ISODate).toStdString() << " to " << c.target.toString().toStdString();
    }
}

TEST(CountChange, AdjustingKeepsWithinOneSecondAndTheLongestCount)
{
    struct Case
    {
        // The remaining count, the change to it, the expected result, and whether the result had
        // to be moved into range.
        long long remaining, delta, seconds;
        bool clamped;
    };
    // Results are held between 1 and LongestCount. 100-99 = 1 fits exactly, but 100-100 = 0 is
    // raised to 1 and flagged, and LongestCount-10+300 is lowered and flagged. A remaining 0 plus
    // 60 gives 60 unflagged.
    const Case cases[] = {
        {100, 60, 160, false}, {100, -60, 40, false}, {100, -99, 1, false}, {100, -100, 1, true}, {1, -60, 1, true},
        {LongestCount - 10, 10, LongestCount, false}, {LongestCount - 10, 300, LongestCount, true},
        {0, 60, 60, false}, // at the last tick: the fields already read zero
    };
    for (const Case& c : cases) {
        const Adjusted adjusted = adjust(c.remaining, c.delta);
        EXPECT_EQ(adjusted.seconds, c.seconds) << c.remaining << " " << c.delta;
        EXPECT_EQ(adjusted.clamped, c.clamped) << c.remaining << " " << c.delta;
    }
}

TEST(CountChange, TheFieldsTakeARemainingTimeWithoutEnding)
{
    int ends = 0;
    // The callback only counts how often the fields report an end.
    CountdownFields fields {[&ends] { ++ends; }};
    // 3*3600+2*60+1 = 10921 seconds splits into the three text fields 3, 2 and 1.
    fields.setRemainingSeconds(3 * 3600 + 2 * 60 + 1);
    EXPECT_EQ(fields.ore(), u"3"_s);
    EXPECT_EQ(fields.minuti(), u"2"_s);
    EXPECT_EQ(fields.secondi(), u"1"_s);
    EXPECT_EQ(fields.remainingSeconds(), 3 * 3600 + 2 * 60 + 1);
    // Setting zero does not end the count; only the decrement that follows from zero calls the end
    // callback.
    fields.setRemainingSeconds(0);
    EXPECT_EQ(ends, 0);
    fields.decrementSeconds();
    EXPECT_EQ(ends, 1);
}

} // namespace
