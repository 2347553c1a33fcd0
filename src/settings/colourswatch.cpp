/*
 * A boxed frame that paints its whole background in the 0x00BBGGRR colour it holds; each
 * setFillColour stores the value and converts it into the palette.
 */
#include "colourswatch.h"

#include "skins/skinvalues.h"

ColourSwatch::ColourSwatch(QWidget* parent)
    : QFrame(parent)
{
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    setFillColour(m_fillColour);
}

void ColourSwatch::setFillColour(quint32 bgr)
{
    m_fillColour = bgr;
    QPalette filled = palette();
    filled.setColor(QPalette::Window, colourFromBgr(bgr));
    setPalette(filled);
}
