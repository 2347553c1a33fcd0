#include "durationbar.h"

#include "countdown/clicklabel.h"

void DurationBar::paintEvent(QPaintEvent* event)
{
    QScrollBar::paintEvent(event);
    if (hasFocus())
        drawFocusMark(*this);
}
