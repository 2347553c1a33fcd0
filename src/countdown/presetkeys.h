#pragma once

#include <QObject>

class Program;
class QWidget;

/// Keys 1 to 9 on the clock window start the first nine presets.
class PresetKeys final : public QObject
{
    Q_OBJECT

public:
    /// Goes on the window after its other keys, so that it sees the keys first.
    PresetKeys(QWidget& window, Program& program);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_window;
    Program& m_program;
};
