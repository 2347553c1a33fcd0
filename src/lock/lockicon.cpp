/*
 * Paints a padlock as large as fits in a square centred in the widget with a 1-pixel margin. Every
 * size is a fraction of that square's side, so the drawing scales with the widget.
 */
#include "lockicon.h"

#include <QPainter>
#include <QPainterPath>

void LockIcon::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = QRectF(rect()).adjusted(1, 1, -1, -1);
    const qreal side = qMin(area.width(), area.height());
    // The square takes the shorter side, so a wide widget gets space left and right of the lock
    // rather than a stretched one.
    const QRectF box(area.center() - QPointF(side / 2, side / 2), QSizeF(side, side));

    const QRectF body(box.left() + side * 0.12, box.top() + side * 0.45, side * 0.76, side * 0.55);
    const QRectF shackle(box.left() + side * 0.25, box.top(), side * 0.5, side * 0.7);
    painter.setPen(QPen(QColor(0x60, 0x60, 0x60), side * 0.12, Qt::SolidLine, Qt::FlatCap));
    painter.setBrush(Qt::NoBrush);
    QPainterPath arc;
    arc.moveTo(shackle.left(), body.top());
    arc.lineTo(shackle.left(), shackle.top() + shackle.width() / 2);
    // The arc starts at 180 degrees, the left side, and sweeps -180 degrees, clockwise over the
    // top, to the right side. It joins the two straight legs that run down to the body.
    arc.arcTo(QRectF(shackle.topLeft(), QSizeF(shackle.width(), shackle.width())), 180, -180);
    arc.lineTo(shackle.right(), body.top());
    painter.drawPath(arc);

    painter.setPen(QPen(QColor(0x80, 0x50, 0x00), side * 0.04));
    painter.setBrush(QColor(0xFF, 0xC8, 0x20));
    painter.drawRoundedRect(body, side * 0.08, side * 0.08);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x40, 0x30, 0x00));
    const QPointF keyhole(body.center().x(), body.top() + body.height() * 0.42);
    painter.drawEllipse(keyhole, side * 0.07, side * 0.07);
    // The slot hangs from the keyhole circle's centre, so the circle covers the slot's top.
    painter.drawRect(QRectF(keyhole.x() - side * 0.03, keyhole.y(), side * 0.06, body.height() * 0.35));
}
