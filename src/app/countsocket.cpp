/*
 * Carries count commands between Corvalas of one user over a local socket; each message is a
 * 4-byte length followed by a QDataStream body. The server keeps a socket's partial bytes until
 * one whole message has come, checks the Request's ranges while turning it into a CountCommand,
 * and carries it out through CountCommands. It writes one Reply with the outcome and the state
 * afterwards, then disconnects. The client connects, writes a Request and waits for the Reply,
 * each step blocking up to ClientTimeoutMs, and send turns the Reply into an exit status and a
 * line. Both sides must stream the fields in the same order with the same stream version.
 */
#include "app/countsocket.h"

#include "actions/effectwords.h"
#include "app/countcommands.h"
#include "countdown/countchange.h"
#include "platform/processwatch.h"

#include <QDataStream>
#include <QLocalSocket>
#include <QTimer>

#include <limits>
#include <optional>
#include <variant>

using namespace Qt::StringLiterals;

namespace {

/// A request or an answer is far smaller; anything larger is not ours.
constexpr quint32 LargestMessage = 4096;
/// A connection that says nothing complete within this is dropped, so none can hold the program.
constexpr int ConnectionTimeoutMs = 5000;
// Each blocking client step (connect, write, each wait for more reply bytes) may take this long.
constexpr int ClientTimeoutMs = 10000;

struct Request
{
    // The CountCommand::Kind as an integer; -1 names no command, so commandOf refuses it.
    qint32 kind = -1;
    qint64 seconds = 0;
    /// StartAt: the clock time. StartPreset: the preset's name.
    QString text;
    // -1 means the command gives no effect of its own; send writes it for an empty optional.
    qint32 effect = -1;
    // Set only for WaitForExit, where the client has already resolved a program name to an ID.
    qint64 pid = 0;
};

struct Reply
{
    // Answer::Outcome as an integer. state, remaining and effect describe the program after the
    // command, also when it was refused.
    qint32 outcome = 0;
    QString reason;
    QString state;
    qint64 remaining = 0;
    QString effect;
};

QByteArray framed(const QByteArray& body)
{
    QByteArray message;
    QDataStream stream(&message, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_6_4);
    // QDataStream writes the quint32 big-endian in 4 bytes, so a 20-byte body goes out as 24
    // bytes.
    stream << static_cast<quint32>(body.size());
    return message + body;
}

template<typename Write> QByteArray encoded(Write write)
{
    QByteArray body;
    QDataStream stream(&body, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_6_4);
    write(stream);
    return framed(body);
}

/// The body of the first whole message in buffer, taken out of it; nothing while it is incomplete. bad is set
/// when the buffer cannot hold one of ours.
std::optional<QByteArray> takeMessage(QByteArray& buffer, bool& bad)
{
    // Fewer than 4 bytes: the length itself has not fully arrived.
    if (buffer.size() < 4)
        return std::nullopt;
    QDataStream stream(buffer);
    stream.setVersion(QDataStream::Qt_6_4);
    quint32 size = 0;
    stream >> size;
    // The length is checked before the body is awaited, so an oversized prefix is rejected at once
    // rather than buffered.
    if (size > LargestMessage) {
        bad = true;
        return std::nullopt;
    }
    // A length of 10 needs 14 bytes in buffer before the body is taken.
    if (buffer.size() < 4 + static_cast<qsizetype>(size))
        return std::nullopt;
    QByteArray body = buffer.mid(4, size);
    // Any bytes after this message stay in buffer.
    buffer.remove(0, 4 + size);
    return body;
}

template<typename Read> bool decoded(const QByteArray& body, Read read)
{
    QDataStream stream(body);
    stream.setVersion(QDataStream::Qt_6_4);
    read(stream);
    // Trailing bytes count as unreadable, as does a short or corrupt body.
    return stream.status() == QDataStream::Ok && stream.atEnd();
}

CountCommands::Answer refusedBecause(const QString& reason)
{
    return {CountCommands::Answer::Outcome::Refused, reason};
}

/// The command a request names, or the refusal of a request that makes no sense.
std::variant<CountCommand, CountCommands::Answer> commandOf(const Request& request)
{
    using Kind = CountCommand::Kind;
    // Only values from Start to Status, taken as integers, are accepted as kinds.
    if (request.kind < static_cast<qint32>(Kind::Start) || request.kind > static_cast<qint32>(Kind::Status))
        return refusedBecause(u"Unknown command."_s);
    CountCommand command;
    command.kind = static_cast<Kind>(request.kind);
    command.seconds = request.seconds;
    if (request.effect != -1) {
        // An effect with no word is taken as one that does not exist.
        if (EffectWords::word(request.effect).isEmpty())
            return refusedBecause(u"No such end effect (%1; or 1 to 10)."_s.arg(EffectWords::all()));
        command.effect = request.effect;
    }
    switch (command.kind) {
    case Kind::Start:
        if (request.seconds < 1 || request.seconds > CountChange::LongestCount)
            return refusedBecause(u"The duration must be 1 to %1 seconds."_s.arg(CountChange::LongestCount));
        break;
    case Kind::StartAt:
        // The text comes as HH:mm:ss, which is how send writes it; anything that fails to parse is
        // refused.
        command.at = QTime::fromString(request.text, u"HH:mm:ss"_s);
        if (!command.at.isValid())
            return refusedBecause(u"\"%1\" is no clock time HH:MM or HH:MM:SS."_s.arg(request.text));
        break;
    case Kind::StartPreset:
        // The name is not checked here; carryOut refuses an unknown preset.
        command.preset = request.text;
        break;
    case Kind::WaitForExit:
        // A duration of 0 is allowed here: the wait then has no limit.
        if (request.pid <= 0 || request.pid > ProcessWatch::LargestId || request.seconds < 0
            || request.seconds > CountChange::LongestCount)
            return refusedBecause(
                u"The process ID must be 1 to %1 and the duration 0 to %2 seconds."_s.arg(ProcessWatch::LargestId)
                    .arg(CountChange::LongestCount));
        // The ID travels as its decimal text in the process field.
        command.process = QString::number(request.pid);
        break;
    case Kind::AddTime:
        // A negative change is allowed; only a value outside int's range is refused.
        if (request.seconds < std::numeric_limits<int>::min() || request.seconds > std::numeric_limits<int>::max())
            return refusedBecause(u"The change is too large."_s);
        break;
    default:
        break;
    }
    return command;
}

Reply replyTo(CountCommands& commands, const QByteArray& body)
{
    Request request;
    const bool readable = decoded(body, [&request](QDataStream& stream) {
        stream >> request.kind >> request.seconds >> request.text >> request.effect >> request.pid;
    });
    // An unreadable body becomes a refusal, which still gets a full Reply with the current state.
    const auto command = readable ? commandOf(request) : refusedBecause(u"Unreadable command."_s);
    const CountCommands::Answer answer = std::holds_alternative<CountCommand>(command)
        ? commands.carryOut(std::get<CountCommand>(command))
        : std::get<CountCommands::Answer>(command);
    // The state is read after carrying out, so the client sees the change the command made.
    return {static_cast<qint32>(answer.outcome), answer.reason, CountCommands::stateWord(commands.state()),
        commands.remaining(), EffectWords::word(commands.effect())};
}

} // namespace

