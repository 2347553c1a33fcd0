/*
 * Runs a window's painted commands from keys. An event filter on the window catches key presses
 * that no control used and clicks the bound ClickLabel.
 */
#include "commandkeys.h"

#include "countdown/clicklabel.h"

#include <QKeyEvent>
#include <QWidget>

CommandKeys::CommandKeys(QWidget& window, std::vector<Binding> bindings)
    : QObject(&window)
    , m_window(window)
    , m_bindings(std::move(bindings))
{
    window.installEventFilter(this);
}

bool CommandKeys::eventFilter(QObject* watched, QEvent* event)
{
    // Keys the focused control leaves unused travel up to the window, where they come through here.
    if (watched != &m_window || event->type() != QEvent::KeyPress)
        return false;
    const auto& key = *static_cast<QKeyEvent*>(event);
    // Shift and keypad are let through, so Ctrl or Alt combinations pass on unused.
    if ((key.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) != Qt::NoModifier)
        return false;
    for (const auto& [bound, command] : m_bindings) {
        if (key.key() != bound)
            continue;
        // A null command or an auto-repeat still returns true: the key is swallowed without
        // running twice.
        if (command && !key.isAutoRepeat())
            command->click();
        return true;
    }
    return false;
}
