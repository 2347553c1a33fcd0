/*
 * Wraps Qt desktop services for screen capture, picture viewing, a tray icon and balloon
 * notifications. Both tray-based classes create their QSystemTrayIcon only on first use, as a
 * child of themselves, and reuse it afterwards.
 */
#include "desktopfacilities.h"

#include <QApplication>
#include <QDesktopServices>
#include <QPixmap>
#include <QScreen>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QUrl>

QImage QtScreenCapture::captureScreen()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return {};
    // Window id 0 grabs the whole screen.
    return screen->grabWindow(0).toImage();
}

bool DesktopImageViewer::open(const QString& path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void QtTrayIcon::show(const QString& toolTip)
{
    // Without a notification area the icon is never created, so remove also does nothing.
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;
    if (m_icon == nullptr) {
        // Created once; later calls only change the tooltip and show it again.
        m_icon = new QSystemTrayIcon(QApplication::style()->standardIcon(QStyle::SP_DesktopIcon), this);
        connect(m_icon, &QSystemTrayIcon::activated, this, &TrayIcon::clicked);
    }
    m_icon->setToolTip(toolTip);
    m_icon->show();
}

void QtTrayIcon::remove()
{
    // Hidden rather than deleted, so the next show reuses it.
    if (m_icon != nullptr)
        m_icon->hide();
}

void TrayNotifications::notify(const QString& summary, const QString& body, const QList<Action>& actions)
{
    Q_UNUSED(actions)
    if (!QSystemTrayIcon::isSystemTrayAvailable() || !QSystemTrayIcon::supportsMessages())
        return;
    if (m_icon == nullptr) {
        m_icon = new QSystemTrayIcon(QApplication::windowIcon(), this);
        // The icon only carries the balloon: it goes once the balloon is read or dismissed.
        connect(m_icon, &QSystemTrayIcon::messageClicked, m_icon, &QSystemTrayIcon::hide);
    }
    // Shown again for every balloon, because a clicked balloon hides the icon.
    m_icon->show();
    m_icon->showMessage(summary, body);
}
