/*
 * Shows the warning before a switch-off. A one-second timer counts a text field up from 0 and
 * widens a bar by one thirtieth of its track on each tick; when the field reads "30", the window
 * hides and Program switches off. Form_Load removes the snapshot tray icon, tries to hang up a
 * dial-up connection and starts the timer, while Form_Unload stops it. Command1, or Cancel in the
 * context menu, stops the switch-off: it asks for the password when a lock is on or the count was
 * started with one, then shows the options dialog, unloads this window and brings the tray icon
 * back.
 */
#include "both.h"
#include "ui_both.h"

#include "app/accessibility.h"
#include "app/countcommands.h"
#include "app/dialogkeys.h"
#include "app/program.h"
#include "app/windowlooks.h"
#include "countdown/count.h"
#include "countdown/countnotices.h"
#include "i18n/messagetext.h"
#include "lock/mylock.h"
#include "lock/mytask.h"
#include "platform/dialogs.h"
#include "platform/dialup.h"
#include "platform/systeminfo.h"
#include "platform/trayicon.h"
#include "settings/config.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QStyle>

using namespace Qt::StringLiterals;

namespace {

/// Names the seconds left for screen readers.
constexpr int SecondsLine = 43;
// The window's size in twips, converted to pixels in the constructor.
constexpr int WidthTwips = 5400;
constexpr int HeightTwips = 1215;
// The bar's full width, its starting width and the number of ticks it takes to fill the bar, all
// in twips except the tick count.
constexpr double TrackTwips = 3975;
constexpr double DesignFillTwips = 15;
constexpr int GraceTicks = 30;

} // namespace

Both::Both(Program& program)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
    , m_program(program)
    , ui(std::make_unique<Ui::Both>())
    , m_timer1(program.createTimer(1000))
{
    ui->setupUi(this);
    setAttribute(Qt::WA_StyledBackground);
    setFixedSize(program.system().toPixelsX(WidthTwips), program.system().toPixelsY(HeightTwips));
    ui->Image1->setPixmap(QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    setFillTwips(DesignFillTwips);
    connect(m_timer1.get(), &Timer::timeout, this, &Both::Timer1_Timer);
    connect(ui->txt_CountDown, &QLineEdit::textChanged, this, &Both::txt_CountDown_Change);
    connect(ui->Command1, &QPushButton::clicked, this, &Both::Command1_Click);
    new DialogKeys(*this, {{ui->Command1, ui->Command1}});
}

Both::~Both() = default;

void Both::Form_Load()
{
    centreOnScreen(*this);
    // The icon would announce the snapshot during a switch-off; it comes back if the user cancels.
    if (m_program.snapShotShown())
        m_program.facilities().trayIcon->remove();
    Get_Language();
    // Told inside this window, not in a box: a box would hold the switch-off back until somebody answered it.
    DialUp& dialUp = *m_program.facilities().dialUp;
    const std::optional<bool> connected = dialUp.isConnected();
    // The notice shows when the connection state is unknown or a hang-up fails; with no
    // connection, nothing is shown.
    if (!connected || (*connected && !dialUp.hangUp())) {
        ui->lbl_HangUp->setText(messageText(m_program.texts(), 49));
        ui->lbl_HangUp->show();
    }
    ui->txt_CountDown->setText(u"0"_s);
    Timer1().setEnabled(true);
}

void Both::Form_Unload()
{
    Timer1().setEnabled(false);
}

void Both::Get_Language()
{
    StringTable& language = m_program.texts();
    ui->Command1->setText(language.line(138));
    ui->lbl_Description->setText(language.line(139));
    nameWindow(*this, language.line(39));
    ui->txt_CountDown->setAccessibleName(language.line(SecondsLine));
}

void Both::Timer1_Timer()
{
    // Each tick adds 3975 / 30 = 132.5 twips; starting from 15, the 30th tick would reach 3990, so
    // the min holds the bar at 3975.
    setFillTwips(std::min(m_fillTwips + TrackTwips / GraceTicks, TrackTwips));
    ui->lbl_Description->setText(m_program.texts().line(140));
    // Setting the text emits textChanged, which runs txt_CountDown_Change, so the switch-off check
    // follows each tick.
    ui->txt_CountDown->setText(QString::number(ui->txt_CountDown->text().toInt() + 1));
}

void Both::txt_CountDown_Change()
{
    // The check is an exact text match, so it fires only on the tick that writes "30".
    if (ui->txt_CountDown->text() != u"30")
        return;
    // Hidden rather than moved out of sight, so the capture can wait until the window has really gone.
    hide();
    m_program.switchOffNow();
}

void Both::Command1_Click()
{
    // The timer stops while the password box is open, so the switch-off cannot go ahead behind it.
    Timer1().setEnabled(false);
    const bool guarded = m_program.isLocked() || m_program.count().startedWith().passwordOn;
    if (guarded && !passwordGiven()) {
        // A wrong or cancelled password starts the timer again and the count goes on from where it
        // stood.
        Timer1().setEnabled(true);
        return;
    }
    // The counter goes back to 0 before the window is left.
    ui->txt_CountDown->setText(u"0"_s);
    if (guarded)
        MyTask_Show(m_program);
    // The lock ends before the options dialog comes back.
    if (m_program.hasMyLock())
        m_program.unloadMyLock();
    // The options dialog is shown before this window is unloaded.
    m_program.showConfig();
    m_program.unloadBoth();
    if (m_program.snapShotShown())
        m_program.facilities().trayIcon->show(u"Corvala Snapshot"_s);
}

std::unique_ptr<QMenu> Both::menu()
{
    auto menu = std::make_unique<QMenu>();
    // While a lock is on, both menu entries are disabled.
    const bool open = !m_program.isLocked();
    QAction* postpone = menu->addAction(messageText(m_program.texts(), CountNotices::PostponeLine));
    postpone->setEnabled(open);
    // The result of postponing is ignored.
    connect(postpone, &QAction::triggered, this, [this] { static_cast<void>(m_program.countCommands().postpone()); });
    QAction* cancel = menu->addAction(messageText(m_program.texts(), CountNotices::CancelLine));
    cancel->setEnabled(open);
    connect(cancel, &QAction::triggered, this, &Both::Command1_Click);
    return menu;
}

void Both::contextMenuEvent(QContextMenuEvent* event)
{
    // The menu is owned by the unique_ptr and is destroyed once exec returns.
    menu()->exec(event->globalPos());
}

bool Both::passwordGiven()
{
    Config& options = m_program.config();
    const QString prompt = m_program.texts().line(57);
    options.setPasswordCaption(prompt);
    // A cancelled box gives an empty answer, which is then compared like any other.
    const QString answer
        = m_program.dialogs().inputBox(prompt, u"Password"_s, QString(), InputEcho::Password).value_or(QString());
    // A lock compares with the password it was started with, whatever the options dialog holds by now.
    if (m_program.isLocked())
        return m_program.myLock().opensWith(answer);
    // Without a lock, the answer must equal the password the count was started with.
    return answer == m_program.count().startedWith().password;
}

void Both::setFillTwips(double twips)
{
    m_fillTwips = twips;
    // The width is rounded to whole twips before conversion, and the bar's height stays as it is.
    ui->Shape2->resize(m_program.system().toPixelsX(qRound(twips)), ui->Shape2->height());
}
