#pragma once

#include "app/countcommand.h"

#include <QDBusConnection>
#include <QString>

#include <functional>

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

/// The processes of the running programs called a name, to turn --until-exit NAME into a process ID.
using ProcessesNamed = std::function<QList<qint64>(const QString&)>;

/// Carries out command in the running program; Status reads its state.
Result send(const QDBusConnection& bus, const CountCommand& command, const ProcessesNamed& processesNamed);

/// The status line when no Corvala runs.
Result idle();

} // namespace CountClient
