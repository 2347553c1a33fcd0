#pragma once

#include "platform/timer.h"

#include <QPixmap>
#include <QWidget>

#include <memory>

namespace Ui {
class Compact;
}

class Program;

/// The small tool window that stands in for the main window; while it shows, it copies the main clock twice a second.
class Compact final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Compact)

public:
    explicit Compact(Program& program);
    ~Compact() override;

    Ui::Compact& controls() const { return *ui; }
    Timer& Timer1() const { return *m_timer1; }

    /// Shows or hides the clock (the blink at a count's end).
    void setClockShown(bool shown);
    void setRestartShown(bool shown);
    /// The pause command's caption and state for a running or a paused count.
    void showRunning(bool running);
    /// A count has started: the clock shows and the pause command works and has the focus.
    void showCountStarted();
    /// The count has ended: the pause command rests and the restart command shows.
    void showEnded();
    /// No count, as before the first: the pause command rests and there is nothing to restart.
    void showIdle();

    void Form_Load();
    void Form_Unload();
    void Get_Language();
    void Check_AlwaysOnTop();

    void Timer1_Timer();
    void lbl_Play_Pause_Click();
    void lbl_Restart_Click();
    void lbl_Switch_Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void applySkin();

    Program& m_program;
    const std::unique_ptr<Ui::Compact> ui;
    const std::unique_ptr<Timer> m_timer1;
    QPixmap m_picture;
};
