#pragma once

#include <QPainter>
#include <QWidget>

/// A white circle outline, border width 2, that lets clicks through to what lies under it.
class ShapeCircle final : public QWidget
{
    Q_OBJECT

public:
    explicit ShapeCircle(QWidget* parent = nullptr)
        : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::white, 2));
        painter.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
};
