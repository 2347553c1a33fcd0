#pragma once

#include <memory>

class Automation;
class ColourChooser;
class Dialogs;
class DialUp;
class ImageViewer;
class InternetTransfer;
class LinkOpener;
class Notifications;
class Power;
class ProcessLauncher;
class ProcessWatch;
class ScreenCapture;
class SoundPlayer;
class SystemInfo;
class TaskRestriction;
class TimerFactory;
class TrayIcon;
class WindowShaper;

/// The outside facilities the program uses; real ones in production, fakes in tests. Each user includes the
/// interface it calls.
struct Facilities
{
    Facilities();
    Facilities(Facilities&&) noexcept;
    Facilities& operator=(Facilities&&) noexcept;
    ~Facilities();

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
