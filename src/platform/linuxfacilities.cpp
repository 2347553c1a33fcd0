/*
 * Fills the program's Facilities with the Linux implementations: Qt for sound, the network module
 * loaded on first use for fetches, library controls from controls.reg, systemd and D-Bus for
 * power, nmcli for dial-up, X11 for screen capture and D-Bus for notifications.
 */
#include "platform/systemfacilities.h"

#include "platform/commandrunner.h"
#include "platform/dbusnotifications.h"
#include "platform/desktopfacilities.h"
#include "platform/libraryautomation.h"
#include "platform/linuxpower.h"
#include "platform/linuxprocesswatch.h"
#include "platform/moduletransfer.h"
#include "platform/nmclidialup.h"
#include "platform/programmodule.h"
#include "platform/qtsoundplayer.h"
#include "platform/x11screencapture.h"

void addSystemFacilities(Facilities& facilities)
{
    facilities.soundPlayer = std::make_unique<QtSoundPlayer>();
    // Only the places where the network module may be found are passed here; nothing is loaded
    // until the first fetch.
    facilities.internet = std::make_unique<ModuleTransfer>(programModulePlaces(QStringLiteral(CORVALA_NETWORK_MODULE)));
    facilities.automation = LibraryAutomation::installed();
    // Power and dial-up each take ownership of a command runner of their own, so each gets a
    // separate one.
    facilities.power = std::make_unique<LinuxPower>(std::make_unique<QtCommandRunner>(),
        std::make_unique<DBusSleepInhibitor>(QDBusConnection::sessionBus(), QDBusConnection::systemBus()));
    facilities.dialUp = std::make_unique<NmcliDialUp>(std::make_unique<QtCommandRunner>());
    // Linux has no system means to restrict: the lock only records that it is on.
    facilities.taskRestriction = std::make_unique<RecordedTaskRestriction>();
    facilities.screenCapture = std::make_unique<X11ScreenCapture>();
    facilities.notifications = std::make_unique<DBusNotifications>(
        QDBusConnection::sessionBus(), QStringLiteral("Corvala"), QStringLiteral("org.example.corvala"));
    facilities.processWatch = systemProcessWatch();
}

std::unique_ptr<ProcessWatch> systemProcessWatch()
{
    return std::make_unique<LinuxProcessWatch>();
}
