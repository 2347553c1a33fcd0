/*
 * Client side of the bus channel. It claims the program's well-known name, tells whether another
 * instance holds it, and forwards one parsed CountCommand as a plain method call to that
 * instance's object. send first polls until the holder answers a property read, or twenty seconds
 * pass. It then maps the command kind to the matching method and arguments and turns the reply
 * into a Result: an error reply becomes Refused with its message. Status reads all the properties
 * instead and builds the same status line that the program prints for itself.
 */
#include "app/countclient.h"

#include "actions/effectwords.h"
#include "app/countbus.h"
#include "app/countcommands.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace CountClient {

namespace {

QString effectWord(const CountCommand& command)
{
    // A command without an effect sends an empty word, which the receiving side reads as "keep the
    // effect in the settings".
    return command.effect ? EffectWords::word(*command.effect) : QString();
}

/// A program that has just taken the name is still building its windows before it offers the commands.
constexpr int StartingProgramMs = 20000;
// The pause between polls, so the twenty-second wait makes at most about two hundred attempts.
constexpr int RetryMs = 100;

Result fromReply(const QDBusMessage& reply, const QString& doneLine = {})
{
    // The bus error's message becomes the refusal's reason; a success carries doneLine, which is
    // empty unless the caller gives one.
    if (reply.type() == QDBusMessage::ErrorMessage)
        return {Refused, reply.errorMessage()};
    return {Done, doneLine};
}

/// Waits until the program that holds the name answers for its count, or the wait runs out.
void awaitCommands(const QDBusConnection& bus)
{
    // These errors mean the name is held but its object or interface is not registered yet. Any
    // other reply, success or a different error, ends the wait and lets the real call report what
    // happens.
    const QStringList notYet = {u"org.freedesktop.DBus.Error.UnknownObject"_s,
        u"org.freedesktop.DBus.Error.UnknownInterface"_s, u"org.freedesktop.DBus.Error.UnknownMethod"_s};
    const QDeadlineTimer deadline(StartingProgramMs);
    QDBusMessage get = QDBusMessage::createMethodCall(
        CountBus::Service, CountBus::Path, u"org.freedesktop.DBus.Properties"_s, u"Get"_s);
    get << CountBus::Interface << u"State"_s;
    while (!deadline.hasExpired()) {
        const QDBusMessage reply = bus.call(get, QDBus::BlockWithGui);
        if (reply.type() != QDBusMessage::ErrorMessage || !notYet.contains(reply.errorName()))
            return;
        // Waits in a local event loop rather than sleeping, so the process keeps handling its
        // events between attempts.
        QEventLoop pause;
        QTimer::singleShot(RetryMs, &pause, &QEventLoop::quit);
        pause.exec();
    }
}

} // namespace

Claimed claim(const QDBusConnection& bus)
{
    // With no connection or no bus daemon to ask, nobody can hold the name, so the program runs
    // without a channel.
    if (!bus.isConnected() || !bus.interface())
        return Claimed::NoBus;
    // DontQueueService keeps a loser from being queued to receive the name later, and
    // DontAllowReplacement keeps the holder from being displaced; together they make the claim a
    // single yes or no.
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply = bus.interface()->registerService(
        CountBus::Service, QDBusConnectionInterface::DontQueueService, QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid())
        return Claimed::NoBus;
    // Any answer other than ServiceRegistered counts as the name being held by another program.
    return reply.value() == QDBusConnectionInterface::ServiceRegistered ? Claimed::Taken : Claimed::HeldByAnother;
}

bool programRuns(const QDBusConnection& bus)
{
    return bus.isConnected() && bus.interface() && bus.interface()->isServiceRegistered(CountBus::Service).value();
}

Result send(const QDBusConnection& bus, const CountCommand& command, const ProcessesNamed& processesNamed)
{
    // Even Status waits here, so a program that is still starting is not reported as having no
    // count.
    awaitCommands(bus);
    // Plain messages: an interface object would first ask for the description, blocking without an event loop.
    const auto call = [&bus](const QString& method, const QVariantList& arguments = {}) {
        QDBusMessage message
            = QDBusMessage::createMethodCall(CountBus::Service, CountBus::Path, CountBus::Interface, method);
        message.setArguments(arguments);
        return bus.call(message, QDBus::BlockWithGui);
    };
    switch (command.kind) {
    case CountCommand::Kind::Start:
        // The duration is sent as uint to match Start's signature; the receiver rejects 0 and
        // values above its longest count.
        return fromReply(call(u"Start"_s, {static_cast<uint>(command.seconds), effectWord(command)}));
    case CountCommand::Kind::StartAt:
        return fromReply(call(u"StartAt"_s, {command.at.toString(u"HH:mm:ss"_s), effectWord(command)}));
    case CountCommand::Kind::WaitForExit: {
        QString error;
        // A program name is resolved to a single process here on the client side, and the text of
        // any failure becomes the refusal.
        const std::optional<qint64> pid = processId(command.process, processesNamed, error);
        if (!pid)
            return {Refused, error};
        return fromReply(call(
            u"WaitForExit"_s, {static_cast<qlonglong>(*pid), static_cast<uint>(command.seconds), effectWord(command)}));
    }
    case CountCommand::Kind::AddTime: {
        const QDBusMessage reply = call(u"AddTime"_s, {static_cast<int>(command.seconds)});
        // AddTime answers the remaining seconds and the clamped flag. An error or a reply with
        // fewer than two values falls back to the generic conversion.
        if (reply.type() == QDBusMessage::ErrorMessage || reply.arguments().size() < 2)
            return fromReply(reply);
        const long long remaining = reply.arguments().at(0).toLongLong();
        const QString clock = CountCommands::clockOf(remaining);
        // Clamped answers get a prefix so a script can see that the requested change was cut to
        // the count's bounds.
        return {Done, reply.arguments().at(1).toBool() ? u"Kept within its bounds: %1"_s.arg(clock) : clock};
    }
    case CountCommand::Kind::Pause:
        return fromReply(call(u"Pause"_s));
    case CountCommand::Kind::Resume:
        return fromReply(call(u"Resume"_s));
    case CountCommand::Kind::Restart:
        return fromReply(call(u"Restart"_s));
    case CountCommand::Kind::StartPreset:
        return fromReply(call(u"StartPreset"_s, {command.preset}));
    case CountCommand::Kind::Status:
        break;
    }
    // Only Status reaches this point; every other kind returned inside the switch.
    QDBusMessage getAll = QDBusMessage::createMethodCall(
        CountBus::Service, CountBus::Path, u"org.freedesktop.DBus.Properties"_s, u"GetAll"_s);
    getAll << CountBus::Interface;
    const QDBusReply<QVariantMap> all = bus.call(getAll, QDBus::BlockWithGui);
    if (!all.isValid())
        return {Refused, all.error().message()};
    const QString state = all.value().value(u"State"_s).toString();
    const QString line = CountCommands::statusLine(
        state, all.value().value(u"Remaining"_s).toLongLong(), all.value().value(u"Effect"_s).toString());
    // Idle and ending still print their line but answer NoCount, so a script can tell that no
    // count is running.
    const bool counts = state == u"counting" || state == u"waiting" || state == u"paused";
    return {counts ? Done : NoCount, line};
}

} // namespace CountClient
