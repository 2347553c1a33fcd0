#pragma once

#include "core/stringtable.h"
#include "countdown/countdownfields.h"
#include "countdown/countnotices.h"
#include "platform/timer.h"
#include "settings/endeffect.h"
#include "skins/skinpicture.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <memory>
#include <optional>

namespace Ui {
class Main;
}

struct MainSkin;
struct SettingsRecord;
class MyLock;
class Program;

/// The skinned clock window. It owns the state every other window shares: the skin table, the countdown fields and
/// the run flag (Timer1), the mode flags and the skin's pictures.
class Main final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Main)

public:
    explicit Main(Program& program);
    ~Main() override;

    Ui::Main& controls() const { return *ui; }

    void Form_Load();
    void Set_SkinPath();
    void Set_Language();
    void Get_Language();
    /// Sets the options dialog's permanent-connection box from the marker file ADSL.CFG.
    void Get_ADSLFlag();
    void Skin_Get();
    void Skin_Load();
    /// Cuts the window to the stopped picture's outline when a skin has come since the last cut. Decoding the
    /// picture is most of a skin's load, so a window not shown yet is cut just before it first shows.
    void Make_Form_Transparent();

    void Timer1_Timer();
    void Timer2_Timer();
    void Select_Action();
    void Esegui_Suono();
    void Esegui_Effetto();
    void Esegui_PowerOFF();
    void Esegui_HIBERNATE();
    void Esegui_LockWorkstation();
    void Esegui_HangUP();
    void Esegui_HANGUP_and_POWEROFF();
    void Esegui_SaveScreenCapture();
    void Check_Snapshot();
    void Esegui_Display_Image();
    void Esegui_Display_Text();

    void lbl_Play_Pause_Click();
    void lbl_Restart_Click();
    void lbl_Effect_Click();
    void Combo_Effects_Click();
    void lbl_FontPiu_Click();
    void lbl_FontMeno_Click();
    void lbl_SnapShot_Click();
    void lbl_About_Click();
    void lbl_AlwaysTop_Click();
    void lbl_Minimize_Click();
    void lbl_Opzioni_Click();
    void lbl_Chiudi_Click();

    /// The countdown tick; enabled means the count runs.
    Timer& Timer1() const { return *m_timer1; }
    /// The blink of the clock.
    Timer& Timer2() const { return *m_timer2; }

    CountdownFields& fields() { return m_fields; }
    /// The seconds the clock shows while a count runs down or is paused; the tick after shows one less. Before the
    /// first tick of a count, the seconds that tick will show.
    long long remaining() const { return m_fields.remainingSeconds() + (m_clockShowsCount ? 1 : 0); }
    /// A new count is set in the fields: no wait goes on, and the clock shows the count from its first tick.
    void countStarting();
    /// Shows seconds on the clock and the caption at once; the next tick goes on from there.
    void setRemaining(long long seconds);
    /// Ties the count to a wait for another program: with countUp the clock shows the time waited, going up.
    void startWaiting(const QString& waitingFor, bool countUp);
    /// Drops the wait, if any; the count goes on as a plain one.
    void stopWaiting();
    bool isWaiting() const { return !m_waitingFor.isEmpty(); }
    bool countsUp() const { return m_countsUp; }
    /// A count runs or is paused: it has started and not ended.
    bool countInProgress() const;
    /// The seconds a wait that counts up shows; the tick after shows one more.
    long long waited() const { return m_fields.remainingSeconds() - (m_clockShowsCount ? 1 : 0); }
    /// Ends the count now, as its last tick would.
    void endCount();
    /// Pauses or resumes the count, with the look that goes with it.
    void setCountRunning(bool running);
    /// Starts the last count again: a command's as it was started, one started with OK with what the options hold.
    void restartCount();
    /// The lock has opened: a count in progress runs on, but one with no time left does not tick into its end again.
    void resumeAfterUnlock();
    const QString& txt_Ore() const { return m_fields.ore(); }
    const QString& txt_Minuti() const { return m_fields.minuti(); }
    const QString& txt_Secondi() const { return m_fields.secondi(); }

    QString txt_FlagCompact = QStringLiteral("0");
    QString txt_Top = QStringLiteral("0");
    QString txt_InitDir;
    StringTable lst_Skin;
    SkinPicture pic_ON;
    SkinPicture pic_OFF;
    SkinPicture pic_Compact;

    /// The time the clock shows.
    QString clockText() const;
    /// Starts a count with the values (the duration fields, the end effect and its options) and shows it, in the
    /// compact window when that is the view in use. False when the values hold no duration, which only shows the clock.
    bool startCount(const SettingsRecord& values);
    /// Hides this window and puts the lock window in its place (loading it applies the restriction).
    MyLock& lockWith(const QString& password);
    /// The effect's name as the options list shows it; empty for none.
    QString effectName(std::optional<EndEffect> effect);
    /// Shows the effect in force below the clock.
    void showEffect(const QString& name);
    /// Shows or hides the command that starts the last count again.
    void setRestartShown(bool shown);
    bool snapShotShown() const;
    void hideSnapShot();
    /// The running or paused look: the pause command's caption, the face and the clock shadow.
    void showRunning(bool running);
    /// The pause command's caption for a running or a paused count.
    void setPlayPauseCaption(bool running);
    void setPlayPauseShown(bool shown);
    /// A count has started: its pause command shows and works.
    void showCountStarted();
    /// Sets the clock in the font chosen in the options (none keeps it).
    void setClockFont(const QString& family);
    /// Applies the options' clock font with the skin's shadow for it, and the face of the count's state.
    void applyClockFont(const QString& family);

    /// The window's face: the skin picture it shows, one of pic_OFF and pic_ON.
    void setPicture(const SkinPicture& picture);
    const QPixmap& picture() const;

    void setVisible(bool visible) override;

    /// Shows or hides the clock shadow from a skin shadow line: "NO" (or a line that is no colour) hides it.
    void showShadowFromSkin(int skinLine);
    /// The colour of a skin shadow line, or nothing for "NO" and text that is no colour.
    std::optional<QColor> skinShadowColour(int skinLine);

signals:
    /// The snapshot command or its hidden pointer trigger asks for the saved capture.
    void snapShotRequested();
    /// A count has ended; its end effect starts next.
    void countEnded();
    /// The wait for another program is over or was dropped.
    void waitEnded();

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void connectCommands();
    void loadSkin(const QString& name);
    void applySkin(const MainSkin& skin);
    /// Warns and falls back to the default skin, or ends when the default skin itself cannot be used.
    void refuseSkin();
    void endWithUnreadableSkin();
    void changeClockPoints(qreal step);
    /// Shows a clock text on the clock and in the caption.
    void showClock(const QString& clock);
    void Esegui_RunExternal();
    /// Brings the program back into view after the system refused to switch off.
    void showAfterFailedSwitchOff();

    Program& m_program;
    const std::unique_ptr<Ui::Main> ui;
    const std::unique_ptr<Timer> m_timer1;
    const std::unique_ptr<Timer> m_timer2;
    CountdownFields m_fields;
    CountNotices m_notices;
    const SkinPicture* m_picture = nullptr;
    QString m_skinName;
    QString m_skinFolder;
    bool m_outlineDue = false;
    /// What the count waits for, as the caption names it; empty for a plain count.
    QString m_waitingFor;
    bool m_countsUp = false;
    /// The clock shows the running count, one second ahead of the fields.
    bool m_clockShowsCount = false;
};
