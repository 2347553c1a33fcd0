#include "lockgate.h"

#include <QEvent>
#include <QWidget>

namespace {

bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

/// The widget an event is meant for: the receiver itself, or the widget that owns it (a shortcut, an action).
const QWidget* owningWidget(const QObject* receiver)
{
    for (const QObject* object = receiver; object; object = object->parent())
        if (object->isWidgetType())
            return static_cast<const QWidget*>(object);
    return nullptr;
}

} // namespace

LockGate::LockGate(std::function<bool(const QWidget& window)> shielded)
    : m_shielded(std::move(shielded))
{ }

bool LockGate::eventFilter(QObject* watched, QEvent* event)
{
    if (!isUserInput(event->type()))
        return false;
    const QWidget* widget = owningWidget(watched);
    if (!widget || !m_shielded(*widget->window()))
        return false;
    // A close event left accepted would still close the window.
    event->ignore();
    return true;
}
