#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <vector>

/// Stands in for the desktop's notification server: records every notification it is sent, and answers as a user's
/// choice of one of their actions would.
class FakeNotificationServer final : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    struct Notification
    {
        QString appName;
        QString icon;
        QString desktopEntry;
        QString summary;
        QString body;
        /// Keys and labels, one after the other.
        QStringList actions;
    };

    std::vector<Notification> received;

public slots:
    uint Notify(const QString& appName, uint replacesId, const QString& icon, const QString& summary,
        const QString& body, const QStringList& actions, const QVariantMap& hints, int timeout)
    {
        Q_UNUSED(replacesId)
        Q_UNUSED(timeout)
        received.push_back(
            {appName, icon, hints.value(QStringLiteral("desktop-entry")).toString(), summary, body, actions});
        return static_cast<uint>(received.size());
    }

signals:
    /// The user chose the action key of notification id (ids count the notifications received, from 1).
    void ActionInvoked(uint id, const QString& key);
    void NotificationClosed(uint id, uint reason);
};
