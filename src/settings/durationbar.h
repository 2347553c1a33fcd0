#pragma once

#include <QScrollBar>

/// A duration's scroll bar. It shows a focus mark while it has the keyboard focus (styles draw none on scroll bars,
/// and Tab reaches these), and its keys move it as a value is moved: Right and Up raise it, Left and Down lower it,
/// Page Up and Page Down by ten, Home and End to its bounds. A scroll bar's own keys run the other way round on a
/// horizontal bar. Screen readers see a slider named by its label, with its value.
class DurationBar final : public QScrollBar
{
    Q_OBJECT

public:
    explicit DurationBar(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
