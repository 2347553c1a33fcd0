/*
 * Exercises CountBus, the D-Bus way into the program's count commands, against a dbus-daemon the
 * test starts itself, with CountClient calling it as a script would. The fixture builds the
 * program on fakes, publishes CountBus on one named connection and opens a second named connection
 * for the client. Commands travel as D-Bus calls and are carried out by the program's
 * CountCommands. Answers come back as a CountClient::Result with an exit status and a line. Ticks
 * are driven by hand, so status lines are read after an explicit tick.
 */
#include "app/countbus.h"
#include "app/countclient.h"
#include "app/countcommands.h"
#include "countdown/count.h"
#include "countdown/main.h"
#include "fakes/testprogram.h"
#include "lock/mylock.h"
#include "settings/endeffect.h"
#include "settings/settings.h"
#include "ui_main.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;
using Kind = CountCommand::Kind;

namespace {

/// A session bus of the test's own, ended with the test.
class PrivateBus
{
public:
    // The address is what --print-address=1 writes to standard output. If the daemon does not
    // start, or prints nothing within 10 seconds, the address stays empty and started() reports
    // false.
    PrivateBus()
    {
        m_daemon.start(u"dbus-daemon"_s, {u"--session"_s, u"--nofork"_s, u"--print-address=1"_s});
        if (m_daemon.waitForStarted() && m_daemon.waitForReadyRead(10000))
            m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    }
    ~PrivateBus()
    {
        // Qt hands back the existing connection for a name already in use. Dropping both named
        // connections before the daemon goes lets a later bus be reached under the same names.
        QDBusConnection::disconnectFromBus(u"count-server"_s);
        QDBusConnection::disconnectFromBus(u"count-client"_s);
        m_daemon.kill();
        m_daemon.waitForFinished();
    }
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    bool started() const { return !m_address.isEmpty(); }
    QDBusConnection connect(const QString& name) const { return QDBusConnection::connectToBus(m_address, name); }

private:
    QProcess m_daemon;
    QString m_address;
};

/// The program on fakes offering its commands on a private bus, and a second connection as a script's.
class CountBusTest : public ::testing::Test
{
protected:
    // The test fails at once without dbus-daemon on the path. The bus must be up and the publish
    // must succeed before any call is sent.
    void SetUp() override
    {
        if (QStandardPaths::findExecutable(u"dbus-daemon"_s).isEmpty())
            GTEST_FAIL() << "dbus-daemon is missing (package dbus)";
        ASSERT_TRUE(bus.started());
        ASSERT_TRUE(countBus.publish(bus.connect(u"count-server"_s)));
        client = bus.connect(u"count-client"_s);
        ASSERT_TRUE(client.isConnected());
    }

    // The lookup passed to send finds no process for any name; none of the commands sent here
    // names one.
    CountClient::Result send(const CountCommand& command)
    {
        return CountClient::send(client, command, [](const QString&) { return QList<qint64>(); });
    }
    // Builds a command from its kind, seconds and optional end effect, with every other field left
    // empty.
    static CountCommand command(Kind kind, long long seconds = 0, std::optional<int> effect = std::nullopt)
    {
        return {kind, seconds, {}, effect, {}, {}};
    }
    bool tick() { return TestProgram::fire(test.program().count().tick()); }

