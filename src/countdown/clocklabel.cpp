#include "clocklabel.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

void ClockLabel::paintEvent(QPaintEvent* /*event*/)
{
    if (m_picture.isNull() || m_pictureText != text() || m_pictureAlignment != alignment())
        render();
    QPainter(this).drawPixmap(0, 0, m_picture);
}

void ClockLabel::render()
{
    m_pictureText = text();
    m_pictureAlignment = alignment();
    const qreal ratio = devicePixelRatioF();
    m_picture = QPixmap(size() * ratio);
    m_picture.setDevicePixelRatio(ratio);
    m_picture.fill(Qt::transparent);
    QPainter painter(&m_picture);
    // The widget's own resolution, so that the points come out as the same pixels as on screen.
    painter.setFont(QFont(font(), this));
    // What a plain-text label without frame, margin or indent draws.
    style()->drawItemText(&painter, contentsRect(), QStyle::visualAlignment(layoutDirection(), m_pictureAlignment),
        palette(), isEnabled(), m_pictureText, foregroundRole());
}

void ClockLabel::changeEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::PaletteChange:
    case QEvent::EnabledChange:
    case QEvent::StyleChange:
    case QEvent::LayoutDirectionChange:
        m_picture = QPixmap();
        break;
    default:
        break;
    }
    QLabel::changeEvent(event);
}

void ClockLabel::resizeEvent(QResizeEvent* event)
{
    m_picture = QPixmap();
    QLabel::resizeEvent(event);
}
