/*
 * Gives screen and font facts from Qt, converting between pixels and twips through each axis's
 * logical DPI on the primary screen; 96 DPI and 1024 by 768 are assumed when there is no screen.
 */
#include "systeminfo.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace {

constexpr double TwipsPerInch = 1440.0;

double twipsPerPixel(double dotsPerInch)
{
    // A zero or negative DPI falls back to 15; at 96 DPI the result is 1440 / 96 = 15.
    return dotsPerInch > 0 ? TwipsPerInch / dotsPerInch : 15.0;
}

} // namespace

int SystemInfo::roundToPixels(int twips, double factor)
{
    // Rounds half away from zero: 22 twips at 15 per pixel is 1.47, which gives 1 pixel.
    return static_cast<int>(std::lround(twips / factor));
}

double QtSystemInfo::twipsPerPixelX() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return twipsPerPixel(screen ? screen->logicalDotsPerInchX() : 96.0);
}

double QtSystemInfo::twipsPerPixelY() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return twipsPerPixel(screen ? screen->logicalDotsPerInchY() : 96.0);
}

QSize QtSystemInfo::screenSizeTwips() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize pixels = screen ? screen->size() : QSize(1024, 768);
    return {static_cast<int>(std::lround(pixels.width() * twipsPerPixelX())),
        static_cast<int>(std::lround(pixels.height() * twipsPerPixelY()))};
}

QStringList QtSystemInfo::installedFonts() const
{
    return QFontDatabase::families();
}

QString QtSystemInfo::systemFolder() const
{
#ifdef Q_OS_WIN
    return qEnvironmentVariable("SystemRoot", QStringLiteral("C:\\Windows")) + QStringLiteral("\\System32");
#else
    return QStringLiteral("/usr/bin");
#endif
}
