#pragma once

#include "settings/endeffect.h"
#include "settings/settingsfile.h"

#include <QColor>
#include <QWidget>

#include <memory>
#include <optional>

namespace Ui {
class Config;
}

class ColourSwatch;
class Program;
class QComboBox;
class QLineEdit;
class QScrollBar;

/// The options dialog. It loads its controls from the program's settings when it is loaded and gives them back on OK,
/// Apply and Save; nothing else touches its controls.
class Config final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Config)

public:
    explicit Config(Program& program);
    ~Config() override;

    Ui::Config& controls() const { return *ui; }
    /// The values as the controls hold them, given back or not.
    SettingsRecord options() const;
    std::optional<EndEffect> effect() const;
    /// The effect's name as the list shows it; empty for none.
    QString effectName() const;
    /// The duration as the clock shows it, "hh:mm:ss".
    QString durationClock() const;
    /// Chooses an end effect in the list, as a click on it does.
    void setEffect(std::optional<EndEffect> effect);
    /// Moves the duration bars to a number of seconds, as dragging them does.
    void setDuration(long long seconds);
    void setSoundPath(const QString& path);
    void setProgramToRun(const QString& path);
    void setImagePath(const QString& path);
    void setConnection(bool permanent);
    /// Enables the command that applies the options to the clock.
    void setApplyEnabled(bool enabled);
    /// Unticks the password box and forgets the password, here and in the settings; the count is left as it is.
    void clearPassword();
    /// Shows a password question's prompt as the password field's caption.
    void setPasswordCaption(const QString& text);

    void Form_Load();
    void Form_Unload();
    void Get_Language();
    void Open_Settings();
    /// Takes over the values of the options dialog this one replaces: a language change rebuilds the dialog.
    void keepSettings(const SettingsRecord& held);
    void Start_Timer();
    /// The language line of the warning that refuses to start the count as set, or nothing when it can start.
    std::optional<int> startRefusal() const;
    /// Keeps the permanent-connection box for the next runs; false when ADSL.CFG could not be written or removed.
    [[nodiscard]] bool Connection_ADSL_Save();

    void HScroll1_Change();
    void HScroll2_Change();
    void HScroll3_Change();
    void Command1_Click();
    void Command2_Click();
    void Command4_Click();
    void Command5_Click();
    /// Hides this dialog and opens the skins manager.
    void Command11_Click();
    void cmd_SaveOptions_Click();
    void cmd_Lingua_Click();
    void chk_Password_Click();
    void Combo2_Click();

    // The end-effect section.
    void Combo_Effect_Click();
    void Command3_Click();
    void cmd_RunExternal_Dialog_Click();
    void Command8_Click();
    void cmd_ImageOptions_Click();
    void cmd_TextOptions_Click();
    void cmd_Color_Click();
    void Command6_Click();
    void Command7_Click();
    void Combo1_Change();
    void Combo3_Click();
    void cmd_Image_OK_Click();
    void cmd_Image_Cancel_Click();
    void cmd_Text_OK_Click();
    void cmd_Text_Cancel_Click();
    void MMControl1_StatusUpdate();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Field colours: grey while a field is off, white or light yellow while it is on.
    static constexpr QRgb FieldOff = 0xFFC0C0C0;
    static constexpr QRgb FieldOnWhite = 0xFFFFFFFF;
    static constexpr QRgb FieldOnYellow = 0xFFFFFFC0;
    static void setFieldColour(QWidget& field, QRgb colour);
    static void setFontFamily(QWidget& widget, const QString& family);
    /// Fills a font list with the installed fonts, sorted, with nothing chosen.
    static void fillFonts(QComboBox& list, QStringList fonts);

    void loadControls(const SettingsRecord& values);
    /// Bounds the texts typed into the dialog, so that a saved record always fits the settings file.
    void boundTypedTexts();
    void connectCommands();
    void connectEffectCommands();
    QString language(int line) const;
    void refuse(int line);
    void timeChanged(const QScrollBar& bar, QLineEdit& field);
    bool anyTimeSet() const;
    /// Enables OK exactly when the count as set could start.
    void updateOk();
    /// Names for screen readers the controls that no label names.
    void nameControls();
    void chooseColour(ColourSwatch& swatch);
    void setEffectControlsOff();
    void turnOnEffectControls(EndEffect effect);

    Program& m_program;
    const std::unique_ptr<Ui::Config> ui;
};
