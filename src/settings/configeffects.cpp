// The end-effect section of the options dialog: the effect list, each effect's option controls,
// the picture and message option frames, the colour chooser and the sound player's end of playback.

#include "config.h"
#include "ui_config.h"

#include "app/program.h"
#include "app/windowlooks.h"
#include "platform/colourchooser.h"
#include "platform/soundplayer.h"
#include "platform/systeminfo.h"
#include "settings/browseexe.h"
#include "settings/browseimage.h"
#include "settings/browsewav.h"
#include "settings/endeffect.h"
#include "skins/skinvalues.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace {

constexpr int FirstDescriptionLine = 201;
// A glyph of this size already fills a screen; larger sizes are not taken.
constexpr qreal LargestMessagePoints = 1000;

// Icons are resource files numbered by list position. Picture (position 5) loads
// ":/icons/effect5.png". A real effect is always passed here, so the -1 of no effect never reaches
// the name.
QPixmap effectIcon(EndEffect effect)
{
    return QPixmap(u":/icons/effect%1.png"_s.arg(positionOf(effect)));
}

} // namespace

// Colours the effect combo and the external program field and greys the description. It then hides
// every effect control, so none shows before an effect is chosen. Finally it wires each button,
// combo and the sound player's status reports to their handlers.
void Config::connectEffectCommands()
{
    setFieldColour(*ui->Combo_Effect, FieldOnYellow);
    setFieldColour(*ui->txt_RunExternal, FieldOnYellow);
    setTextColour(*ui->lbl_EffectDescription, QColor(0x80, 0x80, 0x80));
    setEffectControlsOff();

    // Choosing the chosen effect again runs the selection too; running it twice is harmless.
    connect(ui->Combo_Effect, &QComboBox::currentIndexChanged, this, &Config::Combo_Effect_Click);
    connect(ui->Combo_Effect, &QComboBox::activated, this, &Config::Combo_Effect_Click);
    // The sound picker and the settings file write the sound path; OK needs one for the sound effect.
    connect(ui->txt_Suono, &QLineEdit::textChanged, this, &Config::updateOk);
    connect(ui->Command3, &QPushButton::clicked, this, &Config::Command3_Click);
    connect(ui->cmd_RunExternal_Dialog, &QPushButton::clicked, this, &Config::cmd_RunExternal_Dialog_Click);
    connect(ui->Command8, &QPushButton::clicked, this, &Config::Command8_Click);
    connect(ui->cmd_ImageOptions, &QPushButton::clicked, this, &Config::cmd_ImageOptions_Click);
    connect(ui->cmd_TextOptions, &QPushButton::clicked, this, &Config::cmd_TextOptions_Click);
    connect(ui->cmd_Color, &QPushButton::clicked, this, &Config::cmd_Color_Click);
    connect(ui->Command6, &QPushButton::clicked, this, &Config::Command6_Click);
    connect(ui->Command7, &QPushButton::clicked, this, &Config::Command7_Click);
    connect(ui->Combo1, &QComboBox::currentTextChanged, this, &Config::Combo1_Change);
    connect(ui->Combo3, &QComboBox::currentTextChanged, this, &Config::Combo3_Click);
    connect(ui->cmd_Image_OK, &QPushButton::clicked, this, &Config::cmd_Image_OK_Click);
    connect(ui->cmd_Image_Cancel, &QPushButton::clicked, this, &Config::cmd_Image_Cancel_Click);
    connect(ui->cmd_Text_OK, &QPushButton::clicked, this, &Config::cmd_Text_OK_Click);
    connect(ui->cmd_Text_Cancel, &QPushButton::clicked, this, &Config::cmd_Text_Cancel_Click);
    // Because the context is this dialog, the sound player's status reports reach
    // MMControl1_StatusUpdate only while the dialog exists.
    connect(
        m_program.facilities().soundPlayer.get(), &SoundPlayer::statusUpdate, this, &Config::MMControl1_StatusUpdate);
}

// All effect controls are reset first, so switching from Sound to Picture leaves no sound field
// behind. When effect() gives nothing, the icon and the description keep their last contents and
// only OK is rechecked.
void Config::Combo_Effect_Click()
{
    setEffectControlsOff();
    const std::optional<EndEffect> chosen = effect();
    if (chosen) {
        ui->ico_Effect->setPixmap(effectIcon(*chosen));
        ui->lbl_EffectDescription->setText(language(FirstDescriptionLine + positionOf(chosen)));
        turnOnEffectControls(*chosen);
    }
    // The chosen effect decides which fields OK needs, so OK is rechecked whether or not an effect
    // was chosen.
    updateOk();
}

// Hides and disables the sound and blink fields, and hides each option button, the program field
// and the snapshot box. turnOnEffectControls starts from this state and only reveals what its
// effect needs.
void Config::setEffectControlsOff()
{
    for (QLineEdit* field : {ui->txt_Suono, ui->txt_Effetto}) {
        setFieldColour(*field, FieldOff);
        field->setEnabled(false);
        field->setHidden(true);
    }
    ui->Command3->setEnabled(false);
    for (QWidget* control : {static_cast<QWidget*>(ui->Command3), static_cast<QWidget*>(ui->cmd_ImageOptions),
             static_cast<QWidget*>(ui->cmd_TextOptions), static_cast<QWidget*>(ui->txt_RunExternal),
             static_cast<QWidget*>(ui->cmd_RunExternal_Dialog), static_cast<QWidget*>(ui->chk_Snapshot)})
        control->setHidden(true);
    ui->chk_Snapshot->setEnabled(false);
}

