/*
 * Checks CountSocket, the local-socket way into the program's count commands, and
 * CountSocketClient, which a script uses to reach it. Clients block, so each client call runs on
 * its own thread through offThread while the test thread turns the event loop the server needs. A
 * request is a 32-bit length followed by a QDataStream body of kind, seconds, clock text, effect
 * and process ID. The raw-byte tests build such frames by hand to see malformed requests refused
 * or dropped.
 */
#include "app/countcommands.h"
#include "app/countsocket.h"
#include "countdown/count.h"
#include "countdown/main.h"
#include "fakes/testprogram.h"
#include "settings/endeffect.h"
#include "settings/settings.h"
#include "ui_main.h"

#include <QDataStream>
#include <QLocalSocket>
#include <QTest>

#include <gtest/gtest.h>

#include <future>

using namespace Qt::StringLiterals;
using Kind = CountCommand::Kind;

namespace {

/// Runs a blocking client on a thread of its own while this thread serves the program's socket.
template<typename Work> auto offThread(Work work)
{
    // The server lives on this thread, so waiting with qWaitFor keeps its events handled while the
    // client blocks elsewhere. A failure is recorded if the client is still running after 30
    // seconds.
    auto future = std::async(std::launch::async, work);
    if (!QTest::qWaitFor(
            [&future] { return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 30000))
        ADD_FAILURE() << "the client did not finish";
    return future.get();
}

/// What the program sends back to raw bytes, read until it closes the connection.
QByteArray answerTo(const QString& name, const QByteArray& bytes)
{
    // The bytes are captured by value for the other thread. Reading goes on until the server
    // closes the connection or 8 seconds pass without data; the last readAll collects whatever
    // arrived with the close.
    return offThread([&name, bytes] {
        QLocalSocket socket;
        socket.connectToServer(name);
        if (!socket.waitForConnected(5000))
            return QByteArray("not connected");
        socket.write(bytes);
        socket.waitForBytesWritten(5000);
        QByteArray answer;
        while (socket.state() == QLocalSocket::ConnectedState && socket.waitForReadyRead(8000))
            answer += socket.readAll();
        return answer + socket.readAll();
    });
}

QByteArray request(qint32 kind, qint64 seconds, const QString& at = {}, qint32 effect = -1, qint64 pid = 0)
{
    QByteArray body;
    QDataStream stream(&body, QIODevice::WriteOnly);
    // Qt_6_4 is pinned so the bytes do not depend on the Qt version running the test.
    stream.setVersion(QDataStream::Qt_6_4);
    stream << kind << seconds << at << effect << pid;
    QByteArray message;
    QDataStream framed(&message, QIODevice::WriteOnly);
    // QDataStream writes the length as four big-endian bytes ahead of the body.
    framed << static_cast<quint32>(body.size());
    return message + body;
}

/// A request whose frame holds one byte more than the request.
QByteArray withExtraByte(QByteArray message)
{
    // Byte 3 is the lowest byte of the big-endian length. Raising it by one and appending 'x'
    // gives a frame that carries one byte past the request's fields.
    message[3] = static_cast<char>(message[3] + 1);
    return message + 'x';
}

/// The program on fakes taking commands on a socket of the test's own, and a script's client.
class CountSocketTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(socket.listen()); }

    CountClient::Result send(const CountCommand& command)
    {
        return offThread([this, command] {
            return CountSocketClient::send(name, command, [](const QString&) { return QList<qint64>(); });
        });
    }
    static CountCommand command(Kind kind, long long seconds = 0, std::optional<int> effect = std::nullopt)
    {
        return {kind, seconds, {}, effect, {}, {}};
    }
    bool tick() { return TestProgram::fire(test.program().count().tick()); }

    TestProgram test;
    // The process ID in the name keeps test runs in separate processes from sharing a socket.
    const QString name = u"corvala-count-test-%1"_s.arg(QCoreApplication::applicationPid());
    // Declared after test and name because it is built from both.
    CountSocket socket {test.program().countCommands(), name};
};

TEST_F(CountSocketTest, AScriptStartsChangesAndReadsTheCount)
{
    EXPECT_TRUE(offThread([this] { return CountSocketClient::programRuns(name); }));
    const CountClient::Result idle = send(command(Kind::Status));
    EXPECT_EQ(idle.exitStatus, CountClient::NoCount);
    // Even with no count, Status answers a line starting "idle 00:00:00", with NoCount as exit
    // status.
    EXPECT_TRUE(idle.line.startsWith(u"idle 00:00:00 "_s)) << idle.line.toStdString();

    EXPECT_EQ(send(command(Kind::Start, 1500, positionOf(EndEffect::Blink))).exitStatus, CountClient::Done);
    ASSERT_TRUE(tick());
    const CountClient::Result status = send(command(Kind::Status));
    EXPECT_EQ(status.exitStatus, CountClient::Done);
    EXPECT_EQ(status.line, u"counting 00:25:00 blink"_s);

    const CountClient::Result added = send(command(Kind::AddTime, 60));
    EXPECT_EQ(added.exitStatus, CountClient::Done);
    EXPECT_EQ(added.line, u"00:26:00"_s);
    EXPECT_EQ(test.program().main().controls().lbl_Time->text(), u"00:26:00"_s);
    // 26 minutes minus 400000 seconds would be negative; the line reports the count held at
    // 00:00:01.
    EXPECT_EQ(send(command(Kind::AddTime, -400000)).line, u"Kept within its bounds: 00:00:01"_s);

    EXPECT_EQ(send(command(Kind::Pause)).exitStatus, CountClient::Done);
    EXPECT_TRUE(send(command(Kind::Status)).line.startsWith(u"paused "_s));
    EXPECT_EQ(send(command(Kind::Pause)).exitStatus, CountClient::Refused);
    EXPECT_EQ(send(command(Kind::Resume)).exitStatus, CountClient::Done);
    EXPECT_EQ(test.program().countCommands().state(), CountCommands::State::Counting);

    CountCommand preset = command(Kind::StartPreset);
    preset.preset = u"Break"_s;
    EXPECT_EQ(send(preset).exitStatus, CountClient::Done);
    ASSERT_TRUE(tick());
    // The Break preset starts a five-minute count with the sound effect.
    EXPECT_EQ(send(command(Kind::Status)).line, u"counting 00:05:00 sound"_s);
}

