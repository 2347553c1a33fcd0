#include "app/applicationidentity.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

TEST(ApplicationIdentity, TheWindowsBelongToTheInstalledDesktopEntry)
{
    identifyApplication();
    // Wayland gives the windows the desktop file name as their app id.
    QFile entry(QDir(QStringLiteral(CORVALA_PACKAGING_DIR))
                    .filePath(QGuiApplication::desktopFileName() + QStringLiteral(".desktop")));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly)) << entry.fileName().toStdString();
    const QList<QByteArray> lines = entry.readAll().split('\n');
    // X11 docks match the class of WM_CLASS, the application name, with the entry's StartupWMClass.
    EXPECT_TRUE(lines.contains("StartupWMClass=" + QGuiApplication::applicationName().toUtf8()));
}

} // namespace
