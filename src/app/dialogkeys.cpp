/*
 * Gives a window the Enter and Escape keys of a dialog box. The constructor marks each default
 * button, keeps every button pair behind QPointer, and filters the window's own events. For an
 * unmodified first key press, showing() picks the first pair whose buttons are visible.
 * eventFilter then presses the focused push button or that pair's default button for Enter, or its
 * cancel button for Escape. Any key it leaves passes on.
 */
#include "dialogkeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace {

bool shows(const QWidget* button, const QWidget& window)
{
    // A missing button counts as showing, so a pair with only one button can still take the keys.
    return !button || button->isVisibleTo(&window);
}

void press(QAbstractButton* button)
{
    if (button && button->isEnabled())
        button->click();
}

} // namespace

DialogKeys::DialogKeys(QWidget& window, const std::vector<Buttons>& buttons)
    : QObject(&window)
    , m_window(window)
{
    for (const Buttons& pair : buttons) {
        if (pair.defaultButton)
            pair.defaultButton->setDefault(true);
        m_buttons.push_back({pair.defaultButton, pair.cancelButton});
    }
    window.installEventFilter(this);
}

const DialogKeys::Guarded* DialogKeys::showing() const
{
    for (const Guarded& pair : m_buttons)
        if (shows(pair.defaultButton, m_window) && shows(pair.cancelButton, m_window))
            return &pair;
    return nullptr;
}

bool DialogKeys::eventFilter(QObject* watched, QEvent* event)
{
    // Keys the focused control leaves unused travel up to the window, where they come through here.
    if (watched != &m_window || event->type() != QEvent::KeyPress)
        return false;
    const auto& key = *static_cast<QKeyEvent*>(event);
    // The keypad modifier is masked out so that keypad Enter counts as unmodified. A held key
    // presses a button only on its first press.
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || key.isAutoRepeat())
        return false;
    const Guarded* pair = showing();
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
            focused && m_window.isAncestorOf(focused)) {
            press(focused);
            return true;
        }
        // With no visible pair, or no default button, Enter passes on to the window unhandled.
        if (!pair || !pair->defaultButton)
            return false;
        press(pair->defaultButton);
        return true;
    case Qt::Key_Escape:
        if (!pair || !pair->cancelButton)
            return false;
        press(pair->cancelButton);
        return true;
    default:
        return false;
    }
}