    // Member order matters. countBus is built from test's program, so test must come first.
    // Destruction runs the other way, so bus closes the connections after countBus and client are
    // gone.
    TestProgram test;
    PrivateBus bus;
    CountBus countBus {test.program().countCommands()};
    // Built from an empty connection name and replaced by the client connection in SetUp.
    QDBusConnection client {u""_s};
};

/// Collects the properties announced on the bus.
class PropertyChanges : public QObject
{
    Q_OBJECT

public:
    // Each PropertiesChanged signal appends its map of changed properties, in arrival order.
    QList<QVariantMap> seen;

public slots:
    // The arguments follow the PropertiesChanged signature: interface name, changed properties,
    // invalidated names. Only the changed properties are kept.
    void changed(const QString&, const QVariantMap& properties, const QStringList&) { seen.append(properties); }
};

TEST_F(CountBusTest, AScriptStartsChangesAndReadsTheCount)
{
    EXPECT_TRUE(CountClient::programRuns(client));
    // With nothing counting, Status answers with NoCount rather than Done.
    EXPECT_EQ(send(command(Kind::Status)).exitStatus, CountClient::NoCount);

    PropertyChanges changes;
    ASSERT_TRUE(client.connect(CountBus::Service, CountBus::Path, u"org.freedesktop.DBus.Properties"_s,
        u"PropertiesChanged"_s, &changes, SLOT(changed(QString, QVariantMap, QStringList))));

    // 1500 seconds reads back as 00:25:00 after one tick.
    EXPECT_EQ(send(command(Kind::Start, 1500, positionOf(EndEffect::Blink))).exitStatus, CountClient::Done);
    ASSERT_TRUE(tick());
    const CountClient::Result status = send(command(Kind::Status));
    EXPECT_EQ(status.exitStatus, CountClient::Done);
    EXPECT_EQ(status.line, u"counting 00:25:00 blink"_s);

    const CountClient::Result added = send(command(Kind::AddTime, 60));
    EXPECT_EQ(added.exitStatus, CountClient::Done);
    EXPECT_EQ(added.line, u"00:26:00"_s);
    EXPECT_EQ(test.program().main().controls().lbl_Time->text(), u"00:26:00"_s);
    // Subtracting 400000 seconds from 26 minutes (1560 seconds) would go below zero; the answer
    // reports the count held at 00:00:01.
    EXPECT_TRUE(send(command(Kind::AddTime, -400000)).line.contains(u"00:00:01"_s));

    EXPECT_EQ(send(command(Kind::Pause)).exitStatus, CountClient::Done);
    EXPECT_TRUE(send(command(Kind::Status)).line.startsWith(u"paused "_s));
    // A second Pause while already paused is refused.
    EXPECT_EQ(send(command(Kind::Pause)).exitStatus, CountClient::Refused);
    EXPECT_EQ(send(command(Kind::Resume)).exitStatus, CountClient::Done);

    const auto announced = [&changes](const QString& state) {
        return std::any_of(changes.seen.cbegin(), changes.seen.cend(),
            [&state](const QVariantMap& properties) { return properties.value(u"State"_s) == state; });
    };
    // Property signals reach the client asynchronously, so this waits up to 5 seconds for the
    // paused announcement. Counting was announced earlier on the same connection and is checked
    // only afterwards.
    EXPECT_TRUE(QTest::qWaitFor([&] { return announced(u"paused"_s); }, 5000));
    EXPECT_TRUE(announced(u"counting"_s));
}

TEST_F(CountBusTest, TheEndOfACountIsSignalled)
{
    QSignalSpy finished(&countBus, &CountBus::Finished);
    // A one-second count ends on the second tick, and Finished carries the end effect's name.
    ASSERT_EQ(send(command(Kind::Start, 1, positionOf(EndEffect::Blink))).exitStatus, CountClient::Done);
    ASSERT_TRUE(tick());
    ASSERT_TRUE(tick());
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(finished.first().first().toString(), u"blink"_s);
}

TEST_F(CountBusTest, WhileLockedEveryChangingCallIsDeniedAndTheStatusAnswers)
{
    // The test expects a password plus a started count to lock the commands, and it asserts the
    // lock before trying any change.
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
    // Called directly rather than through CountClient, a denied call arrives as the standard D-Bus
    // AccessDenied error.
    QDBusMessage call
        = QDBusMessage::createMethodCall(CountBus::Service, CountBus::Path, CountBus::Interface, u"AddTime"_s);
    call << 60;
    EXPECT_EQ(client.call(call, QDBus::BlockWithGui).errorName(), u"org.freedesktop.DBus.Error.AccessDenied"_s);
    // 300 seconds still reads 00:05:00, so none of the refused changes took effect.
    EXPECT_EQ(send(command(Kind::Status)).line, u"counting 00:05:00 blink"_s);
}

TEST_F(CountBusTest, AScriptListsThePresetsAndStartsOneByName)
{
    // Presets is read through the standard Properties interface. The reply holds one argument: a
    // variant wrapping the list of names.
    QDBusMessage get = QDBusMessage::createMethodCall(
        CountBus::Service, CountBus::Path, u"org.freedesktop.DBus.Properties"_s, u"Get"_s);
    get << CountBus::Interface << u"Presets"_s;
    const QDBusMessage names = client.call(get, QDBus::BlockWithGui);
    ASSERT_EQ(names.arguments().size(), 1);
    EXPECT_EQ(names.arguments().first().value<QDBusVariant>().variant().toStringList(),
        (QStringList {u"Tea"_s, u"Focus"_s, u"Break"_s}));

    CountCommand preset = command(Kind::StartPreset);
    preset.preset = u"Coffee"_s;
    // An unknown preset name is refused with a line quoting it. A known one starts with that
    // preset's duration and effect.
    const CountClient::Result refused = send(preset);
    EXPECT_EQ(refused.exitStatus, CountClient::Refused);
    EXPECT_EQ(refused.line, u"There is no preset called \"Coffee\"."_s);
    preset.preset = u"Focus"_s;
    EXPECT_EQ(send(preset).exitStatus, CountClient::Done);
    ASSERT_TRUE(tick());
    EXPECT_EQ(send(command(Kind::Status)).line, u"counting 00:25:00 sound"_s);
}

TEST_F(CountBusTest, AScriptStartsACountFromATypedTime)
{
    const auto startText = [this](const QString& text) {
        QDBusMessage call
            = QDBusMessage::createMethodCall(CountBus::Service, CountBus::Path, CountBus::Interface, u"StartText"_s);
        call << text;
        return client.call(call, QDBus::BlockWithGui);
    };
    // A clock time that fits both halves of the day is refused as ambiguous. A relative +5m is
    // refused until a count exists; afterwards it adds five minutes without waiting for a tick.
    const QDBusMessage ambiguous = startText(u"5:30"_s);
    EXPECT_EQ(ambiguous.errorName(), CountBus::Refused);
    EXPECT_EQ(ambiguous.errorMessage(), u"\"5:30\" could mean 05:30 or 17:30."_s);
    EXPECT_EQ(startText(u"+5m"_s).errorMessage(), u"No count is running or paused."_s);

    EXPECT_EQ(startText(u"1h 30m"_s).type(), QDBusMessage::ReplyMessage);
    ASSERT_TRUE(tick());
    EXPECT_TRUE(send(command(Kind::Status)).line.startsWith(u"counting 01:30:00 "_s));
    EXPECT_EQ(startText(u"+5m"_s).type(), QDBusMessage::ReplyMessage);
    EXPECT_TRUE(send(command(Kind::Status)).line.startsWith(u"counting 01:35:00 "_s));
}

TEST_F(CountBusTest, AProcessIdBeyondTheSystemsIsAnInvalidArgument)
{
    QDBusMessage call
        = QDBusMessage::createMethodCall(CountBus::Service, CountBus::Path, CountBus::Interface, u"WaitForExit"_s);
    // The arguments are a 64-bit process ID, an unsigned integer and a string. 0xFFFFFFFF, that is
    // 4294967295, must be rejected as InvalidArgs and must start nothing.
    call << qlonglong {0xFFFFFFFF} << 0U << QString();
    EXPECT_EQ(client.call(call, QDBus::BlockWithGui).errorName(), u"org.freedesktop.DBus.Error.InvalidArgs"_s);
    EXPECT_EQ(test.program().countCommands().state(), CountCommands::State::Idle);
}

TEST(CountBusName, OneOfTwoProgramsHasTheNameAndACommandWaitsUntilItsHolderOffersTheCommands)
{
    PrivateBus bus;
    ASSERT_TRUE(bus.started());
    const QDBusConnection holder = bus.connect(u"count-server"_s);
    const QDBusConnection other = bus.connect(u"count-client"_s);
    // A connection name never opened gives a disconnected connection, which claim reports as
    // NoBus. The first real claimer takes the name and the second finds it held.
    EXPECT_EQ(CountClient::claim(QDBusConnection(u"no-such-connection"_s)), CountClient::Claimed::NoBus);
    EXPECT_EQ(CountClient::claim(holder), CountClient::Claimed::Taken);
    EXPECT_EQ(CountClient::claim(other), CountClient::Claimed::HeldByAnother);
    EXPECT_TRUE(CountClient::programRuns(other));

    // The holder is still building its windows when the command comes.
    TestProgram test;
    CountBus countBus(test.program().countCommands());
    // CountBus publishes only after 300 ms, while send is already waiting. The send must end Done
    // once the holder publishes, not fail because the name is held without commands yet.
    QTimer::singleShot(300, &countBus, [&countBus, &holder] { countBus.publish(holder); });
    const CountClient::Result result = CountClient::send(other,
        {Kind::Start, 60, {}, positionOf(EndEffect::Blink), {}, {}}, [](const QString&) { return QList<qint64>(); });
    EXPECT_EQ(result.exitStatus, CountClient::Done) << result.line.toStdString();
    EXPECT_EQ(test.program().countCommands().state(), CountCommands::State::Counting);
}

} // namespace

#include "countbus_test.moc"
