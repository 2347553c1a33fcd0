#pragma once

#include "platform/screencapture.h"

/// The primary screen as it is displayed, taken once the X server reports every hidden top-level window of the
/// program off the screen: the window and any frame its window manager put around it unmapped. A window manager
/// that never answers delays the capture by two seconds at most.
class X11ScreenCapture final : public ScreenCapture
{
public:
    QImage captureScreen() override;
};
