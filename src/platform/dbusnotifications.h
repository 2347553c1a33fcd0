#pragma once

#include "platform/notifications.h"

#include <QDBusConnection>
#include <QSet>

/// Notifications through the desktop's org.freedesktop.Notifications service, sent without waiting for
/// its answer. The actions chosen in them come back from the service that owns the desktop's name, and count only
/// for notifications this program sent with actions.
class DBusNotifications final : public Notifications
{
    Q_OBJECT

public:
    /// desktopId: the program's desktop entry, which also names its icon in the desktop's icon theme.
    DBusNotifications(const QDBusConnection& bus, QString appName, QString desktopId);

    void notify(const QString& summary, const QString& body, const QList<Action>& actions) override;

private slots:
    void serverInvoked(uint id, const QString& key);
    void serverClosed(uint id, uint reason);

private:
    QDBusConnection m_bus;
    const QString m_appName;
    const QString m_desktopId;
    /// The notifications sent with actions that are still on screen.
    QSet<uint> m_offering;
};
