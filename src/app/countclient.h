#pragma once

#include "app/countresult.h"

#include <QDBusConnection>
#include <QString>

/// Hands a count command to the Corvala that already runs, over the session bus.
namespace CountClient {

/// True when a Corvala already offers its count commands on the bus.
bool programRuns(const QDBusConnection& bus);

/// Carries out command in the running program; Status reads its state.
Result send(const QDBusConnection& bus, const CountCommand& command, const ProcessesNamed& processesNamed);

} // namespace CountClient
