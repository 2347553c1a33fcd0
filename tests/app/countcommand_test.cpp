/*
 * Checks CountCommandLine, which turns the count options of a command line into one CountCommand
 * or an error. readArguments registers the options on a QCommandLineParser with addOptions,
 * parses, and hands the parser to read. processesMeant is tested on its own, with a lookup that
 * maps program names to process IDs.
 */
#include "app/countcommand.h"

#include <QCommandLineParser>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Kind = CountCommand::Kind;

namespace {

// The program name goes first because QCommandLineParser treats the first element as the program.
// A parse failure is recorded, and reading still proceeds.
CountCommandLine::Reading readArguments(const QStringList& arguments)
{
    QCommandLineParser parser;
    CountCommandLine::addOptions(parser);
    EXPECT_TRUE(parser.parse(QStringList {u"corvala"_s} + arguments)) << parser.errorText().toStdString();
    return CountCommandLine::read(parser);
}

// The parameters come in a different order from the braced fields, which put the clock time third.
CountCommand command(
    Kind kind, long long seconds = 0, std::optional<int> effect = std::nullopt, QString process = {}, QTime at = {})
{
    return {kind, seconds, at, effect, std::move(process), {}};
}

CountCommand presetCommand(const QString& name)
{
    CountCommand preset = command(Kind::StartPreset);
    preset.preset = name;
    return preset;
}

TEST(CountCommandLine, CommandsReadFromTheirOptions)
{
    struct Case
    {
        QStringList arguments;
        CountCommand expected;
    };
    // Durations are in seconds: 25m is 1500, 01:30:00 is 5400, 2h is 7200, a bare 90 is 90, and
    // --subtract 90s becomes -90. Effects are positions: sound is 0, poweroff 2, hibernate 6, and
    // the number 10 maps to 9. A preset name has its outer spaces trimmed.
    const Case cases[] = {
        {{u"--start"_s, u"25m"_s, u"--effect"_s, u"sound"_s}, command(Kind::Start, 1500, 0)},
        {{u"--start"_s, u"01:30:00"_s}, command(Kind::Start, 5400)},
        {{u"--start"_s, u"90"_s, u"--effect"_s, u"10"_s}, command(Kind::Start, 90, 9)},
        {{u"--at"_s, u"23:30"_s, u"--effect"_s, u"poweroff"_s}, command(Kind::StartAt, 0, 2, {}, QTime(23, 30))},
        {{u"--until-exit"_s, u"4242"_s}, command(Kind::WaitForExit, 0, std::nullopt, u"4242"_s)},
        {{u"--until-exit"_s, u"wget"_s, u"--start"_s, u"2h"_s, u"--effect"_s, u"hibernate"_s},
            command(Kind::WaitForExit, 7200, 6, u"wget"_s)},
        {{u"--add"_s, u"1m"_s}, command(Kind::AddTime, 60)},
        {{u"--subtract"_s, u"90s"_s}, command(Kind::AddTime, -90)},
        {{u"--pause"_s}, command(Kind::Pause)},
        {{u"--resume"_s}, command(Kind::Resume)},
        {{u"--restart"_s}, command(Kind::Restart)},
        {{u"--status"_s}, command(Kind::Status)},
        {{u"--preset"_s, u" Green tea "_s}, presetCommand(u"Green tea"_s)},
    };
    for (const Case& c : cases) {
        const CountCommandLine::Reading reading = readArguments(c.arguments);
        EXPECT_TRUE(reading.error.isEmpty()) << reading.error.toStdString();
        EXPECT_EQ(reading.command, c.expected) << c.arguments.join(u' ').toStdString();
    }
}

TEST(CountCommandLine, BadCommandsSayWhatIsWrongAndGiveNoCommand)
{
    struct Case
    {
        QStringList arguments;
        QString saying;
    };
    // Durations must lie between one second and 99:59:59, and effect number 11 is out of range.
    // Only one command may be given, and --effect needs a command that starts a count. Blank names
    // and IDs, 0, and values past the 32-bit range are refused. Each error must contain the text
    // shown, compared without regard to case.
    const Case cases[] = {
        {{u"--start"_s, u"25x"_s}, u"\"25x\" is no duration"_s},
        {{u"--start"_s, u"100h"_s}, u"up to 99:59:59"_s},
        {{u"--start"_s, u"0"_s}, u"at least one second"_s},
        {{u"--at"_s, u"25:00"_s}, u"\"25:00\" is no clock time"_s},
        {{u"--start"_s, u"5m"_s, u"--effect"_s, u"explode"_s}, u"\"explode\" is no end effect"_s},
        {{u"--start"_s, u"5m"_s, u"--effect"_s, u"11"_s}, u"is no end effect"_s},
        {{u"--start"_s, u"5m"_s, u"--at"_s, u"12:00"_s}, u"one command at a time"_s},
        {{u"--at"_s, u"12:00"_s, u"--until-exit"_s, u"1"_s}, u"one command at a time"_s},
        {{u"--pause"_s, u"--resume"_s}, u"one command at a time"_s},
        {{u"--preset"_s, u"Tea"_s, u"--start"_s, u"5m"_s}, u"one command at a time"_s},
        {{u"--preset"_s, u"Tea"_s, u"--effect"_s, u"sound"_s}, u"--effect needs"_s},
        {{u"--preset"_s, u" "_s}, u"--preset needs the name"_s},
        {{u"--effect"_s, u"sound"_s}, u"--effect needs"_s},
        {{u"--add"_s, u"1m"_s, u"--effect"_s, u"sound"_s}, u"--effect needs"_s},
        {{u"--until-exit"_s, u" "_s}, u"needs a process ID"_s},
        {{u"--subtract"_s, u"-1m"_s}, u"is no duration"_s},
        {{u"--until-exit"_s, u"0"_s}, u"0 is no process ID"_s},
        {{u"--until-exit"_s, u"4294967295"_s}, u"4294967295 is no process ID"_s},
        {{u"--until-exit"_s, u"9223372036854775807"_s}, u"is no process ID"_s},
        {{u"--until-exit"_s, u"99999999999999999999"_s}, u"is no process ID"_s},
    };
    for (const Case& c : cases) {
        const CountCommandLine::Reading reading = readArguments(c.arguments);
        // A refused reading carries no command at all, not a partial one.
        EXPECT_FALSE(reading.command) << c.arguments.join(u' ').toStdString();
        EXPECT_TRUE(reading.error.contains(c.saying, Qt::CaseInsensitive))
            << c.arguments.join(u' ').toStdString() << ": " << reading.error.toStdString();
    }
}

TEST(CountCommandLine, ANumberIsAProcessIdWithinTheSystemsRangeAndNeverAProgramName)
{
    struct Case
    {
        QString text;
        QList<qint64> meant;
    };
    // The lookup answers 99 for any name but wget, so a number that reached it would come back as
    // {99}. The empty lists show that out-of-range numbers are refused without being looked up.
    const Case cases[] = {
        {u"4242"_s, {4242}},
        {u"2147483647"_s, {2147483647}},
        {u"0"_s, {}},
        {u"4294967296"_s, {}}, // would be cut down to 0
        {u"4294971538"_s, {}}, // would be cut down to 4242
        {u"9223372036854775807"_s, {}},
        {u"99999999999999999999"_s, {}},
        {u"wget"_s, {77}},
    };
    for (const Case& c : cases) {
        const QList<qint64> meant = CountCommandLine::processesMeant(
            c.text, [](const QString& name) { return name == u"wget"_s ? QList<qint64> {77} : QList<qint64> {99}; });
        EXPECT_EQ(meant, c.meant) << c.text.toStdString();
    }
}

TEST(CountCommandLine, NoCountOptionIsNoCommand)
{
    // Giving no count option yields neither a command nor an error.
    const CountCommandLine::Reading reading = readArguments({});
    EXPECT_FALSE(reading.command);
    EXPECT_TRUE(reading.error.isEmpty());
}

} // namespace
