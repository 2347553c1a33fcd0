#include "app/countbus.h"
#include "app/countchannel.h"
#include "app/countclient.h"

#include <QDBusConnection>

namespace CountChannel {

bool programRuns()
{
    return CountClient::programRuns(QDBusConnection::sessionBus());
}

CountClient::Result send(const CountCommand& command, const CountClient::ProcessesNamed& processesNamed)
{
    return CountClient::send(QDBusConnection::sessionBus(), command, processesNamed);
}

std::unique_ptr<QObject> offer(CountCommands& commands)
{
    auto bus = std::make_unique<CountBus>(commands);
    bus->publish(QDBusConnection::sessionBus());
    return bus;
}

} // namespace CountChannel
