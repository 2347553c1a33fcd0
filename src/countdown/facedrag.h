#pragma once

#include <QObject>

#include <functional>

class QWidget;
class QWindow;

/// Lets the user move a frameless window by pressing on its face where no command is: the platform's own
/// move takes over (which also works where a program may not place its windows, as under Wayland).
class FaceDrag final : public QObject
{
    Q_OBJECT

public:
    /// Starts the platform's move of a window; false where the platform has none.
    using SystemMove = std::function<bool(QWindow&)>;

    explicit FaceDrag(QWidget& window, SystemMove systemMove = &FaceDrag::startSystemMove);

    static bool startSystemMove(QWindow& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_window;
    const SystemMove m_systemMove;
};
