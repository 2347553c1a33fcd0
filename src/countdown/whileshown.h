#pragma once

#include <QObject>

#include <functional>

class QWidget;
class Timer;

/// Runs a window's periodic copy only while the window shows: the copy is made as the window shows and then at
/// each tick; the timer stops as the window hides, so a hidden window never wakes the program.
class WhileShown final : public QObject
{
    Q_OBJECT

public:
    /// Owned by the timer, which must not outlive the window.
    WhileShown(QWidget& window, Timer& timer, std::function<void()> copy);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Timer& m_timer;
    const std::function<void()> m_copy;
};
