/*
 * Turns the count options of a parsed command line into one CountCommand or a one-line error.
 * addOptions registers the options. read counts how many command options are set, rejects an
 * effect given alone and more than one command, then checks the value of the chosen option.
 * Durations and clock times are parsed by CountChange and effect names by EffectWords. The process
 * helpers decide whether the text given to --until-exit is a numeric process ID or a program name
 * to look up, and CountCommands uses them too.
 */
#include "app/countcommand.h"

#include "actions/effectwords.h"
#include "countdown/countchange.h"
#include "platform/processwatch.h"

#include <QCommandLineParser>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace CountCommandLine {

namespace {

// Option names without their dashes; the same strings are used both to add the options and to
// query them.
const QString Start = u"start"_s;
const QString At = u"at"_s;
const QString PresetName = u"preset"_s;
const QString Effect = u"effect"_s;
const QString UntilExit = u"until-exit"_s;
const QString Add = u"add"_s;
const QString Subtract = u"subtract"_s;
const QString Pause = u"pause"_s;
const QString Resume = u"resume"_s;
const QString Restart = u"restart"_s;
const QString Status = u"status"_s;

// A Reading that has no command, only the error line.
Reading wrong(const QString& line)
{
    return {std::nullopt, line};
}

// error is set only when parsing fails. A zero duration passes with error left empty, so callers
// that need at least one second supply their own line.
std::optional<long long> duration(const QCommandLineParser& parser, const QString& option, QString& error)
{
    const QString text = parser.value(option);
    const std::optional<long long> seconds = CountChange::parseDuration(text);
    if (!seconds)
        error
            = u"--%1: \"%2\" is no duration up to 99:59:59 (forms: 90, 90s, 25m, 1h30m, 01:30:00)."_s.arg(option, text);
    return seconds;
}

} // namespace

bool namesProcessId(const QString& process)
{
    // Anchored, so only text made of nothing but digits, with no sign or spaces, counts as an ID;
    // static, so it is compiled once.
    static const QRegularExpression digits(u"^[0-9]+$"_s);
    return digits.match(process).hasMatch();
}

std::optional<qint64> processId(const QString& process)
{
    bool ok = false;
    const qint64 pid = process.toLongLong(&ok);
    // Digits too long for a qint64 fail the conversion. Example: "0" passes the digit check but is
    // below 1, so it gives nothing.
    if (!ok || !namesProcessId(process) || pid < 1 || pid > ProcessWatch::LargestId)
        return std::nullopt;
    return pid;
}

QList<qint64> processesMeant(const QString& process, const ProcessesNamed& processesNamed)
{
    // A name is looked up through the callback, which may give no process, one or several.
    if (!namesProcessId(process))
        return processesNamed(process);
    const std::optional<qint64> pid = processId(process);
    // An all-digit text outside the range gives an empty list rather than a lookup by name.
    return pid ? QList<qint64> {*pid} : QList<qint64>();
}

void addOptions(QCommandLineParser& parser)
{
    parser.addOptions({
        {Start, u"Start a count of DURATION: 90, 90s, 25m, 1h30m or 01:30:00."_s, u"DURATION"_s},
        {At, u"Start a count that ends at the local clock time HH:MM or HH:MM:SS."_s, u"TIME"_s},
        {PresetName, u"Start the preset called NAME (as the Start menu lists them)."_s, u"NAME"_s},
        {Effect, u"The end effect of the count: %1; or 1 to 10."_s.arg(EffectWords::all()), u"EFFECT"_s},
        {UntilExit, u"End the count when the process PID, or the only running program NAME, ends."_s, u"PID|NAME"_s},
        {Add, u"Add DURATION to the running count."_s, u"DURATION"_s},
        {Subtract, u"Take DURATION away from the running count."_s, u"DURATION"_s},
        {Pause, u"Pause the running count."_s},
        {Resume, u"Resume the paused count."_s},
        {Restart, u"Start the count again from its configured duration."_s},
        {Status, u"Print the state, the remaining time and the end effect."_s},
    });
}

