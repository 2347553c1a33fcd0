#pragma once

#include "app/countresult.h"

#include <QObject>

#include <memory>

class CountCommands;

/// How count commands reach the one Corvala of the user that runs: over the session bus on Linux, over a
/// local socket on Windows. CMake compiles the running system's definition.
namespace CountChannel {

/// True when a Corvala already takes count commands.
bool programRuns();

/// Carries out command in the Corvala that runs; Status reads its state.
CountClient::Result send(const CountCommand& command, const CountClient::ProcessesNamed& processesNamed);

/// Takes commands for commands while the object returned lives.
std::unique_ptr<QObject> offer(CountCommands& commands);

} // namespace CountChannel
