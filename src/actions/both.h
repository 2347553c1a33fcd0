#pragma once

#include "platform/timer.h"

#include <QWidget>

#include <memory>

class QMenu;

namespace Ui {
class Both;
}

class Program;

/// The grace window of the hang-up and switch-off effect: it hangs up, counts 30 seconds on a bar that the user
/// may cancel, then switches the computer off.
class Both final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Both)

public:
    explicit Both(Program& program);
    ~Both() override;

    Ui::Both& controls() const { return *ui; }
    Timer& Timer1() const { return *m_timer1; }
    /// The width of the bar's fill, in twips.
    double fillTwips() const { return m_fillTwips; }

    void Form_Load();
    void Form_Unload();
    void Get_Language();
    void Timer1_Timer();
    void txt_CountDown_Change();
    void Command1_Click();
    /// The window's menu: ten minutes more before the switch-off, or no switch-off at all; both off while the lock
    /// holds.
    std::unique_ptr<QMenu> menu();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void setFillTwips(double twips);
    /// The answer opens the lock, or, with no lock in place, matches the options dialog's password.
    bool passwordGiven();

    Program& m_program;
    const std::unique_ptr<Ui::Both> ui;
    const std::unique_ptr<Timer> m_timer1;
    double m_fillTwips = 0;
};