Reading read(const QCommandLineParser& parser)
{
    int given = 0;
    // --effect is left out of the count because it only modifies the command that starts a count.
    for (const QString& option : {Start, At, PresetName, UntilExit, Add, Subtract, Pause, Resume, Restart, Status})
        given += parser.isSet(option) ? 1 : 0;
    // A duration with --until-exit is the longest wait, not a second command.
    if (parser.isSet(Start) && parser.isSet(UntilExit))
        --given;
    // With no command given, the Reading is empty: no command and no error, so the program simply
    // runs.
    if (given == 0)
        return parser.isSet(Effect) ? wrong(u"--effect needs --start, --at or --until-exit."_s) : Reading {};
    if (given > 1)
        return wrong(u"Give one command at a time (one of --start, --at, --preset, --until-exit, --add, --subtract, "
                     "--pause, --resume, --restart, --status)."_s);

    CountCommand command;
    QString error;
    const bool targetsCount = parser.isSet(Start) || parser.isSet(At) || parser.isSet(UntilExit);
    if (parser.isSet(Effect)) {
        // This catches --effect combined with a command that starts no count, such as --pause or
        // --add.
        if (!targetsCount)
            return wrong(u"--effect needs --start, --at or --until-exit."_s);
        command.effect = EffectWords::index(parser.value(Effect));
        if (!command.effect)
            return wrong(
                u"--effect: \"%1\" is no end effect (%2; or 1 to 10)."_s.arg(parser.value(Effect), EffectWords::all()));
    }

    if (parser.isSet(UntilExit)) {
        command.kind = CountCommand::Kind::WaitForExit;
        command.process = parser.value(UntilExit).trimmed();
        if (command.process.isEmpty())
            return wrong(u"--until-exit needs a process ID or a program name."_s);
        // An all-digit text out of range, such as "0", is refused here, before any lookup by name.
        if (namesProcessId(command.process) && !processId(command.process))
            return wrong(
                u"--until-exit: %1 is no process ID (1 to %2)."_s.arg(command.process).arg(ProcessWatch::LargestId));
        if (parser.isSet(Start)) {
            const std::optional<long long> limit = duration(parser, Start, error);
            // Without --start the limit stays 0, meaning no longest wait; an explicit zero is
            // refused.
            if (!limit || *limit == 0)
                return wrong(error.isEmpty() ? u"--start: the longest wait must be at least one second."_s : error);
            command.seconds = *limit;
        }
    } else if (parser.isSet(Start)) {
        command.kind = CountCommand::Kind::Start;
        const std::optional<long long> seconds = duration(parser, Start, error);
        if (!seconds || *seconds == 0)
            return wrong(error.isEmpty() ? u"--start: a count lasts at least one second."_s : error);
        command.seconds = *seconds;
    } else if (parser.isSet(At)) {
        command.kind = CountCommand::Kind::StartAt;
        const std::optional<QTime> at = CountChange::parseClockTime(parser.value(At));
        if (!at)
            return wrong(u"--at: \"%1\" is no clock time HH:MM or HH:MM:SS."_s.arg(parser.value(At)));
        command.at = *at;
    } else if (parser.isSet(PresetName)) {
        command.kind = CountCommand::Kind::StartPreset;
        command.preset = parser.value(PresetName).trimmed();
        if (command.preset.isEmpty())
            return wrong(u"--preset needs the name of a preset."_s);
    } else if (parser.isSet(Add) || parser.isSet(Subtract)) {
        // Both options together were already refused as two commands, so exactly one of them is
        // set here.
        const QString& option = parser.isSet(Add) ? Add : Subtract;
        command.kind = CountCommand::Kind::AddTime;
        const std::optional<long long> seconds = duration(parser, option, error);
        if (!seconds)
            return wrong(error);
        // Example: --subtract 5m gives -300, which AddTime applies as time taken away.
        command.seconds = option == Add ? *seconds : -*seconds;
    } else if (parser.isSet(Pause)) {
        command.kind = CountCommand::Kind::Pause;
    } else if (parser.isSet(Resume)) {
        command.kind = CountCommand::Kind::Resume;
    } else if (parser.isSet(Restart)) {
        command.kind = CountCommand::Kind::Restart;
    } else {
        command.kind = CountCommand::Kind::Status;
    }
    return {command, QString()};
}

} // namespace CountCommandLine
