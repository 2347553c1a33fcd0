#pragma once

#include "platform/notifications.h"

#include <QDBusConnection>

/// Notifications through the desktop's org.freedesktop.Notifications service, sent without waiting for
/// its answer.
class DBusNotifications final : public Notifications
{
public:
    /// iconName: the program's icon in the desktop's icon theme.
    DBusNotifications(const QDBusConnection& bus, QString appName, QString iconName);

    void notify(const QString& summary, const QString& body) override;

private:
    QDBusConnection m_bus;
    const QString m_appName;
    const QString m_iconName;
};
