#pragma once

#include "platform/imageviewer.h"
#include "platform/notifications.h"
#include "platform/screencapture.h"
#include "platform/taskrestriction.h"
#include "platform/trayicon.h"

class QSystemTrayIcon;

/// The primary screen as it is displayed.
class QtScreenCapture final : public ScreenCapture
{
public:
    QImage captureScreen() override;
};

/// The desktop's default picture viewer.
class DesktopImageViewer final : public ImageViewer
{
public:
    bool open(const QString& path) override;
};

/// A notification-area icon; nothing is shown where the desktop has no notification area.
class QtTrayIcon final : public TrayIcon
{
    Q_OBJECT

public:
    using TrayIcon::TrayIcon;
    void show(const QString& toolTip) override;
    void remove() override;

private:
    QSystemTrayIcon* m_icon = nullptr;
};

/// Notifications as balloons of a notification-area icon that shows only while one is on screen; nothing is
/// shown where the desktop has no notification area.
class TrayNotifications final : public Notifications
{
    Q_OBJECT

public:
    /// A balloon has no buttons: the actions are not offered.
    void notify(const QString& summary, const QString& body, const QList<Action>& actions) override;

private:
    QSystemTrayIcon* m_icon = nullptr;
};

/// Linux desktops give a program no task-manager switch to take away; the restriction is only recorded.
class RecordedTaskRestriction final : public TaskRestriction
{
public:
    void apply() override { m_applied = true; }
    void lift() override { m_applied = false; }
    bool isApplied() const { return m_applied; }

private:
    bool m_applied = false;
};
