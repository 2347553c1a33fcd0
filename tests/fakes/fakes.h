#pragma once

#include "platform/colourchooser.h"
#include "platform/dialogs.h"
#include "platform/facilities.h"
#include "platform/processlauncher.h"
#include "platform/soundplayer.h"
#include "platform/systeminfo.h"
#include "platform/timer.h"
#include "platform/weblink.h"
#include "platform/windowshaper.h"
#include "systemfakes.h"

#include <QImage>
#include <QStringList>

#include <deque>
#include <vector>

/// Records every box; answers from a queue, or with the first button when the queue is empty.
class FakeDialogs final : public Dialogs
{
public:
    struct Message
    {
        QString text;
        MessageIcon icon;
        MessageButtons buttons;
        QString title;
    };

    MessageAnswer messageBox(
        const QString& text, MessageIcon icon, MessageButtons buttons, const QString& title) override;
    std::optional<QString> inputBox(
        const QString& prompt, const QString& title, const QString& defaultText, InputEcho echo) override;

    std::vector<Message> messages;
    std::deque<MessageAnswer> answers;
    QStringList prompts;
    std::deque<std::optional<QString>> inputs;
};

/// A timer that ticks only when a test fires it.
class ManualTimer final : public Timer
{
    Q_OBJECT

public:
    explicit ManualTimer(int milliseconds)
        : m_interval(milliseconds)
    { }

    void setEnabled(bool enabled) override
    {
        if (enabled == m_enabled)
            return;
        m_enabled = enabled;
        emit enabledChanged(enabled);
    }
    bool isEnabled() const override { return m_enabled; }
    void setInterval(int milliseconds) override { m_interval = milliseconds; }
    int interval() const override { return m_interval; }

    /// Delivers one tick if the timer is enabled; true when it was.
    bool fire();

private:
    int m_interval;
    bool m_enabled = false;
};

class ManualTimerFactory final : public TimerFactory
{
public:
    std::unique_ptr<Timer> createTimer(int milliseconds) override;
};

class FakeSoundPlayer final : public SoundPlayer
{
    Q_OBJECT

public:
    void setFileName(const QString& path) override { calls << QStringLiteral("FileName ") + path; }
    void open() override { calls << QStringLiteral("Open"); }
    void play() override { calls << QStringLiteral("Play"); }
    void close() override { calls << QStringLiteral("Close"); }
    void setVolume(int percent) override { volume = percent; }
    qint64 position() const override { return fakePosition; }
    qint64 length() const override { return fakeLength; }

    QStringList calls;
    qint64 fakePosition = 0;
    qint64 fakeLength = 0;
    int volume = 100;
};

class FakeLinkOpener final : public LinkOpener
{
public:
    bool openUrl(const QUrl& address) override
    {
        opened.push_back(address);
        return true;
    }
    std::vector<QUrl> opened;
};

class FakeWindowShaper final : public WindowShaper
{
public:
    void shape(QWidget& window, const QImage& picture, QRgb maskColour) override
    {
        shapedWindow = &window;
        shapedPicture = picture;
        shapedMask = maskColour;
        shapedBeforeCreated = !window.testAttribute(Qt::WA_WState_Created);
        ++calls;
    }
    QWidget* shapedWindow = nullptr;
    /// A translucent window can only be made so before its native window is created.
    bool shapedBeforeCreated = false;
    QImage shapedPicture;
    QRgb shapedMask = 0;
    int calls = 0;
};

/// A 1024 x 768 screen at 96 DPI (15 twips per pixel) unless a test says otherwise.
class FakeSystemInfo final : public SystemInfo
{
public:
    double twipsPerPixelX() const override { return tppX; }
    double twipsPerPixelY() const override { return tppY; }
    QSize screenSizeTwips() const override { return {static_cast<int>(1024 * tppX), static_cast<int>(768 * tppY)}; }
    QStringList installedFonts() const override { return fonts; }
    QString systemFolder() const override { return QStringLiteral("/usr/bin"); }

    double tppX = 15;
    double tppY = 15;
    QStringList fonts {QStringLiteral("Digital Readout"), QStringLiteral("DejaVu Sans")};
};

class FakeProcessLauncher final : public ProcessLauncher
{
public:
    bool start(const QString& commandLine, WindowState state) override
    {
        started.push_back({commandLine, state});
        return startSucceeds;
    }
    std::vector<std::pair<QString, WindowState>> started;
    bool startSucceeds = true;
};

/// Answers from a queue; when the queue is empty the user closed the chooser without a choice.
class FakeColourChooser final : public ColourChooser
{
public:
    std::optional<quint32> chooseColour(quint32 initial) override
    {
        offered.push_back(initial);
        if (answers.empty())
            return std::nullopt;
        const std::optional<quint32> answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::deque<std::optional<quint32>> answers;
    std::vector<quint32> offered;
};

/// Fakes for every facility, with typed access to each for the test that owns them.
struct FakeFacilities
{
    FakeFacilities();
    /// Hands the fakes over to a Program; the pointers below stay valid while it lives.
    Facilities take();

    FakeDialogs* dialogs;
    ManualTimerFactory* timers;
    FakeSoundPlayer* soundPlayer;
    FakeLinkOpener* links;
    FakeWindowShaper* shaper;
    FakeSystemInfo* system;
    FakeProcessLauncher* processes;
    FakeColourChooser* colours;
    FakeInternetTransfer* internet;
    /// Creates the file-information control as a FakeAutomationObject unless creating fails.
    FakeAutomation* automation;
    FakePower* power;
    FakeDialUp* dialUp;
    FakeScreenCapture* screenCapture;
    FakeTrayIcon* trayIcon;
    FakeImageViewer* imageViewer;
    FakeTaskRestriction* taskRestriction;
    FakeNotifications* notifications;
    FakeProcessWatch* processWatch;

private:
    Facilities m_facilities;
};
