#include "app/countclient.h"

#include "actions/effectwords.h"
#include "app/countbus.h"
#include "app/countcommands.h"

#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusReply>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace CountClient {

namespace {

QString effectWord(const CountCommand& command)
{
    return command.effect ? EffectWords::word(*command.effect) : QString();
}

Result fromReply(const QDBusMessage& reply, const QString& doneLine = {})
{
    if (reply.type() == QDBusMessage::ErrorMessage)
        return {Refused, reply.errorMessage()};
    return {Done, doneLine};
}

/// The process ID of --until-exit: the number itself, or the one process of a running program of that name.
std::optional<qint64> processId(const QString& process, const ProcessesNamed& processesNamed, QString& error)
{
    static const QRegularExpression number(u"^\\d{1,18}$"_s);
    if (number.match(process).hasMatch())
        return process.toLongLong();
    const QList<qint64> found = processesNamed(process);
    if (found.size() == 1)
        return found.first();
    error = found.isEmpty() ? u"No running program is called %1."_s.arg(process)
                            : u"More than one running program is called %1: give its process ID."_s.arg(process);
    return std::nullopt;
}

} // namespace

bool programRuns(const QDBusConnection& bus)
{
    return bus.isConnected() && bus.interface() && bus.interface()->isServiceRegistered(CountBus::Service).value();
}

Result send(const QDBusConnection& bus, const CountCommand& command, const ProcessesNamed& processesNamed)
{
    QDBusInterface program(CountBus::Service, CountBus::Path, CountBus::Interface, bus);
    switch (command.kind) {
    case CountCommand::Kind::Start:
        return fromReply(program.call(u"Start"_s, static_cast<uint>(command.seconds), effectWord(command)));
    case CountCommand::Kind::StartAt:
        return fromReply(program.call(u"StartAt"_s, command.at.toString(u"HH:mm:ss"_s), effectWord(command)));
    case CountCommand::Kind::WaitForExit: {
        QString error;
        const std::optional<qint64> pid = processId(command.process, processesNamed, error);
        if (!pid)
            return {Refused, error};
        return fromReply(program.call(
            u"WaitForExit"_s, static_cast<qlonglong>(*pid), static_cast<uint>(command.seconds), effectWord(command)));
    }
    case CountCommand::Kind::AddTime: {
        const QDBusMessage reply = program.call(u"AddTime"_s, static_cast<int>(command.seconds));
        if (reply.type() == QDBusMessage::ErrorMessage || reply.arguments().size() < 2)
            return fromReply(reply);
        const long long remaining = reply.arguments().at(0).toLongLong();
        const QString clock = CountCommands::clockOf(remaining);
        return {Done, reply.arguments().at(1).toBool() ? u"Kept within its bounds: %1"_s.arg(clock) : clock};
    }
    case CountCommand::Kind::Pause:
        return fromReply(program.call(u"Pause"_s));
    case CountCommand::Kind::Resume:
        return fromReply(program.call(u"Resume"_s));
    case CountCommand::Kind::Restart:
        return fromReply(program.call(u"Restart"_s));
    case CountCommand::Kind::Status:
        break;
    }
    const QString state = program.property("State").toString();
    if (state.isEmpty())
        return {Refused, program.lastError().message()};
    const QString line = CountCommands::statusLine(
        state, program.property("Remaining").toLongLong(), program.property("Effect").toString());
    const bool counts = state == u"counting" || state == u"paused";
    return {counts ? Done : NoCount, line};
}

Result idle()
{
    return {NoCount, CountCommands::statusLine(u"idle"_s, 0, QString()).trimmed()};
}

} // namespace CountClient
