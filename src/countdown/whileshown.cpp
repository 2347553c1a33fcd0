#include "whileshown.h"

#include "platform/timer.h"

#include <QEvent>
#include <QWidget>

WhileShown::WhileShown(QWidget& window, Timer& timer, std::function<void()> copy)
    // Gone with the timer, which the window's members take down before the window itself hides and goes.
    : QObject(&timer)
    , m_timer(timer)
    , m_copy(std::move(copy))
{
    window.installEventFilter(this);
    m_timer.setEnabled(window.isVisible());
}

bool WhileShown::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show) {
        m_copy();
        m_timer.setEnabled(true);
    } else if (event->type() == QEvent::Hide) {
        m_timer.setEnabled(false);
    }
    return QObject::eventFilter(watched, event);
}
