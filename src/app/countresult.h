#pragma once

#include "app/countcommand.h"

#include <QString>

#include <optional>

/// What a count command handed to the running Corvala gave, however it travelled.
namespace CountClient {

/// Exit statuses of a command handed over.
constexpr int Done = 0;
constexpr int Refused = 1;
constexpr int NoCount = 3;

struct Result
{
    int exitStatus = Done;
    /// The line to print: the status, a refusal's reason, or what a done command had to change.
    QString line;
};

using CountCommandLine::ProcessesNamed;

/// The status line when no Corvala runs.
Result idle();

/// The process ID of --until-exit: the number itself, or the one process of a running program of that name;
/// otherwise nothing, with the reason in error.
std::optional<qint64> processId(const QString& process, const ProcessesNamed& processesNamed, QString& error);

} // namespace CountClient
