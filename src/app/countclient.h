#pragma once

#include "app/countresult.h"

#include <QDBusConnection>
#include <QString>

/// Hands a count command to the Corvala that already runs, over the session bus.
namespace CountClient {

enum class Claimed
{
    Taken,
    HeldByAnother,
    NoBus
};
/// Asks the bus for the program's name, never queueing for it: of two programs asking at once, one has it.
Claimed claim(const QDBusConnection& bus);

/// True when a Corvala holds the program's name on the bus.
bool programRuns(const QDBusConnection& bus);

/// Carries out command in the running program, waiting a little for one that holds the name but has not yet
/// offered its commands; Status reads its state.
Result send(const QDBusConnection& bus, const CountCommand& command, const ProcessesNamed& processesNamed);

} // namespace CountClient
