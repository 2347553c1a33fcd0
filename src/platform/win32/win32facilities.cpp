/*
 * Fills the program's facilities with the Windows implementations, one object for each slot. The
 * process watch comes from systemProcessWatch, which can also be called alone to get a new watch.
 */
#include "platform/systemfacilities.h"

#include "platform/desktopfacilities.h"
#include "platform/networktransfer.h"
#include "platform/win32/comautomation.h"
#include "platform/win32/mcisoundplayer.h"
#include "platform/win32/rasdialup.h"
#include "platform/win32/windowspower.h"
#include "platform/win32/windowsprocesswatch.h"
#include "platform/win32/windowstaskrestriction.h"

void addSystemFacilities(Facilities& facilities)
{
    facilities.soundPlayer = std::make_unique<MciSoundPlayer>();
    facilities.internet = std::make_unique<NetworkTransfer>();
    // Controls are registered with COM: the registry takes the place of controls.reg.
    facilities.automation = std::make_unique<ComAutomation>();
    facilities.power = std::make_unique<WindowsPower>();
    facilities.dialUp = std::make_unique<RasDialUp>();
    // The restriction kind is chosen once, here, from the system folder, and kept for the object's
    // life.
    facilities.taskRestriction = std::make_unique<WindowsTaskRestriction>(WindowsTaskRestriction::forThisSystem());
    facilities.screenCapture = std::make_unique<QtScreenCapture>();
    facilities.notifications = std::make_unique<TrayNotifications>();
    facilities.processWatch = systemProcessWatch();
}

std::unique_ptr<ProcessWatch> systemProcessWatch()
{
    return std::make_unique<WindowsProcessWatch>();
}
