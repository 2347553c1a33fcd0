/*
 * Builds the production set of facilities and defines Facilities' special members where each
 * interface is complete. real() fills some members with Qt-based implementations and then passes
 * the set to addSystemFacilities. Members that neither step sets stay empty.
 */
#include "facilities.h"

#include "platform/automation.h"
#include "platform/colourchooser.h"
#include "platform/dialogs.h"
#include "platform/dialup.h"
#include "platform/imageviewer.h"
#include "platform/internettransfer.h"
#include "platform/notifications.h"
#include "platform/power.h"
#include "platform/processlauncher.h"
#include "platform/processwatch.h"
#include "platform/screencapture.h"
#include "platform/soundplayer.h"
#include "platform/systeminfo.h"
#include "platform/taskrestriction.h"
#include "platform/timer.h"
#include "platform/trayicon.h"
#include "platform/weblink.h"
#include "platform/windowshaper.h"

#include "platform/desktopfacilities.h"
#include "platform/precisetimer.h"
#include "platform/qtcolourchooser.h"
#include "platform/qtdialogs.h"
#include "platform/systemfacilities.h"
#include "platform/windowshaper.h"

#include <QGuiApplication>

// These members are defined here, not in the header, because destroying or moving a unique_ptr
// needs the complete type, and the header only declares the classes.
Facilities::Facilities() = default;
Facilities::Facilities(Facilities&&) noexcept = default;
Facilities& Facilities::operator=(Facilities&&) noexcept = default;
Facilities::~Facilities() = default;

Facilities Facilities::real()
{
    Facilities facilities;
    facilities.dialogs = std::make_unique<QtDialogs>();
    facilities.timers = std::make_unique<PreciseTimerFactory>();
    facilities.links = std::make_unique<DesktopLinkOpener>();
    // The shaper depends on the running platform plugin; main calls real() only after QApplication
    // exists, so the name is known here.
    if (QGuiApplication::platformName() == QLatin1String("wayland"))
        facilities.shaper = std::make_unique<TranslucentWindowShaper>();
    else
        facilities.shaper = std::make_unique<MaskWindowShaper>();
    facilities.system = std::make_unique<QtSystemInfo>();
    facilities.processes = std::make_unique<QtProcessLauncher>();
    facilities.colours = std::make_unique<QtColourChooser>();
    facilities.trayIcon = std::make_unique<QtTrayIcon>();
    facilities.imageViewer = std::make_unique<DesktopImageViewer>();
    // The members not set above, such as soundPlayer, internet and power, stay null unless
    // addSystemFacilities fills them.
    addSystemFacilities(facilities);
    return facilities;
}
