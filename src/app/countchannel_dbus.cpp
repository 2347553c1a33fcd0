#include "app/countbus.h"
#include "app/countchannel.h"
#include "app/countclient.h"

#include <QDBusConnection>

using namespace Qt::StringLiterals;

namespace CountChannel {

namespace {

/// A connection of its own holds the name from the first moment, before the application object that the
/// windows need exists, and keeps it for the program's life.
const QString ConnectionName = u"corvala-count"_s;

class BusName final : public Name
{
public:
    BusName() = default;
    ~BusName() override { QDBusConnection::disconnectFromBus(ConnectionName); }
    BusName(const BusName&) = delete;
    BusName& operator=(const BusName&) = delete;

    std::unique_ptr<QObject> offer(CountCommands& commands) override
    {
        auto bus = std::make_unique<CountBus>(commands);
        bus->publish(QDBusConnection(ConnectionName));
        return bus;
    }
};

} // namespace

Claim claim()
{
    const QDBusConnection connection = QDBusConnection::connectToBus(QDBusConnection::SessionBus, ConnectionName);
    switch (CountClient::claim(connection)) {
    case CountClient::Claimed::Taken:
        return {std::make_unique<BusName>(), false};
    case CountClient::Claimed::HeldByAnother:
        QDBusConnection::disconnectFromBus(ConnectionName);
        return {nullptr, true};
    case CountClient::Claimed::NoBus:
        break;
    }
    QDBusConnection::disconnectFromBus(ConnectionName);
    return {};
}

bool programRuns()
{
    return CountClient::programRuns(QDBusConnection::sessionBus());
}

CountClient::Result send(const CountCommand& command, const CountClient::ProcessesNamed& processesNamed)
{
    return CountClient::send(QDBusConnection::sessionBus(), command, processesNamed);
}

} // namespace CountChannel
