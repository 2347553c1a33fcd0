// The end effects that hand the machine to the system, hang up, capture the screen and run a program.
#include "countdown/main.h"
#include "ui_main.h"

#include "actions/both.h"
#include "actions/snapshot.h"
#include "app/program.h"
#include "core/textlines.h"
#include "countdown/clocklook.h"
#include "countdown/compact.h"
#include "countdown/count.h"
#include "countdown/soundrepeat.h"
#include "i18n/language.h"
#include "i18n/messagetext.h"
#include "lock/mylock.h"
#include "lock/mytask.h"
#include "platform/dialogs.h"
#include "platform/dialup.h"
#include "platform/power.h"
#include "platform/processlauncher.h"
#include "platform/screencapture.h"
#include "platform/soundplayer.h"
#include "platform/trayicon.h"
#include "settings/config.h"
#include "settings/extraoptions.h"

#include <QBuffer>
#include <QFile>

using namespace Qt::StringLiterals;

namespace {

constexpr int RunFailedLine = 233;

} // namespace

void Main::Esegui_Suono()
{
    const ExtraOptions& options = m_program.extraOptions();
    m_program.soundRepeat().play(
        m_program.programFile(m_program.count().startedWith().soundPath), options.repeatSound(), options.volume());
}

void Main::Esegui_Effetto()
{
    Timer2().setEnabled(true);
}

void Main::Esegui_RunExternal()
{
    const QString commandLine = m_program.count().startedWith().programToRun;
    if (m_program.facilities().processes->start(commandLine, WindowState::Normal))
        return;
    m_program.dialogs().warning(messageText(m_program.texts(), RunFailedLine) + u"\n"_s + commandLine);
}

void Main::Esegui_PowerOFF()
{
    if (m_program.isLocked() || m_program.count().startedWith().passwordOn)
        MyTask_Show(m_program);
    if (m_program.facilities().power->switchOff())
        return;
    // The program stays, and so does its lock: the restriction goes back on before anything else.
    if (m_program.isLocked())
        MyTask_Hide(m_program);
    m_program.dialogs().warning(messageText(m_program.texts(), 48));
    showAfterFailedSwitchOff();
}

void Main::showAfterFailedSwitchOff()
{
    if (m_program.hasBoth())
        m_program.unloadBoth();
    if (m_look.txt_FlagCompact == u"1") {
        hide();
        m_program.compact().show();
    } else {
        m_program.showMain();
    }
    if (m_program.isLocked())
        m_program.myLock().Check_AlwaysOnTop();
}

void Main::Esegui_HIBERNATE()
{
    // A system that refuses leaves the program as it is, without a message.
    static_cast<void>(m_program.facilities().power->hibernate());
}

void Main::Esegui_LockWorkstation()
{
    static_cast<void>(m_program.facilities().power->lockWorkstation());
}

void Main::Esegui_HangUP()
{
    DialUp& dialUp = *m_program.facilities().dialUp;
    const std::optional<bool> connected = dialUp.isConnected();
    if (!connected || (*connected && !dialUp.hangUp()))
        m_program.dialogs().warning(messageText(m_program.texts(), 49));
}

void Main::Esegui_HANGUP_and_POWEROFF()
{
    hide();
    if (m_program.hasConfig())
        m_program.config().hide();
    if (m_program.hasCompact())
        m_program.compact().hide();
    if (m_program.hasLanguage())
        m_program.language().hide();
    m_program.both().show();
}

void Main::Esegui_SaveScreenCapture()
{
    hide();
    // In compact mode the compact window stands for the main window.
    if (m_program.hasCompact())
        m_program.compact().hide();
    SnapShot& viewer = m_program.snapShot();
    viewer.hide();
    viewer.setPicture(QImage());
    // The main window stays hidden rather than shown out of sight: a hide is what the capture can wait for,
    // and no window is left off the screen afterwards.
    const QImage captured = m_program.facilities().screenCapture->captureScreen();
    if (captured.isNull())
        return;
    viewer.setPicture(captured);
    QByteArray bitmap;
    QBuffer buffer(&bitmap);
    buffer.open(QIODevice::WriteOnly);
    // Whole or nothing: an earlier snapshot stays as it was when the new one cannot be written.
    if (captured.save(&buffer, "BMP"))
        static_cast<void>(writeFileWhole(m_program.programFile(SnapShot::fileName()), bitmap));
}

void Main::Check_Snapshot()
{
    const bool present = QFile::exists(m_program.programFile(SnapShot::fileName()));
    ui->lbl_SnapShot->setHidden(!present);
    if (present)
        m_program.facilities().trayIcon->show(u"Corvala Snapshot"_s);
}