QString CountSocket::nameForUser()
{
    // USERNAME is tried first and USER is the fallback.
    const QString user = qEnvironmentVariable("USERNAME", qEnvironmentVariable("USER"));
    // Hex encoding keeps any user name valid in a socket name: a user "ab" gives
    // "corvala-count-6162".
    return u"corvala-count-"_s + QString::fromLatin1(user.toUtf8().toHex());
}

CountSocket::CountSocket(CountCommands& commands, QString name)
    : m_commands(commands)
    , m_name(std::move(name))
{
    // Other users' programs may not steer this one.
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &CountSocket::accept);
}

CountSocket::~CountSocket() = default;

bool CountSocket::listen()
{
    // A pipe name takes further servers, and a socket file is replaced: only asking tells that one runs.
    if (CountSocketClient::programRuns(m_name))
        return false;
    // Reached only when no program answered on the name.
    if (m_server.listen(m_name))
        return true;
    // A socket file left by a program that ended without closing it is taken over.
    if (m_server.serverError() != QAbstractSocket::AddressInUseError)
        return false;
    // Only after an address-in-use error, where no server answered just before.
    QLocalServer::removeServer(m_name);
    return m_server.listen(m_name);
}

void CountSocket::accept()
{
    // Takes every pending connection, since one signal may cover several.
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        // Each socket deletes itself once disconnected; the server and its sockets need no other
        // cleanup.
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read(*socket); });
        // The socket is the timer's context, so a socket already deleted is not aborted.
        QTimer::singleShot(ConnectionTimeoutMs, socket, &QLocalSocket::abort);
    }
}

