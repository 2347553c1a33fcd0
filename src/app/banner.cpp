/*
 * Paints banner grounds as a left-to-right gradient from navy to a lighter blue, with the
 * program's name over them in bold orange.
 */
#include "banner.h"

#include <QLinearGradient>
#include <QPainter>

using namespace Qt::StringLiterals;

QPixmap bannerGround(QSize size)
{
    QPixmap picture(size);
    QPainter painter(&picture);
    QLinearGradient ground(0, 0, size.width(), 0);
    ground.setColorAt(0, BannerColours::Navy);
    ground.setColorAt(1, QColor(0x1E, 0x3C, 0x6E));
    painter.fillRect(picture.rect(), ground);
    return picture;
}

void paintProgramName(QPainter& painter, const QRect& area, int pixelSize)
{
    // The font is requested by family name, so Qt substitutes its nearest match where DejaVu Sans
    // is missing.
    QFont name(u"DejaVu Sans"_s);
    name.setPixelSize(pixelSize);
    name.setBold(true);
    painter.setFont(name);
    painter.setPen(BannerColours::Orange);
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, u"Corvala"_s);
}
