#pragma once

#include <QImage>

/// Captures the whole screen.
class ScreenCapture
{
public:
    virtual ~ScreenCapture() = default;
    /// A null image when the screen cannot be captured.
    virtual QImage captureScreen() = 0;
};
