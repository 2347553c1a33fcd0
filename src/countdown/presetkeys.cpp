/*
 * Turns an unmodified press of a digit from 1 to 9 on the window into a start of the preset at
 * that position, by filtering the window's key events. The filter is parented to the window, so it
 * goes with it. A start that fails for any reason other than a denial shows its reason as a
 * warning.
 */
#include "countdown/presetkeys.h"

#include "app/countcommands.h"
#include "app/program.h"
#include "platform/dialogs.h"
#include "settings/presets.h"

#include <QKeyEvent>
#include <QWidget>

PresetKeys::PresetKeys(QWidget& window, Program& program)
    : QObject(&window)
    , m_window(window)
    , m_program(program)
{
    window.installEventFilter(this);
}

bool PresetKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &m_window || event->type() != QEvent::KeyPress)
        return false;
    const auto& key = *static_cast<QKeyEvent*>(event);
    // Only the keypad flag is masked out, so keypad digits count, but a digit with Shift, Ctrl or
    // Alt goes on to the window.
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || key.key() < Qt::Key_1 || key.key() > Qt::Key_9)
        return false;
    const Presets& presets = m_program.presets();
    const qsizetype position = key.key() - Qt::Key_1;
    // A held key starts its preset once; a digit without a preset does nothing.
    if (!key.isAutoRepeat() && position < presets.all().size()) {
        const CountCommands::Answer answer
            = m_program.countCommands().startPreset(presets.nameOf(presets.all()[position]));
        if (!answer.done() && answer.outcome != CountCommands::Answer::Outcome::Denied)
            m_program.dialogs().warning(answer.reason);
    }
    // A digit key is consumed even when it is a repeat or has no preset, so the window's own
    // handlers never see it.
    return true;
}
