#include "windowshaper.h"

#include <QBitmap>

void MaskWindowShaper::shape(QWidget& window, const QImage& picture, QRgb maskColour)
{
    if (picture.isNull())
        return;
    // Qt::MaskInColor leaves the mask-coloured pixels outside the window.
    const QImage opaque = picture.convertToFormat(QImage::Format_RGB32);
    window.setMask(QBitmap::fromImage(opaque.createMaskFromColor(maskColour, Qt::MaskInColor)));
}

void TranslucentWindowShaper::shape(QWidget& window, const QImage& picture, QRgb maskColour)
{
    if (picture.isNull())
        return;
    // A filled background would cover the translucency with the window's colour.
    window.setAttribute(Qt::WA_TranslucentBackground);
    window.setAutoFillBackground(false);
    m_mask.shape(window, picture, maskColour);
}
