/*
 * Turns S and Escape on the clock window into the count commands' snooze and dismiss, only after
 * the count has ended. The constructor installs it as the window's event filter, and the window is
 * its parent.
 */
#include "countdown/endkeys.h"

#include "app/countcommands.h"
#include "app/program.h"
#include "countdown/count.h"

#include <QKeyEvent>
#include <QWidget>

EndKeys::EndKeys(QWidget& window, Program& program)
    : QObject(&window)
    , m_window(window)
    , m_program(program)
{
    window.installEventFilter(this);
}

bool EndKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &m_window || event->type() != QEvent::KeyPress || !m_program.count().hasEnded())
        return false;
    const auto& key = *static_cast<QKeyEvent*>(event);
    // Only Shift and the keypad flag may accompany the key, so Shift+S snoozes but Ctrl+S passes
    // on. Auto-repeats pass on, so a held key acts once.
    if ((key.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) != Qt::NoModifier || key.isAutoRepeat())
        return false;
    CountCommands& commands = m_program.countCommands();
    // A refusal (the lock) leaves everything as it is; the key has no other use then.
    if (key.key() == Qt::Key_S) {
        static_cast<void>(commands.snooze());
        return true;
    }
    if (key.key() == Qt::Key_Escape) {
        static_cast<void>(commands.dismiss());
        return true;
    }
    return false;
}
