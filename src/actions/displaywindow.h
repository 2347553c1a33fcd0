#pragma once

#include <QSize>
#include <QWidget>

class Program;
class QFrame;
class QPushButton;

/// A borderless window over the whole screen, with an orange strip and a close button along its top edge.
class DisplayWindow : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DisplayWindow)

public:
    void Form_Unload() { }

protected:
    explicit DisplayWindow(Program& program);
    ~DisplayWindow() override;

    /// Covers the screen, stretches the strip across it and takes the close caption from the language driver.
    void fitToScreen(QFrame& strip, QPushButton& close);
    /// The window's background, a 0x00BBGGRR colour.
    void setBackground(quint32 bgr);
    /// The screen's size in pixels.
    QSize screenSize() const;
    /// Twips to pixels on each axis.
    int pixelsX(int twips) const;
    int pixelsY(int twips) const;

    void showEvent(QShowEvent* event) override;

    Program& m_program;
};
