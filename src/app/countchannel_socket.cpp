#include "app/countchannel.h"
#include "app/countsocket.h"

namespace CountChannel {

bool programRuns()
{
    return CountSocketClient::programRuns(CountSocket::nameForUser());
}

CountClient::Result send(const CountCommand& command, const CountClient::ProcessesNamed& processesNamed)
{
    return CountSocketClient::send(CountSocket::nameForUser(), command, processesNamed);
}

std::unique_ptr<QObject> offer(CountCommands& commands)
{
    auto socket = std::make_unique<CountSocket>(commands, CountSocket::nameForUser());
    socket->listen();
    return socket;
}

} // namespace CountChannel
