#include "facedrag.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

FaceDrag::FaceDrag(QWidget& window, SystemMove systemMove)
    : QObject(&window)
    , m_window(window)
    , m_systemMove(std::move(systemMove))
{
    window.installEventFilter(this);
}

bool FaceDrag::startSystemMove(QWindow& window)
{
    return window.startSystemMove();
}

bool FaceDrag::eventFilter(QObject* watched, QEvent* event)
{
    // Commands take their own presses; what reaches the window was pressed on its face or on a picture on it.
    if (watched != &m_window || event->type() != QEvent::MouseButtonPress)
        return false;
    if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
        return false;
    QWindow* window = m_window.windowHandle();
    return window && m_systemMove(*window);
}
