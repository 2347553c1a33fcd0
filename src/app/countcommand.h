#pragma once

#include <QString>
#include <QTime>

#include <functional>
#include <optional>

class QCommandLineParser;

/// One command that steers the count, as a script gives it on the command line or over the bus.
struct CountCommand
{
    enum class Kind
    {
        Start,
        StartAt,
        WaitForExit,
        AddTime,
        Pause,
        Resume,
        Restart,
        StartPreset,
        Status
    };

    Kind kind = Kind::Status;
    /// Start: the duration. WaitForExit: the longest wait, 0 for none. AddTime: the change, negative takes away.
    long long seconds = 0;
    /// StartAt: the local clock time the count ends at.
    QTime at;
    /// The end-effect index (0 to 9); none keeps the one in the settings.
    std::optional<int> effect;
    /// WaitForExit: a process ID or the name of a running program.
    QString process;
    /// StartPreset: the preset's name.
    QString preset;

    /// Start, StartAt and WaitForExit start a count, and so may start the program; the others need a count.
    bool startsCount() const
    {
        return kind == Kind::Start || kind == Kind::StartAt || kind == Kind::WaitForExit || kind == Kind::StartPreset;
    }

    bool operator==(const CountCommand&) const = default;
};

/// The count commands of the command line.
namespace CountCommandLine {

/// The processes of the running programs called a name.
using ProcessesNamed = std::function<QList<qint64>(const QString&)>;
/// True when --until-exit's text is a number, a process ID, rather than a program's name.
bool namesProcessId(const QString& process);
/// The process ID a number names; nothing for other text or a number outside the system's process IDs.
std::optional<qint64> processId(const QString& process);
/// The processes --until-exit means: a process ID itself, or those of the running programs of that name.
QList<qint64> processesMeant(const QString& process, const ProcessesNamed& processesNamed);

/// Adds --start, --at, --preset, --effect, --until-exit, --add, --subtract, --pause, --resume, --restart and --status.
void addOptions(QCommandLineParser& parser);

struct Reading
{
    /// None when the command line asks for no count command.
    std::optional<CountCommand> command;
    /// One line saying what is wrong; empty when the options make sense.
    QString error;
};
/// The count command of a parsed command line.
Reading read(const QCommandLineParser& parser);

} // namespace CountCommandLine
