/*
 * Registers the program's name, its build-time version and ApplicationId with the desktop.
 */
#include "applicationidentity.h"

#include <QGuiApplication>

void identifyApplication()
{
    QGuiApplication::setApplicationName(QStringLiteral("Corvala"));
    QGuiApplication::setApplicationVersion(QStringLiteral(CORVALA_VERSION));
    QGuiApplication::setDesktopFileName(ApplicationId);
}
