#pragma once

class QColor;
class QWidget;

/// Gives a label's text the colour.
void setTextColour(QWidget& widget, const QColor& colour);
/// Places a window in the middle of its screen.
void centreOnScreen(QWidget& window);
