#pragma once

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

struct ClockLook;
struct MainSkin;
struct SettingsRecord;
class MyLock;
class Program;

/// The skinned clock window: it shows the count and follows its signals. It holds what the other windows share of
/// its look: the skin table, the mode flags and the skin's pictures.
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

    /// The blink of the clock.
    Timer& Timer2() const { return *m_timer2; }
    /// Stops the blink of an ended count's clock and shows the clock.
    void stopBlinking();

    /// Starts the last count again: a command's as it was started, one started with OK with what the options hold.
    void restartCount();
    /// The count's time fields, as the window holds them.
    const QString& txt_Ore() const;
    const QString& txt_Minuti() const;
    const QString& txt_Secondi() const;

    QString txt_InitDir;

    /// The time the clock shows.
    QString clockText() const;
    /// Shows the clock for a count just started, in the compact window when that is the view in use.
    void showCountWindows();
    /// Hides this window and puts the lock window in its place (loading it applies the restriction).
    MyLock& lockWith(const QString& password);
    bool snapShotShown() const;
    void hideSnapShot();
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

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    /// Pauses or resumes the count; the windows follow with their look.
    void setCountRunning(bool running);
    /// The effect's name as the options list shows it; empty for none.
    QString effectName(std::optional<EndEffect> effect);
    /// Shows the effect in force below the clock.
    void showEffect(const QString& name);
    /// Shows or hides the command that starts the last count again.
    void setRestartShown(bool shown);
    /// The running or paused look: the pause command's caption, the face and the clock shadow.
    void showRunning(bool running);
    /// The pause command's caption for a running or a paused count.
    void setPlayPauseCaption(bool running);
    void setPlayPauseShown(bool shown);
    /// A count has started: its pause command shows and works.
    void showCountStarted();
    void connectCommands();
    void followCount();
    void countStarted();
    void countEnded();
    /// The count was dropped: the clock as before any count.
    void countCancelled();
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
    ClockLook& m_look;
    const std::unique_ptr<Ui::Main> ui;
    const std::unique_ptr<Timer> m_timer2;
    CountNotices m_notices;
    const SkinPicture* m_picture = nullptr;
    QString m_skinName;
    QString m_skinFolder;
    bool m_outlineDue = false;
};
