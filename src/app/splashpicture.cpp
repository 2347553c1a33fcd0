#include "splashpicture.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

using namespace Qt::StringLiterals;

QPixmap splashPicture(QSize size)
{
    QPixmap picture(size);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF face(QPointF(0, 0), size);

    QLinearGradient ground(face.topLeft(), face.bottomRight());
    ground.setColorAt(0, QColor(0x0B, 0x1A, 0x3A));
    ground.setColorAt(1, QColor(0x02, 0x06, 0x12));
    // In bands: Qt hands a gradient fill of more rows than this to worker threads, and starting them costs the
    // start-up more than the fill itself.
    constexpr int BandRows = 64;
    for (int top = 0; top < size.height(); top += BandRows)
        painter.fillRect(QRectF(0, top, size.width(), std::min(BandRows, size.height() - top)), ground);

    // The clock, dim behind the name, as the main window shows it when nothing runs.
    QFont clock(u"Digital Readout"_s);
    clock.setPixelSize(size.height() / 4);
    painter.setFont(clock);
    painter.setPen(QColor(0x1E, 0x3C, 0x6E));
    painter.drawText(face.adjusted(0, size.height() * 0.33, 0, 0), Qt::AlignHCenter | Qt::AlignTop, u"00:00:00"_s);

    QFont name(u"DejaVu Sans"_s);
    name.setPixelSize(size.height() / 5);
    name.setBold(true);
    name.setLetterSpacing(QFont::PercentageSpacing, 110);
    painter.setFont(name);
    painter.setPen(QColor(0xFF, 0xA7, 0x15));
    painter.drawText(face.adjusted(0, size.height() * 0.36, 0, 0), Qt::AlignHCenter | Qt::AlignTop, u"Corvala"_s);

    painter.setPen(QPen(QColor(0xFF, 0xA7, 0x15), 2));
    const qreal band = size.height() * 0.66;
    painter.drawLine(QPointF(size.width() * 0.1, band), QPointF(size.width() * 0.9, band));
    return picture;
}
