/*
 * Tests DBusNotifications against a fake notification server on a private dbus-daemon. The fake is
 * exported under org.freedesktop.Notifications on its own connection, and the class under test
 * gets a second connection to the same bus. Sending does not block, so the tests wait with
 * qWaitFor until the server has recorded the calls. Signals emitted from the fake then show which
 * actions come back through actionInvoked. A last test hands the class a connection to a bus path
 * that does not exist.
 */
#include "platform/dbusnotifications.h"

#include "fakes/fakenotificationserver.h"
#include "fakes/privatebus.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class DBusNotificationsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A missing dbus-daemon skips the tests instead of failing them.
        if (!bus.isRunning())
            GTEST_SKIP() << "dbus-daemon could not be started";
    }

    /// Puts the fake server on the bus under the desktop's well-known name.
    void startServer()
    {
        // The server gets its own connection named server, so it and the program are separate
        // peers on the bus.
        QDBusConnection serverBus = bus.connect(u"server"_s);
        ASSERT_TRUE(serverBus.registerService(u"org.freedesktop.Notifications"_s));
        // Signals are exported too, so emitting ActionInvoked or NotificationClosed on the fake
        // reaches the program.
        ASSERT_TRUE(serverBus.registerObject(u"/org/freedesktop/Notifications"_s, &server,
            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
    }

    PrivateBus bus;
    FakeNotificationServer server;
};

TEST_F(DBusNotificationsTest, ServerReceivesTheProgramsNameIconAndTextsInOrder)
{
    startServer();
    DBusNotifications notifications(bus.connect(u"program"_s), u"Corvala"_s, u"org.example.corvala"_s);
    notifications.notify(u"In 1 minute"_s, u"Hibernate"_s, {});
    notifications.notify(u"Time is up"_s, u"Switch off the computer"_s, {});
    // The server answers on this thread, so it can only have been reached if the program had waited.
    EXPECT_TRUE(server.received.empty());
    // Both notifications must arrive, and in the order they were sent.
    ASSERT_TRUE(QTest::qWaitFor([this] { return server.received.size() == 2; }));
    const std::pair<QString, QString> expected[]
        = {{u"In 1 minute"_s, u"Hibernate"_s}, {u"Time is up"_s, u"Switch off the computer"_s}};
    for (std::size_t index = 0; index < 2; ++index) {
        const FakeNotificationServer::Notification& got = server.received[index];
        EXPECT_EQ(got.appName, u"Corvala"_s);
        EXPECT_EQ(got.icon, u"org.example.corvala"_s);
        // The id given as the last constructor argument serves as both the icon and the
        // desktopEntry.
        EXPECT_EQ(got.desktopEntry, u"org.example.corvala"_s);
        EXPECT_EQ(got.summary, expected[index].first);
        EXPECT_EQ(got.body, expected[index].second);
    }
}

TEST_F(DBusNotificationsTest, NotificationsWithoutAServerAreDropped)
{
    DBusNotifications notifications(bus.connect(u"program"_s), u"Corvala"_s, u"org.example.corvala"_s);
    // Sent before any server owns the name; the test expects it to be lost, not held for later.
    notifications.notify(u"Time is up"_s, u"Hibernate"_s, {});
    startServer();
    notifications.notify(u"In 1 minute"_s, u"Lock the workstation"_s, {});
    // One connection delivers in order: once the second has come, the first would have come before it.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !server.received.empty(); }));
    // Drains anything still queued before the count is checked.
    QCoreApplication::processEvents();
    ASSERT_EQ(server.received.size(), 1u);
    EXPECT_EQ(server.received.front().summary, u"In 1 minute"_s);
}

TEST_F(DBusNotificationsTest, ActionsAreOfferedAndOnlyThoseOfItsOwnNotificationsOnScreenComeBack)
{
    startServer();
    DBusNotifications notifications(bus.connect(u"program"_s), u"Corvala"_s, u"org.example.corvala"_s);
    // The spy listens on the base Notifications signal.
    QSignalSpy chosen(&notifications, &Notifications::actionInvoked);
    notifications.notify(u"Time is up"_s, u"Sound"_s, {{u"snooze"_s, u"+5 min"_s}, {u"dismiss"_s, u"Dismiss"_s}});
    notifications.notify(u"In 1 minute"_s, u"Hibernate"_s, {});
    ASSERT_TRUE(QTest::qWaitFor([this] { return server.received.size() == 2; }));
    // Actions go out flattened as id, label, id, label.
    EXPECT_EQ(server.received[0].actions, (QStringList {u"snooze"_s, u"+5 min"_s, u"dismiss"_s, u"Dismiss"_s}));
    EXPECT_TRUE(server.received[1].actions.isEmpty());
    // Let the first notification's id come back to the program.
    QTest::qWait(200);

    // Per the assertion message below, id 2 is the notification without actions and 9 is another
    // program's; only id 1's dismiss may come back.
    emit server.ActionInvoked(2, u"snooze"_s);
    emit server.ActionInvoked(9, u"snooze"_s);
    emit server.ActionInvoked(1, u"dismiss"_s);
    ASSERT_TRUE(QTest::qWaitFor([&chosen] { return !chosen.isEmpty(); }));
    // Gives any wrongly passed signal time to arrive after the first.
    QTest::qWait(100);
    ASSERT_EQ(chosen.size(), 1) << "a notification without actions, or another program's, answers nothing";
    EXPECT_EQ(chosen.at(0).at(0).toString(), u"dismiss"_s);

    // Once id 1 is reported closed, a later action for it must be ignored.
    emit server.NotificationClosed(1, 2);
    emit server.ActionInvoked(1, u"snooze"_s);
    QTest::qWait(200);
    EXPECT_EQ(chosen.size(), 1) << "a closed notification answers nothing";
}

TEST(DBusNotifications, NothingHappensWithoutABus)
{
    // A bus path that does not exist gives an unconnected connection; notify with an action must
    // simply return.
    DBusNotifications notifications(QDBusConnection::connectToBus(u"unix:path=/nonexistent/bus"_s, u"nowhere"_s),
        u"Corvala"_s, u"org.example.corvala"_s);
    notifications.notify(u"Time is up"_s, u"Hibernate"_s, {{u"dismiss"_s, u"Dismiss"_s}});
    // Drops the named connection so it is not left registered.
    QDBusConnection::disconnectFromBus(u"nowhere"_s);
}

} // namespace
