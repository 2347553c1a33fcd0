#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <vector>

/// Stands in for the desktop's notification server: records every notification it is sent.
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
    };

    std::vector<Notification> received;

public slots:
    uint Notify(const QString& appName, uint replacesId, const QString& icon, const QString& summary,
        const QString& body, const QStringList& actions, const QVariantMap& hints, int timeout)
    {
        Q_UNUSED(replacesId)
        Q_UNUSED(actions)
        Q_UNUSED(timeout)
        received.push_back({appName, icon, hints.value(QStringLiteral("desktop-entry")).toString(), summary, body});
        return static_cast<uint>(received.size());
    }
};
