#pragma once

#include <QImage>
#include <QWidget>

/// Cuts a window to the pixels of a picture that differ from a mask colour.
class WindowShaper
{
public:
    virtual ~WindowShaper() = default;
    virtual void shape(QWidget& window, const QImage& picture, QRgb maskColour) = 0;
};

class MaskWindowShaper final : public WindowShaper
{
public:
    void shape(QWidget& window, const QImage& picture, QRgb maskColour) override;
};
