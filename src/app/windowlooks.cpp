/*
 * Small window helpers: one colours a widget's text in the three palette roles used by labels,
 * inputs and buttons, the other centres a window.
 */
#include "windowlooks.h"

#include <QColor>
#include <QPalette>
#include <QScreen>
#include <QWidget>

void setTextColour(QWidget& widget, const QColor& colour)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget.setPalette(palette);
}

void centreOnScreen(QWidget& window)
{
    // A window that has no screen yet stays where it is.
    if (const QScreen* screen = window.screen())
        window.move(screen->geometry().center() - window.rect().center());
}
