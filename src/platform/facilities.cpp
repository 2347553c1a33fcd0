#include "facilities.h"

#include "platform/desktopfacilities.h"
#include "platform/libraryautomation.h"
#include "platform/linuxpower.h"
#include "platform/networktransfer.h"
#include "platform/nmclidialup.h"
#include "platform/precisetimer.h"
#include "platform/qtcolourchooser.h"
#include "platform/qtdialogs.h"
#include "platform/qtsoundplayer.h"

Facilities Facilities::real()
{
    Facilities facilities;
    facilities.dialogs = std::make_unique<QtDialogs>();
    facilities.timers = std::make_unique<PreciseTimerFactory>();
    facilities.soundPlayer = std::make_unique<QtSoundPlayer>();
    facilities.links = std::make_unique<DesktopLinkOpener>();
    facilities.shaper = std::make_unique<MaskWindowShaper>();
    facilities.system = std::make_unique<QtSystemInfo>();
    facilities.processes = std::make_unique<QtProcessLauncher>();
    facilities.colours = std::make_unique<QtColourChooser>();
    facilities.internet = std::make_unique<NetworkTransfer>();
    facilities.automation = LibraryAutomation::installed();
    facilities.power = std::make_unique<LinuxPower>(std::make_unique<QtCommandRunner>());
    facilities.dialUp = std::make_unique<NmcliDialUp>(std::make_unique<QtCommandRunner>());
    facilities.screenCapture = std::make_unique<QtScreenCapture>();
    facilities.trayIcon = std::make_unique<QtTrayIcon>();
    facilities.imageViewer = std::make_unique<DesktopImageViewer>();
    facilities.taskRestriction = std::make_unique<RecordedTaskRestriction>();
    return facilities;
}
