#pragma once

#include "platform/notifications.h"

#include <QDBusConnection>

/// Notifications through the desktop's org.freedesktop.Notifications service, sent without waiting for
/// its answer.
class DBusNotifications final : public Notifications
{
public:
    /// desktopId: the program's desktop entry, which also names its icon in the desktop's icon theme.
    DBusNotifications(const QDBusConnection& bus, QString appName, QString desktopId);

    void notify(const QString& summary, const QString& body) override;

private:
    QDBusConnection m_bus;
    const QString m_appName;
    const QString m_desktopId;
};
