#pragma once

#include "platform/timer.h"

#include <QWidget>

#include <memory>

namespace Ui {
class MyLock;
}

class Program;

/// The small window that stands in for the program while a count runs under a password. It shows the running time
/// and gives the program back only for the exact password; while it is loaded the system restriction is on.
class MyLock final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MyLock)

public:
    explicit MyLock(Program& program);
    ~MyLock() override;

    Ui::MyLock& controls() const { return *ui; }
    /// Copies the main clock into the window.
    Timer& Timer1() const { return *m_timer1; }

    void Form_Load();
    void Form_Unload() { }
    /// The password that opens this lock, kept in memory only, whatever the options dialog holds later.
    void keepPassword(const QString& password) { m_password = password; }
    bool opensWith(const QString& typed) const { return typed == m_password; }
    void Get_Language();
    /// Folds the password entry away, leaving the window's size as it is.
    void hideSecurity();
    void Check_AlwaysOnTop();

    void Timer1_Timer();
    void Image2_Click();
    void cmd_Unlock_Click();
    void cmd_UnlockCancel_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void setOuterSize(int widthTwips, int heightTwips);
    void collapse();

    Program& m_program;
    const std::unique_ptr<Ui::MyLock> ui;
    const std::unique_ptr<Timer> m_timer1;
    QString m_password;
};
