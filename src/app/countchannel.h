#pragma once

#include "app/countresult.h"

#include <QObject>

#include <memory>

class CountCommands;

/// How count commands reach the one Corvala of the user that runs: over the session bus on Linux, over a
/// local socket on Windows. CMake compiles the running system's definition.
namespace CountChannel {

/// The single-instance name of the user's Corvala: the program that holds it takes the count commands.
class Name
{
public:
    virtual ~Name() = default;
    /// Takes commands for commands while the object returned lives.
    virtual std::unique_ptr<QObject> offer(CountCommands& commands) = 0;
};

struct Claim
{
    /// The name, held by this program while it lives; none when another program holds it or there is no channel.
    std::unique_ptr<Name> name;
    /// Another Corvala holds the name: it takes the commands.
    bool heldByAnother = false;
};

/// Takes the name at once and atomically, before anything else, so that of two programs started together only
/// one holds it.
Claim claim();

/// True when a Corvala holds the name.
bool programRuns();

/// Carries out command in the Corvala that holds the name, waiting a little for one that is still starting;
/// Status reads its state.
CountClient::Result send(const CountCommand& command, const CountClient::ProcessesNamed& processesNamed);

} // namespace CountChannel
