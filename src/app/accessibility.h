#pragma once

#include <QString>

class QWidget;

/// What screen readers see of the program's plain Qt widgets, beyond what Qt gives them: every top-level window is a
/// frame, or a dialog where it is one; a combo box is read by its name or its label (so "When the count ends", not
/// "Play a sound"); a decorative widget is left out.
void installAccessibility();

/// Names a window by its purpose, as "Options — Corvala"; an empty purpose names it "Corvala".
void nameWindow(QWidget& window, const QString& purpose);

/// Keeps a widget that only decorates (the unlit segments behind the clock) from screen readers.
void markDecorative(QWidget& widget);