void CountSocket::read(QLocalSocket& socket)
{
    // The "pending" property holds the bytes of an incomplete message between readyRead calls.
    QByteArray buffer = socket.property("pending").toByteArray() + socket.readAll();
    bool bad = false;
    const std::optional<QByteArray> body = takeMessage(buffer, bad);
    if (bad) {
        socket.abort();
        return;
    }
    if (!body) {
        socket.setProperty("pending", buffer);
        return;
    }
    // One request per connection: any bytes after the first message are dropped.
    socket.setProperty("pending", QByteArray());
    const Reply reply = replyTo(m_commands, *body);
    socket.write(encoded([&reply](QDataStream& stream) {
        stream << reply.outcome << reply.reason << reply.state << reply.remaining << reply.effect;
    }));
    // The written reply is flushed before the connection closes, and the disconnect then deletes
    // the socket.
    socket.disconnectFromServer();
}

namespace CountSocketClient {

using CountClient::Done;
using CountClient::NoCount;
using CountClient::Refused;
using CountClient::Result;

namespace {

std::optional<Reply> exchange(const QString& name, const Request& request)
{
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(ClientTimeoutMs))
        return std::nullopt;
    socket.write(encoded([&request](QDataStream& stream) {
        stream << request.kind << request.seconds << request.text << request.effect << request.pid;
    }));
    if (!socket.waitForBytesWritten(ClientTimeoutMs))
        return std::nullopt;
    QByteArray buffer;
    bool bad = false;
    // Keeps reading while bytes come within the timeout, and returns nothing if the connection
    // goes quiet before a whole Reply.
    while (socket.waitForReadyRead(ClientTimeoutMs) || socket.bytesAvailable() > 0) {
        buffer += socket.readAll();
        if (const std::optional<QByteArray> body = takeMessage(buffer, bad)) {
            Reply reply;
            if (!decoded(*body, [&reply](QDataStream& stream) {
                    stream >> reply.outcome >> reply.reason >> reply.state >> reply.remaining >> reply.effect;
                }))
                return std::nullopt;
            return reply;
        }
        if (bad)
            return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

bool programRuns(const QString& name)
{
    QLocalSocket socket;
    socket.connectToServer(name);
    // A successful connection alone proves a server; nothing is sent, so that server drops the
    // silent connection after its timeout.
    return socket.waitForConnected(ClientTimeoutMs);
}

Result send(const QString& name, const CountCommand& command, const CountClient::ProcessesNamed& processesNamed)
{
    Request request {static_cast<qint32>(command.kind), command.seconds, {}, command.effect.value_or(-1), 0};
    if (command.kind == CountCommand::Kind::StartAt)
        request.text = command.at.toString(u"HH:mm:ss"_s);
    if (command.kind == CountCommand::Kind::StartPreset)
        request.text = command.preset;
    if (command.kind == CountCommand::Kind::WaitForExit) {
        QString error;
        // A program name is turned into its process ID here, so the server only ever gets a
        // number.
        const std::optional<qint64> pid = CountClient::processId(command.process, processesNamed, error);
        if (!pid)
            return {Refused, error};
        request.pid = *pid;
    }
    const std::optional<Reply> reply = exchange(name, request);
    if (!reply)
        return {Refused, u"The running Corvala did not answer."_s};
    // Refused and Denied both give the Refused exit status, with the program's reason.
    if (reply->outcome != static_cast<qint32>(CountCommands::Answer::Outcome::Done))
        return {Refused, reply->reason};
    switch (command.kind) {
    case CountCommand::Kind::AddTime: {
        const QString clock = CountCommands::clockOf(reply->remaining);
        // A non-empty reason on a done AddTime means the time was cut to a bound.
        return {Done, reply->reason.isEmpty() ? clock : u"Kept within its bounds: %1"_s.arg(clock)};
    }
    case CountCommand::Kind::Status: {
        // Any state word other than these three, such as idle or ending, gives NoCount.
        const bool counts = reply->state == u"counting" || reply->state == u"waiting" || reply->state == u"paused";
        return {counts ? Done : NoCount, CountCommands::statusLine(reply->state, reply->remaining, reply->effect)};
    }
    default:
        // Other done commands print nothing.
        return {Done, QString()};
    }
}

} // namespace CountSocketClient
