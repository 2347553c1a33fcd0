#pragma once

#include <QObject>

class Program;
class QWidget;

/// The keys of an ended count on a clock window: S for five minutes more, Escape to end the end's display. While no
/// count has ended they go on to the window's other keys.
class EndKeys final : public QObject
{
    Q_OBJECT

public:
    /// Goes on the window after its other keys, so that it sees the keys first.
    EndKeys(QWidget& window, Program& program);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_window;
    Program& m_program;
};
