#include "facilities.h"

#include "platform/desktopfacilities.h"
#include "platform/precisetimer.h"
#include "platform/qtcolourchooser.h"
#include "platform/qtdialogs.h"
#include "platform/systemfacilities.h"
#include "platform/windowshaper.h"

#include <QGuiApplication>

Facilities Facilities::real()
{
    Facilities facilities;
    facilities.dialogs = std::make_unique<QtDialogs>();
    facilities.timers = std::make_unique<PreciseTimerFactory>();
    facilities.links = std::make_unique<DesktopLinkOpener>();
    if (QGuiApplication::platformName() == QLatin1String("wayland"))
        facilities.shaper = std::make_unique<TranslucentWindowShaper>();
    else
        facilities.shaper = std::make_unique<MaskWindowShaper>();
    facilities.system = std::make_unique<QtSystemInfo>();
    facilities.processes = std::make_unique<QtProcessLauncher>();
    facilities.colours = std::make_unique<QtColourChooser>();
    facilities.trayIcon = std::make_unique<QtTrayIcon>();
    facilities.imageViewer = std::make_unique<DesktopImageViewer>();
    addSystemFacilities(facilities);
    return facilities;
}
