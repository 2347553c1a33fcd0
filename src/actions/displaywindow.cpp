/*
 * Base of the full-screen display windows: a frameless tool window filled with a palette colour.
 * Subclasses call fitToScreen from their Form_Load, which covers the screen at a size taken in
 * twips from the program's system information and converted to pixels. They call setBackground
 * before showing, and showing raises the window and asks for focus.
 */
#include "displaywindow.h"

#include "app/program.h"
#include "platform/systeminfo.h"
#include "skins/skinvalues.h"

#include <QFrame>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

namespace {

constexpr int CloseCaptionLine = 15;

} // namespace

DisplayWindow::DisplayWindow(Program& program)
    // A tool window stays out of the task bar.
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint)
    , m_program(program)
{
    setAutoFillBackground(true);
    // The window stays black (0) until a subclass sets its chosen colour. Auto-fill makes the
    // palette's Window colour paint the whole window.
    setBackground(0);
}

DisplayWindow::~DisplayWindow() = default;

void DisplayWindow::fitToScreen(QFrame& strip, QPushButton& close)
{
    close.setText(m_program.texts().line(CloseCaptionLine));
    const QPoint origin
        = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry().topLeft() : QPoint();
    setGeometry(QRect(origin, screenSize()));
    strip.resize(width(), strip.height());
}

void DisplayWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Window managers give a tool window no focus: Enter and Escape close the display, not a window under it.
    raise();
    activateWindow();
}

void DisplayWindow::setBackground(quint32 bgr)
{
    QPalette painted = palette();
    painted.setColor(QPalette::Window, colourFromBgr(bgr));
    setPalette(painted);
}

QSize DisplayWindow::screenSize() const
{
    const QSize twips = m_program.system().screenSizeTwips();
    return {pixelsX(twips.width()), pixelsY(twips.height())};
}

int DisplayWindow::pixelsX(int twips) const
{
    return m_program.system().toPixelsX(twips);
}

int DisplayWindow::pixelsY(int twips) const
{
    return m_program.system().toPixelsY(twips);
}
