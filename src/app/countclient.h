#pragma once

#include "app/countcommand.h"

#include <QDBusConnection>
#include <QString>

/// Hands a count command to the Corvala that already runs, over the session bus.
namespace CountClient {

/// Exit statuses of a command handed over.
constexpr int Done = 0;
constexpr int Refused = 1;
constexpr int NoCount = 3;

/// True when a Corvala already offers its count commands on the bus.
bool programRuns(const QDBusConnection& bus);

struct Result
{
    int exitStatus = Done;
    /// The line to print: the status, a refusal's reason, or what a done command had to change.
    QString line;
};

using CountCommandLine::ProcessesNamed;

/// Carries out command in the running program; Status reads its state.
Result send(const QDBusConnection& bus, const CountCommand& command, const ProcessesNamed& processesNamed);

/// The status line when no Corvala runs.
Result idle();

} // namespace CountClient
