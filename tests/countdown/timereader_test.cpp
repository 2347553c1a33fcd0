/*
 * Tests TimeReader::read, which turns typed text into a Reading: a duration, a clock time to count
 * to, a change to the current count, or a refusal with its reason. Both tests pass a fixed now at
 * 14:00 UTC, so a clock time becomes the seconds from 14:00 to that time, on the next day when it
 * is already past. Words for noon, midnight and tomorrow in another language are passed in only
 * where that language is in use.
 */
#include "countdown/timereader.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Kind = TimeReader::Reading::Kind;
using Error = TimeReader::Reading::Error;

namespace {

// A clock time that is already past counts to the next day: 17:30 is 3 h 30 min away, but 09:15 is
// 19 h 15 min away.
TEST(TimeReader, EveryFormReadsAsWhatItSays)
{
    // 14:00 on a day without a clock change.
    const QDateTime now(QDate(2026, 12, 14), QTime(14, 0), QTimeZone::utc());
    // The three words for noon, midnight and tomorrow, in that order, so mezzogiorno and domani
    // below read as noon and tomorrow.
    const TimeReader::Words italian {u"mezzogiorno"_s, u"mezzanotte"_s, u"domani"_s};
    struct Case
    {
        QString text;
        Kind kind;
        long long seconds;
    };
    // A bare number is minutes, so "25" is 1500 seconds; decimals take a point or a comma, letters
    // any case, and spaces around the text are ignored; 99:59:59, 359999 seconds, is the longest
    // duration here.
    const Case cases[] = {
        {u"25"_s, Kind::Duration, 1500},
        {u"90s"_s, Kind::Duration, 90},
        {u"1h30"_s, Kind::Duration, 5400},
        {u"1h 30m"_s, Kind::Duration, 5400},
        {u"1.5h"_s, Kind::Duration, 5400},
        {u"2,5 min"_s, Kind::Duration, 150},
        {u"01:30:00"_s, Kind::Duration, 5400},
        {u"  2 MIN "_s, Kind::Duration, 120},
        {u"1 hour 5 minutes 30 seconds"_s, Kind::Duration, 3930},
        {u"99:59:59"_s, Kind::Duration, 359999},
        {u"17:30"_s, Kind::ClockTime, 3 * 3600 + 1800},
        {u"09:15"_s, Kind::ClockTime, 19 * 3600 + 900},
        {u"5pm"_s, Kind::ClockTime, 3 * 3600},
        {u"5:30 pm"_s, Kind::ClockTime, 3 * 3600 + 1800},
        {u"12am"_s, Kind::ClockTime, 10 * 3600},
        {u"12 p.m."_s, Kind::ClockTime, 22 * 3600},
        {u"Noon"_s, Kind::ClockTime, 22 * 3600},
        {u"midnight"_s, Kind::ClockTime, 10 * 3600},
        {u"mezzogiorno"_s, Kind::ClockTime, 22 * 3600},
        {u"tomorrow 9:00"_s, Kind::ClockTime, 19 * 3600},
        {u"domani 17:30"_s, Kind::ClockTime, 27 * 3600 + 1800},
        {u"tomorrow noon"_s, Kind::ClockTime, 22 * 3600},
        {u"+5m"_s, Kind::Change, 300},
        {u"-1m"_s, Kind::Change, -60},
        {u"+ 90s"_s, Kind::Change, 90},
    };
    // Each case must give the expected kind and seconds; for a clock time, end must also be now
    // plus those seconds.
    for (const Case& c : cases) {
        const TimeReader::Reading reading = TimeReader::read(c.text, now, italian);
        EXPECT_EQ(reading.kind, c.kind) << c.text.toStdString();
        EXPECT_EQ(reading.seconds, c.seconds) << c.text.toStdString();
        if (c.kind == Kind::ClockTime) {
            EXPECT_EQ(reading.end, now.addSecs(c.seconds)) << c.text.toStdString();
        }
    }
}

TEST(TimeReader, WhatIsNoTimeIsRefusedWithTheReason)
{
    // The same now as above; this test passes no words, so only the English ones are known.
    const QDateTime now(QDate(2026, 12, 14), QTime(14, 0), QTimeZone::utc());
    struct Case
    {
        QString text;
        Error error;
    };
    // A text too long, a zero length or an unknown word is NotATime; a length over 99:59:59, such
    // as 100 h or 6000 minutes, is TooFar; tomorrow with no valid time after it is NoClockTime.
    const Case cases[] = {
        {QString(), Error::Empty},
        {u"   "_s, Error::Empty},
        {u"25:61"_s, Error::NotATime},
        {u"24:00"_s, Error::NotATime},
        {u"13pm"_s, Error::NotATime},
        {u"0"_s, Error::NotATime},
        {u"+0"_s, Error::NotATime},
        {u"soon"_s, Error::NotATime},
        {u"1h30x"_s, Error::NotATime},
        {QString(10 * 1024, u'9'), Error::NotATime},
        {u"domani 9:00"_s, Error::NotATime}, // Italian words only where Italian is in use
        {u"100h"_s, Error::TooFar},
        {u"6000"_s, Error::TooFar},
        {u"+100:00:00"_s, Error::NotATime},
        {u"-71111"_s, Error::TooFar},
        {u"tomorrow"_s, Error::NoClockTime},
        {u"tomorrow 25"_s, Error::NoClockTime},
        {u"5:30"_s, Error::Ambiguous},
    };
    for (const Case& c : cases) {
        const TimeReader::Reading reading = TimeReader::read(c.text, now);
        EXPECT_EQ(reading.kind, Kind::Refused) << c.text.left(20).toStdString();
        EXPECT_EQ(reading.error, c.error) << c.text.left(20).toStdString();
    }
    // 5:30 is refused as Ambiguous because it can be morning or evening, and the reading offers
    // both times to choose from.
    EXPECT_EQ(TimeReader::read(u"5:30"_s, now).alternatives, (QStringList {u"05:30"_s, u"17:30"_s}));
}

} // namespace
