#include "dbusnotifications.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace {

/// The server's own default time before the notification goes away.
constexpr int ServerDefaultTimeout = -1;
const QString Service = u"org.freedesktop.Notifications"_s;
const QString Path = u"/org/freedesktop/Notifications"_s;
const QString Interface = u"org.freedesktop.Notifications"_s;

} // namespace

DBusNotifications::DBusNotifications(const QDBusConnection& bus, QString appName, QString desktopId)
    : m_bus(bus)
    , m_appName(std::move(appName))
    , m_desktopId(std::move(desktopId))
{
    // Matched against the owner of the desktop's name: no other program can make us act.
    m_bus.connect(Service, Path, Interface, u"ActionInvoked"_s, this, SLOT(serverInvoked(uint, QString)));
    m_bus.connect(Service, Path, Interface, u"NotificationClosed"_s, this, SLOT(serverClosed(uint, uint)));
}

void DBusNotifications::notify(const QString& summary, const QString& body, const QList<Action>& actions)
{
    if (!m_bus.isConnected())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(Service, Path, Interface, u"Notify"_s);
    const QVariantMap hints {{u"desktop-entry"_s, m_desktopId}};
    QStringList offered;
    for (const Action& action : actions)
        offered << action.key << action.label;
    call << m_appName << 0u << m_desktopId << summary << body << offered << hints << ServerDefaultTimeout;
    if (actions.isEmpty()) {
        // Sent without waiting: nothing needs the notification's id, and a missing service's error is no news.
        m_bus.send(call);
        return;
    }
    // The id comes back later; a missing service's error leaves nothing to answer.
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* finished) {
        const QDBusPendingReply<uint> reply = *finished;
        if (reply.isValid())
            m_offering.insert(reply.value());
        finished->deleteLater();
    });
}

void DBusNotifications::serverInvoked(uint id, const QString& key)
{
    if (m_offering.contains(id))
        emit actionInvoked(key);
}

void DBusNotifications::serverClosed(uint id, uint reason)
{
    Q_UNUSED(reason)
    m_offering.remove(id);
}
