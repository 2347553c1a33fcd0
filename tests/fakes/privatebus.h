#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QStringList>

/// A D-Bus daemon of the test's own, so that nothing reaches the desktop's buses; ended with the test.
class PrivateBus
{
public:
    PrivateBus();
    ~PrivateBus();
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    /// False when dbus-daemon could not be started.
    bool isRunning() const { return !m_address.isEmpty(); }
    const QString& address() const { return m_address; }
    /// A new connection to the bus under a name of the test's choice.
    QDBusConnection connect(const QString& name);

private:
    QProcess m_daemon;
    QString m_address;
    QStringList m_connections;
};