// Only Sound and the two switch-off effects enable controls as well as showing them. The remaining
// cases only show a field or button.
void Config::turnOnEffectControls(EndEffect effect)
{
    switch (effect) {
    case EndEffect::Sound:
        ui->txt_Suono->setHidden(false);
        ui->txt_Suono->setEnabled(true);
        setFieldColour(*ui->txt_Suono, FieldOnYellow);
        ui->Command3->setHidden(false);
        ui->Command3->setEnabled(true);
        // Choosing Sound resets the path to the program folder's Bell.wav in native separators,
        // replacing any earlier path. The text change reaches updateOk through the textChanged
        // connection.
        ui->txt_Suono->setText(QDir::toNativeSeparators(m_program.programFile(u"Bell.wav"_s)));
        break;
    case EndEffect::Blink:
        ui->txt_Effetto->setHidden(false);
        setFieldColour(*ui->txt_Effetto, FieldOnYellow);
        break;
    case EndEffect::SwitchOff:
    case EndEffect::HangUpAndSwitchOff:
        ui->chk_Snapshot->setHidden(false);
        ui->chk_Snapshot->setEnabled(true);
        break;
    case EndEffect::Picture:
        ui->cmd_ImageOptions->setHidden(false);
        break;
    case EndEffect::Program:
        ui->txt_RunExternal->setHidden(false);
        ui->cmd_RunExternal_Dialog->setHidden(false);
        break;
    case EndEffect::Message:
        ui->cmd_TextOptions->setHidden(false);
        break;
    // These effects take no option, so nothing is shown for them.
    case EndEffect::HangUp:
    case EndEffect::Hibernate:
    case EndEffect::LockWorkstation:
        break;
    }
}

void Config::Command3_Click()
{
    // The sound picker gives the dialog back when it closes.
    setEnabled(false);
    m_program.browseWav().show();
}

void Config::cmd_RunExternal_Dialog_Click()
{
    m_program.browseExe().show();
}

void Config::Command8_Click()
{
    m_program.browseImage().show();
}

// Only shows the frame. Its fields keep what they held, and the frame's OK or Cancel hides it
// again.
void Config::cmd_ImageOptions_Click()
{
    ui->Frame_Image->setHidden(false);
}

// The font combo is refilled from the installed fonts each time the frame opens.
void Config::cmd_TextOptions_Click()
{
    fillFonts(*ui->Combo3, m_program.system().installedFonts());
    ui->Frame_Text->setHidden(false);
}

// The swatch's current colour seeds the chooser. When the chooser gives no colour back, the swatch
// keeps its own.
void Config::chooseColour(ColourSwatch& swatch)
{
    if (const std::optional<quint32> colour = m_program.facilities().colours->chooseColour(swatch.fillColour()))
        swatch.setFillColour(*colour);
}

void Config::cmd_Color_Click()
{
    chooseColour(*ui->shp_Background);
}

void Config::Command6_Click()
{
    chooseColour(*ui->Shape14);
}

void Config::Command7_Click()
{
    chooseColour(*ui->Shape15);
}

// skinFontSize parses the size text in the current locale. An empty text, an unparseable one or a
// size above LargestMessagePoints leaves the preview as it was. For example, "12" sets 12 points,
// while "1200" is ignored.
void Config::Combo1_Change()
{
    const QString text = ui->Combo1->currentText();
    if (text.isEmpty())
        return;
    const std::optional<qreal> points = skinFontSize(text, QLocale());
    if (!points || *points > LargestMessagePoints)
        return;
    QFont font = ui->lbl_TextFontPreview->font();
    font.setPointSizeF(*points);
    ui->lbl_TextFontPreview->setFont(font);
}

// An empty family text leaves the preview font unchanged.
void Config::Combo3_Click()
{
    if (!ui->Combo3->currentText().isEmpty())
        setFontFamily(*ui->lbl_TextFontPreview, ui->Combo3->currentText());
}

// A path that is blank or only spaces returns refuse(185) and leaves the frame open.
void Config::cmd_Image_OK_Click()
{
    if (ui->txt_Image->text().trimmed().isEmpty())
        return refuse(185);
    ui->Frame_Image->setHidden(true);
}

// Besides hiding the frame, Cancel turns Command1 back on. The frame's fields keep what was
// entered.
void Config::cmd_Image_Cancel_Click()
{
    ui->Frame_Image->setHidden(true);
    ui->Command1->setEnabled(true);
}

void Config::cmd_Text_OK_Click()
{
    ui->Frame_Text->setHidden(true);
}

void Config::cmd_Text_Cancel_Click()
{
    ui->Frame_Text->setHidden(true);
    ui->Command1->setEnabled(true);
}

// Playback counts as ended once the position reaches the length. With a length of 3000, position
// 3000 closes the player and position 2999 does not.
void Config::MMControl1_StatusUpdate()
{
    // A medium still loading has no length yet and must not count as played through.
    SoundPlayer& player = *m_program.facilities().soundPlayer;
    if (player.length() > 0 && player.position() >= player.length())
        player.close();
}
