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

/// For compositors that ignore window masks (Wayland): the window is also drawn translucent, so that the
/// desktop shows where the mask takes the picture away; the mask still keeps the outside out of its input.
class TranslucentWindowShaper final : public WindowShaper
{
public:
    void shape(QWidget& window, const QImage& picture, QRgb maskColour) override;

private:
    MaskWindowShaper m_mask;
};
