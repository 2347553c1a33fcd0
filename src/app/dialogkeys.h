#pragma once

#include <QObject>
#include <QPointer>

#include <vector>

class QAbstractButton;
class QPushButton;
class QWidget;

/// Enter and Escape as a dialog box has them, for windows that are not dialog boxes: Enter presses the push
/// button with the focus, or else the default button; Escape presses the cancel button.
class DialogKeys final : public QObject
{
    Q_OBJECT

public:
    /// A window's default and cancel buttons; either may be missing.
    struct Buttons
    {
        QPushButton* defaultButton;
        QAbstractButton* cancelButton;
    };

    /// buttons: the pairs in the order they are tried; the first whose buttons all show takes the keys, so
    /// that a panel shown over the window can bring its own.
    DialogKeys(QWidget& window, const std::vector<Buttons>& buttons);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Guarded
    {
        QPointer<QPushButton> defaultButton;
        QPointer<QAbstractButton> cancelButton;
    };

    const Guarded* showing() const;

    QWidget& m_window;
    std::vector<Guarded> m_buttons;
};
