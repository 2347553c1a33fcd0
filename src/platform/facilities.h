#pragma once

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

#include <memory>

/// The outside facilities the program uses; real ones in production, fakes in tests.
struct Facilities
{
    std::unique_ptr<Dialogs> dialogs;
    std::unique_ptr<TimerFactory> timers;
    std::unique_ptr<SoundPlayer> soundPlayer;
    std::unique_ptr<LinkOpener> links;
    std::unique_ptr<WindowShaper> shaper;
    std::unique_ptr<SystemInfo> system;
    std::unique_ptr<ProcessLauncher> processes;
    std::unique_ptr<ColourChooser> colours;
    std::unique_ptr<InternetTransfer> internet;
    /// Creates outside controls by ProgID; none where no control library is installed.
    std::unique_ptr<Automation> automation;
    std::unique_ptr<Power> power;
    std::unique_ptr<DialUp> dialUp;
    std::unique_ptr<ScreenCapture> screenCapture;
    std::unique_ptr<TrayIcon> trayIcon;
    std::unique_ptr<ImageViewer> imageViewer;
    std::unique_ptr<TaskRestriction> taskRestriction;
    std::unique_ptr<Notifications> notifications;
    std::unique_ptr<ProcessWatch> processWatch;

    /// The platform's real facilities.
    static Facilities real();
};
