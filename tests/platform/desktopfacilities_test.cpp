/*
 * Checks that the tray icon, including a repeated remove, and tray notifications run without
 * failing where no notification area exists.
 */
#include "platform/desktopfacilities.h"

#include <gtest/gtest.h>

TEST(QtTrayIcon, ShowAndRemoveAreHarmlessWithoutANotificationArea)
{
    QtTrayIcon icon;
    icon.show(QStringLiteral("Corvala Snapshot"));
    icon.remove();
    icon.remove();
}

TEST(TrayNotifications, NotifyingIsHarmlessWithoutANotificationArea)
{
    TrayNotifications notifications;
    notifications.notify(QStringLiteral("Time is up"), QStringLiteral("Hibernate"), {});
}