TEST_F(CountSocketTest, WhileLockedEveryChangingCommandIsRefusedAndTheStatusAnswers)
{
    SettingsRecord saved = test.program().settings().values();
    saved.passwordOn = true;
    saved.password = u"secret"_s;
    test.program().settings().setValues(saved);
    ASSERT_EQ(send(command(Kind::Start, 300, positionOf(EndEffect::Blink))).exitStatus, CountClient::Done);
    ASSERT_TRUE(tick());
    ASSERT_TRUE(test.program().countCommands().locked());

    for (const CountCommand& change : {command(Kind::Start, 60), command(Kind::AddTime, 60), command(Kind::Pause),
             command(Kind::Resume), command(Kind::Restart), command(Kind::StartPreset)}) {
        const CountClient::Result result = send(change);
        EXPECT_EQ(result.exitStatus, CountClient::Refused);
        EXPECT_TRUE(result.line.contains(u"lock"_s)) << result.line.toStdString();
    }
    EXPECT_EQ(send(command(Kind::Status)).line, u"counting 00:05:00 blink"_s);
}

TEST_F(CountSocketTest, RequestsThatMakeNoSenseAreRefusedAndChangeNothing)
{
    // Only the system's range of process IDs can refuse this one.
    test.fakes.processWatch->running = {1LL << 32};
    // Each request is wrong in one way: 100 * 3600 seconds is 100 hours, past 99:59:59, and 1 <<
    // 40 seconds is the oversized change. Every answer must be Refused, and the program must stay
    // Idle.
    const struct
    {
        const char* what;
        QByteArray bytes;
    } refused[] = {
        {"unknown command", request(99, 0)},
        {"no duration", request(static_cast<qint32>(Kind::Start), 0)},
        {"too long a duration", request(static_cast<qint32>(Kind::Start), 100 * 3600)},
        {"no such effect", request(static_cast<qint32>(Kind::Start), 60, {}, 10)},
        {"no clock time", request(static_cast<qint32>(Kind::StartAt), 0, u"25:99:00"_s)},
        {"no process", request(static_cast<qint32>(Kind::WaitForExit), 0, {}, -1, 0)},
        {"a process ID beyond the system's", request(static_cast<qint32>(Kind::WaitForExit), 0, {}, -1, 1LL << 32)},
        {"too large a change", request(static_cast<qint32>(Kind::AddTime), 1LL << 40)},
        {"a byte left over", withExtraByte(request(static_cast<qint32>(Kind::Pause), 0))},
    };
    for (const auto& [what, bytes] : refused) {
        const QByteArray answer = answerTo(name, bytes);
        // The first four bytes are skipped as the answer's length, leaving the outcome as the
        // first field of the body.
        QDataStream stream(answer.mid(4));
        stream.setVersion(QDataStream::Qt_6_4);
        qint32 outcome = 0;
        stream >> outcome;
        EXPECT_EQ(outcome, static_cast<qint32>(CountCommands::Answer::Outcome::Refused)) << what;
    }
    EXPECT_EQ(test.program().countCommands().state(), CountCommands::State::Idle);
}

TEST_F(CountSocketTest, OversizedOrIncompleteRequestsAreDroppedWithoutAnAnswer)
{
    QByteArray huge;
    QDataStream stream(&huge, QIODevice::WriteOnly);
    // A length of 1 << 30 announces a body of a gigabyte; no answer may come back.
    stream << static_cast<quint32>(1u << 30);
    EXPECT_EQ(answerTo(name, huge), QByteArray());
    // Nine bytes are the four-byte length, the four-byte kind and one byte of the eight-byte
    // seconds, so the body ends early.
    EXPECT_EQ(answerTo(name, request(static_cast<qint32>(Kind::Start), 60).left(9)), QByteArray());
    EXPECT_EQ(test.program().countCommands().state(), CountCommands::State::Idle);
    // After the dropped requests, the socket must still serve a whole one.
    EXPECT_EQ(send(command(Kind::Start, 60)).exitStatus, CountClient::Done);
}

TEST_F(CountSocketTest, TheNameIsTakenOnceAndNobodyAnswersOnAnother)
{
    CountSocket second(test.program().countCommands(), name);
    // A second server on the same name fails to listen while the first holds it.
    EXPECT_FALSE(second.listen());
    const QString unused = name + u"-unused"_s;
    EXPECT_FALSE(offThread([&unused] { return CountSocketClient::programRuns(unused); }));
    // Sending to a name nobody serves yields Refused. The empty braces give a default command.
    EXPECT_EQ(offThread([&unused] {
        return CountSocketClient::send(unused, {}, [](const QString&) { return QList<qint64>(); }).exitStatus;
    }),
        CountClient::Refused);
}

} // namespace
