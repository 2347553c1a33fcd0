#pragma once

#include <QString>
#include <QStringList>

struct CommandResult
{
    bool succeeded = false;
    QString output;
};

/// Runs a system command directly, without a shell, for facilities that hand their work to the system.
class CommandRunner
{
public:
    virtual ~CommandRunner() = default;
    /// Succeeded when the program started and did not end with a failure status within a short wait; a command
    /// still running after that wait is left to finish on its own and counts as succeeded. Output is standard output.
    virtual CommandResult run(const QString& program, const QStringList& arguments) = 0;
};

class QtCommandRunner final : public CommandRunner
{
public:
    /// The wait for the end is bounded so that a slow command cannot freeze the windows for long.
    explicit QtCommandRunner(int waitMilliseconds = 3000)
        : m_wait(waitMilliseconds)
    { }

    CommandResult run(const QString& program, const QStringList& arguments) override;

private:
    int m_wait;
};
