#include "dbusnotifications.h"

#include <QDBusMessage>
#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace {

/// The server's own default time before the notification goes away.
constexpr int ServerDefaultTimeout = -1;

} // namespace

DBusNotifications::DBusNotifications(const QDBusConnection& bus, QString appName, QString desktopId)
    : m_bus(bus)
    , m_appName(std::move(appName))
    , m_desktopId(std::move(desktopId))
{ }

void DBusNotifications::notify(const QString& summary, const QString& body)
{
    if (!m_bus.isConnected())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(u"org.freedesktop.Notifications"_s,
        u"/org/freedesktop/Notifications"_s, u"org.freedesktop.Notifications"_s, u"Notify"_s);
    const QVariantMap hints {{u"desktop-entry"_s, m_desktopId}};
    call << m_appName << 0u << m_desktopId << summary << body << QStringList() << hints << ServerDefaultTimeout;
    // Sent without waiting: nothing needs the notification's id, and a missing service's error is no news.
    m_bus.send(call);
}
