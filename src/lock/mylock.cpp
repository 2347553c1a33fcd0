/*
 * The lock window: a small black tool window that shows the clock and cannot be closed. Clicking
 * Image2 expands it to show the Security panel with the password field. A matching password hides
 * it, clears the stored password, brings the task back, releases the count, unloads this window
 * and shows the main window. Cancel collapses it again.
 */
#include "mylock.h"
#include "ui_mylock.h"

#include "app/accessibility.h"
#include "app/dialogkeys.h"
#include "app/program.h"
#include "countdown/clocklook.h"
#include "countdown/count.h"
#include "countdown/whileshown.h"
#include "i18n/messagetext.h"
#include "lock/mytask.h"
#include "platform/dialogs.h"
#include "platform/systeminfo.h"
#include "settings/config.h"

#include <QCloseEvent>

using namespace Qt::StringLiterals;

namespace {

constexpr int CollapsedWidthTwips = 1635;
constexpr int CollapsedHeightTwips = 705;
constexpr int ExpandedWidthTwips = 5140;
constexpr int ExpandedHeightTwips = 3815;
/// The tool window's borders and caption: the outer sizes above less the client area.
constexpr int FrameWidthTwips = 60;
// The height allowance is larger than the width allowance because it also holds the caption.
constexpr int FrameHeightTwips = 330;
// Places the Security panel 120 twips left of and above the client area's corner.
constexpr int SecurityOffsetTwips = -120;
constexpr int WrongPasswordLine = 58;
/// What the window is for, as screen readers name it.
constexpr int PurposeLine = 302;

} // namespace

MyLock::MyLock(Program& program)
    // A tool window without a close box; closeEvent refuses every other way of closing it.
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_program(program)
    , ui(std::make_unique<Ui::MyLock>())
    , m_timer1(program.createTimer(500))
{
    ui->setupUi(this);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
    // Collapsing before anything is shown means the window first appears at its small size, with
    // Security hidden.
    collapse();

    connect(m_timer1.get(), &Timer::timeout, this, &MyLock::Timer1_Timer);
    connect(ui->Image2, &ClickLabel::clicked, this, &MyLock::Image2_Click);
    connect(ui->cmd_Unlock, &QPushButton::clicked, this, &MyLock::cmd_Unlock_Click);
    connect(ui->cmd_UnlockCancel, &QPushButton::clicked, this, &MyLock::cmd_UnlockCancel_Click);
    new DialogKeys(*this, {{ui->cmd_Unlock, ui->cmd_UnlockCancel}});
    new WhileShown(*this, *m_timer1, [this] { Timer1_Timer(); });
}

MyLock::~MyLock() = default;

void MyLock::Form_Load()
{
    Get_Language();
    ui->Security->move(
        m_program.system().toPixelsX(SecurityOffsetTwips), m_program.system().toPixelsY(SecurityOffsetTwips));
    Check_AlwaysOnTop();
    MyTask_Hide(m_program);
}

void MyLock::Get_Language()
{
    // A driver without these lines leaves the design captions, so the lock still opens and works.
    StringTable& language = m_program.texts();
    const std::pair<int, QAbstractButton*> buttons[] = {{44, ui->cmd_UnlockCancel}, {70, ui->cmd_Unlock}};
    for (const auto& [line, button] : buttons)
        if (language.select(line))
            button->setText(language.text());
    if (language.select(57))
        ui->lbl_Password->setText(language.text());
    nameWindow(*this, messageText(language, PurposeLine));
}

void MyLock::Check_AlwaysOnTop()
{
    // Changing a window flag hides the widget in Qt, so show() must follow it.
    setWindowFlag(Qt::WindowStaysOnTopHint, m_program.look().txt_Top == u"1");
    show();
}

void MyLock::Timer1_Timer()
{
    ui->lbl_LockTime->setText(m_program.clockText());
}

void MyLock::Image2_Click()
{
    ui->Security->show();
    // The field is cleared on each opening, so an earlier attempt is never still typed in.
    setOuterSize(ExpandedWidthTwips, ExpandedHeightTwips);
    ui->txt_Password->clear();
    ui->txt_Password->setFocus();
}

void MyLock::cmd_UnlockCancel_Click()
{
    collapse();
}

void MyLock::cmd_Unlock_Click()
{
    // After a wrong password the window stays expanded with the text kept, so the user can correct
    // it.
    if (!opensWith(ui->txt_Password->text())) {
        StringTable& language = m_program.texts();
        m_program.dialogs().warning(messageText(language, WrongPasswordLine));
        return;
    }
    // The window is hidden and collapsed before anything else, so the next lock starts small with
    // an empty field.
    hide();
    collapse();
    ui->txt_Password->clear();
    m_program.config().clearPassword();
    m_program.count().forgetPassword();
    MyTask_Show(m_program);
    m_program.count().releaseAfterUnlock();
    // The lock ends before the main window comes back; this window goes once its handler is done.
    m_program.unloadMyLock();
    m_program.showMain();
}

void MyLock::hideSecurity()
{
    ui->Security->hide();
}

void MyLock::collapse()
{
    setOuterSize(CollapsedWidthTwips, CollapsedHeightTwips);
    ui->Security->hide();
}

void MyLock::setOuterSize(int widthTwips, int heightTwips)
{
    // The collapsed window leaves a client area of 1575 by 375 twips, which at 15 twips a pixel is
    // 105 by 25 pixels.
    setFixedSize(m_program.system().toPixelsX(widthTwips - FrameWidthTwips),
        m_program.system().toPixelsY(heightTwips - FrameHeightTwips));
}

void MyLock::closeEvent(QCloseEvent* event)
{
    event->ignore();
}
