#include "platform/desktopfacilities.h"

#include <gtest/gtest.h>

TEST(QtTrayIcon, ShowAndRemoveAreHarmlessWithoutANotificationArea)
{
    QtTrayIcon icon;
    icon.show(QStringLiteral("Corvala Snapshot"));
    icon.remove();
    icon.remove();
}
