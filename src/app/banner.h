#pragma once

#include <QColor>
#include <QPixmap>

class QPainter;
class QRect;

/// The program's colours on its own windows: the orange of the bars and the navy of the banners.
namespace BannerColours {
inline const QColor Orange(255, 167, 21);
inline const QColor Navy(0x0B, 0x1A, 0x3A);
} // namespace BannerColours

/// The ground of a window's banner: navy, lightening from left to right. Each window paints its own emblem on it.
QPixmap bannerGround(QSize size);

/// The program's name in bold orange letters of the pixel size, left-aligned and centred vertically in area.
void paintProgramName(QPainter& painter, const QRect& area, int pixelSize);
