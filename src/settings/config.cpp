/*
 * Runs the options dialog: loadControls fills the controls from a SettingsRecord and options reads
 * them back into one, so OK, Apply and Save each pass the controls' values to the program's
 * settings, count or file. Form_Load centres the dialog, sets captions from the language table,
 * then loads settings and fonts. Hiding it hands over to the main window, the lock, the skins
 * manager or the language changer. Time bars and their read-only fields stay in step, and each
 * change to time or effect re-evaluates whether OK can start the count. Closing unloads it only
 * while no file picker is visible.
 */
#include "config.h"
#include "ui_config.h"

#include "app/accessibility.h"
#include "app/dialogkeys.h"
#include "app/program.h"
#include "app/windowlooks.h"
#include "core/textlines.h"
#include "countdown/clocktext.h"
#include "countdown/count.h"
#include "i18n/messagetext.h"
#include "lock/mytask.h"
#include "platform/dialogs.h"
#include "platform/systeminfo.h"
#include "settings/browseexe.h"
#include "settings/browseimage.h"
#include "settings/browsewav.h"
#include "settings/configextras.h"
#include "settings/endeffect.h"
#include "settings/settings.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

namespace {

// The settings file keeps a check box as 0 unchecked, 1 checked, 2 greyed; Qt numbers checked and partly
// checked the other way round.
Qt::CheckState checkStateOf(int value)
{
    // Example: a file value of 2 gives PartiallyChecked; any value other than 1 or 2, such as 5,
    // reads as Unchecked.
    return value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked;
}

int checkValueOf(Qt::CheckState state)
{
    // Inverse of checkStateOf for all three states, so a greyed box read from the file is saved
    // back as 2.
    return state == Qt::Checked ? 1 : state == Qt::PartiallyChecked ? 2 : 0;
}

// The dialog's fixed size, turned into pixels by the program's system conversion in the
// constructor.
constexpr int WidthTwips = 11160;
constexpr int HeightTwips = 8025;
const QString SettingsFileName = u"CORVALA.INI"_s;
const QString ConnectionFileName = u"ADSL.CFG"_s;
// The clock text while no count runs; Form_Load enables Apply only when the clock shows anything
// else.
const QString NotRunning = u"00:00:00"_s;

// Each has-check comes first, so browseWav, browseExe and browseImage are only asked about a
// picker that exists.
bool pickerOpen(Program& program)
{
    return (program.hasBrowseWav() && program.browseWav().isVisible())
        || (program.hasBrowseExe() && program.browseExe().isVisible())
        || (program.hasBrowseImage() && program.browseImage().isVisible());
}

// Language lines of a failed save (the folder follows the first on its own line) and of the message preview.
constexpr int NotSavedLine = 240;
constexpr int ValueNotStorableLine = 241;
constexpr int MessagePreviewLine = 242;
constexpr int TooLargeLine = 243;

// Language lines that name fields and buttons for screen readers.
constexpr int SoundFileLine = 306;
constexpr int ProgramToRunLine = 307;
constexpr int ChoosePictureLine = 308;

/// A label's text as a name: "Text color:" names the text colour button "Text color".
QString withoutColon(QString text)
{
    // Only a colon at the very end is dropped, before trimming: "Background: " ends in a space, so
    // it keeps its colon and becomes "Background:".
    if (text.endsWith(u':'))
        text.chop(1);
    return text.trimmed();
}

/// A click only ever ticks or unticks the box, also after a greyed value from the file was shown.
void keepTwoState(QCheckBox& box)
{
    // The box is also the connection's context, so the lambda's reference to it cannot outlive it.
    // A box loaded as greyed becomes two-state after its first click.
    QObject::connect(&box, &QCheckBox::clicked, &box, [&box] { box.setTristate(false); });
}

} // namespace

// The window hints leave only a title and a close box, with no minimise or maximise buttons; the
// size is fixed below.
Config::Config(Program& program)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_program(program)
    , ui(std::make_unique<Ui::Config>())
{
    ui->setupUi(this);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
    setFixedSize(program.system().toPixelsX(WidthTwips), program.system().toPixelsY(HeightTwips));
    // The password field starts grey, as when off; loadControls and chk_Password_Click paint it
    // white when the box is ticked.
    setFieldColour(*ui->txt_Password, FieldOff);
    // These fields are never typed into but must stay easy to read.
    for (QWidget* field : {ui->txt_Ore, ui->txt_Minuti, ui->txt_Secondi, ui->txt_Effetto, ui->txt_RunExternal}) {
        QPalette readable = field->palette();
        readable.setColor(QPalette::Disabled, QPalette::Text, Qt::black);
        field->setPalette(readable);
    }
    // Bounds are set before any load, so text that loadControls puts into these fields is also cut
    // to the same maximum lengths.
    boundTypedTexts();
    connectCommands();
    connectEffectCommands();
    // Neither helper is kept here. ConfigExtras gets the options and the start refusal through
    // callbacks, so it sees the controls as they are at each call.
    new ConfigExtras(*this, program, *ui->Command11, {[this] { return options(); }, [this] { return startRefusal(); }});
    // Pairs each OK with its Cancel: the image section, the text section and the dialog's own
    // buttons.
    new DialogKeys(*this,
        {{ui->cmd_Image_OK, ui->cmd_Image_Cancel}, {ui->cmd_Text_OK, ui->cmd_Text_Cancel},
            {ui->Command1, ui->Command2}});
}

Config::~Config() = default;

void Config::boundTypedTexts()
{
    ui->txt_Text->setMaxLength(SettingsFile::MaxMessageLength);
    ui->txt_Suono->setMaxLength(SettingsFile::MaxPathLength);
    ui->txt_Image->setMaxLength(SettingsFile::MaxPathLength);
    ui->Combo2->lineEdit()->setMaxLength(SettingsFile::MaxNameLength);
    ui->Combo1->lineEdit()->setMaxLength(SettingsFile::MaxNameLength);
}

void Config::setFontFamily(QWidget& widget, const QString& family)
{
    QFont font = widget.font();
    font.setFamily(family);
    widget.setFont(font);
}

void Config::fillFonts(QComboBox& list, QStringList fonts)
{
    // Signals are blocked while the list is rebuilt; it ends with nothing chosen and, when
    // editable, an empty text, so filling it never picks a font.
    const QSignalBlocker quiet(list);
    fonts.sort(Qt::CaseInsensitive);
    list.clear();
    list.addItems(fonts);
    list.setCurrentIndex(-1);
    if (list.isEditable())
        list.setEditText(QString());
}

// Both Base and Button roles are set, so the colour shows whether the field is a text box or a
// button.
void Config::setFieldColour(QWidget& field, QRgb colour)
{
    QPalette painted = field.palette();
    painted.setColor(QPalette::Base, colour);
    painted.setColor(QPalette::Button, colour);
    field.setPalette(painted);
}

void Config::connectCommands()
{
    connect(ui->HScroll1, &QScrollBar::valueChanged, this, &Config::HScroll1_Change);
    connect(ui->HScroll2, &QScrollBar::valueChanged, this, &Config::HScroll2_Change);
    connect(ui->HScroll3, &QScrollBar::valueChanged, this, &Config::HScroll3_Change);
    connect(ui->Command1, &QPushButton::clicked, this, &Config::Command1_Click);
    connect(ui->Command2, &QPushButton::clicked, this, &Config::Command2_Click);
    connect(ui->Command4, &QPushButton::clicked, this, &Config::Command4_Click);
    connect(ui->Command5, &QPushButton::clicked, this, &Config::Command5_Click);
    connect(ui->Command11, &QPushButton::clicked, this, &Config::Command11_Click);
    connect(ui->cmd_SaveOptions, &QPushButton::clicked, this, &Config::cmd_SaveOptions_Click);
    connect(ui->cmd_Lingua, &QPushButton::clicked, this, &Config::cmd_Lingua_Click);
    // toggled also fires when code changes the check, which is why loadControls and clearPassword
    // block this box's signals first.
    connect(ui->chk_Password, &QCheckBox::toggled, this, &Config::chk_Password_Click);
    // textActivated fires only on a user's choice, so refilling the list in fillFonts leaves the
    // preview font alone.
    connect(ui->Combo2, &QComboBox::textActivated, this, &Config::Combo2_Click);
    keepTwoState(*ui->chk_Snapshot);
    keepTwoState(*ui->chk_Relvo);
}

void Config::Form_Load()
{
    // Captions come before settings because Get_Language fills the effect and alignment lists that
    // loadControls then selects by index.
    centreOnScreen(*this);
    Get_Language();
    Open_Settings();
    // The box shows the marker at every load, so a save after a reload never drops a connection nobody unticked.
    m_program.readConnectionFlag();
    fillFonts(*ui->Combo2, m_program.system().installedFonts());
    ui->Command5->setEnabled(m_program.clockText() != NotRunning);
}

void Config::Form_Unload()
{
    m_program.showMain();
}

QString Config::language(int line) const
{
    return m_program.texts().line(line);
}

void Config::refuse(int line)
{
    m_program.dialogs().warning(messageText(m_program.texts(), line));
}

void Config::Get_Language()
{
    // Blocking keeps the effect handlers from running while items are added and the none position
    // is chosen.
    const QSignalBlocker quietEffect(ui->Combo_Effect);
    ui->Combo_Horizontal->clear();
    ui->Combo_Vertical->clear();

    ui->lbl_Language->setText(u"[ "_s + language(4));
    ui->lbl_Language->setText(ui->lbl_Language->text() + u", v."_s + language(3) + u" ]"_s);
    ui->lbl_Opzioni->setText(language(27));
    ui->lbl_Font->setText(language(28));
    ui->lbl_EndEffect->setText(language(29));

    // The order of these addItem calls fixes each effect's index, and loadControls and options use
    // the saved effect number directly as that index.
    ui->Combo_Effect->addItem(language(30));
    ui->Command3->setToolTip(language(31));
    ui->Combo_Effect->addItem(language(32));
    ui->txt_Effetto->setText(language(33));
    for (const int line : {37, 38, 39, 47, 60, 61, 65, 67})
        ui->Combo_Effect->addItem(language(line));
    ui->Combo_Effect->setCurrentIndex(NoEndEffect);

    ui->lbl_EffectDescription->setText(language(200));
    ui->chk_Relvo->setText(language(66));
    ui->lbl_Preview->setText(language(36));
    ui->lbl_Tempo->setText(language(40));
    ui->lbl_Ore->setText(language(41));
    ui->lbl_Minuti->setText(language(42));
    ui->lbl_Secondi->setText(language(43));
    ui->Command2->setText(language(44));
    ui->Command1->setText(language(45));
    ui->Command5->setText(language(46));
    ui->lbl_Lingua->setText(language(34));
    ui->cmd_Lingua->setText(language(35));
    ui->lbl_Security->setText(language(51));
    ui->chk_Password->setText(language(52));
    ui->lbl_Password->setText(language(53));
    ui->lbl_Connection->setText(language(54));
    ui->chk_Connection->setText(language(55));
    ui->cmd_SaveOptions->setText(language(56));
    ui->chk_Snapshot->setText(language(59));

    ui->cmd_ImageOptions->setText(language(27) + u"  >>"_s);
    ui->lbl_Image->setText(language(170));
    ui->lbl_Horizontal->setText(language(171));
    for (int line = 177; line <= 180; ++line)
        ui->Combo_Horizontal->addItem(language(line));
    ui->lbl_Vertical->setText(language(176));
    for (int line = 172; line <= 175; ++line)
        ui->Combo_Vertical->addItem(language(line));
    ui->lbl_Background->setText(language(181));
    ui->cmd_Color->setText(language(182));
    for (QPushButton* ok : {ui->cmd_Image_OK, ui->cmd_Text_OK})
        ok->setText(language(183));
    for (QPushButton* cancel : {ui->cmd_Image_Cancel, ui->cmd_Text_Cancel})
        cancel->setText(language(184));

    ui->cmd_TextOptions->setText(language(27) + u"  >>"_s);
    ui->lbl_TextMessage->setText(language(67) + u":"_s);
    ui->lbl_TextFont->setText(language(28) + u":"_s);
    ui->lbl_TextFontColor->setText(language(77));
    ui->lbl_TextBackgroundColor->setText(language(78));
    ui->lbl_TextFontSize->setText(language(79) + u":"_s);
    ui->lbl_TextFontPreview->setText(messageText(m_program.texts(), MessagePreviewLine));
    // Names are set after the captions, so they follow the language just loaded.
    nameControls();
}

void Config::nameControls()
{
    StringTable& driver = m_program.texts();
    nameWindow(*this, language(27));
    // Fields and buttons that no label stands for, or whose caption ("...") says nothing.
    const std::pair<QWidget*, QString> names[] = {
        {ui->txt_Ore, language(41)},
        {ui->txt_Minuti, language(42)},
        {ui->txt_Secondi, language(43)},
        {ui->txt_Effetto, language(32)},
        {ui->txt_Suono, messageText(driver, SoundFileLine)},
        {ui->txt_RunExternal, messageText(driver, ProgramToRunLine)},
        {ui->Command3, language(31)},
        {ui->cmd_RunExternal_Dialog, language(62)},
        {ui->Command8, messageText(driver, ChoosePictureLine)},
        {ui->cmd_Color, withoutColon(language(181))},
        {ui->Command6, withoutColon(language(78))},
        {ui->Command7, withoutColon(language(77))},
    };
    for (const auto& [control, name] : names)
        control->setAccessibleName(name);
}

void Config::Open_Settings()
{
    // Both alignment lists start at their first entry; loadControls then selects the saved
    // positions.
    ui->Combo_Horizontal->setCurrentIndex(0);
    ui->Combo_Vertical->setCurrentIndex(0);
    loadControls(m_program.settings().values());
}

void Config::keepSettings(const SettingsRecord& held)
{
    // Unlike Open_Settings, the alignment lists are not reset first, and the held record rather
    // than the program's settings fills the controls.
    loadControls(held);
}

void Config::loadControls(const SettingsRecord& saved)
{
    // The field takes the saved text, then the bar its integer value. If the bar moves, its
    // valueChanged rewrites the field as plain digits: "07" with the bar at 0 becomes "7", but if
    // the bar already stood at 7 the field keeps "07". A text that is not a number puts the bar at
    // 0.
    const auto time = [](const QString& value, QScrollBar& bar, QLineEdit& field) {
        field.setText(value);
        bar.setValue(value.toInt());
    };
    // Each bar move also runs updateOk, so OK's state follows every part as it is loaded.
    time(saved.seconds, *ui->HScroll3, *ui->txt_Secondi);
    time(saved.minutes, *ui->HScroll2, *ui->txt_Minuti);
    time(saved.hours, *ui->HScroll1, *ui->txt_Ore);
    setFontFamily(*ui->lbl_Font_Preview, saved.clockFont);
    // The selection presets the sound path; the saved path then replaces it.
    ui->Combo_Effect->setCurrentIndex(saved.effect);
    ui->txt_Suono->setText(saved.soundPath);
    ui->txt_Image->setText(saved.imagePath);
    ui->Combo_Horizontal->setCurrentIndex(saved.horizontal);
    ui->Combo_Vertical->setCurrentIndex(saved.vertical);
    ui->shp_Background->setFillColour(saved.imageBackground);
    // A saved 2 shows greyed; keepTwoState drops the third state at the first click.
    ui->chk_Snapshot->setCheckState(checkStateOf(saved.snapshot));
    ui->chk_Relvo->setCheckState(checkStateOf(saved.noUpdateCheck));
    ui->txt_Text->setText(saved.message);
    setFontFamily(*ui->lbl_TextFontPreview, saved.messageFont);
    ui->Combo1->setEditText(saved.messageSize);
    ui->Shape14->setFillColour(saved.messageBackground);
    ui->Shape15->setFillColour(saved.messageColour);
    ui->txt_RunExternal->setText(saved.programToRun);
    // Put back as it was given, without running the box's handler, which would pause a running count.
    const QSignalBlocker quiet(ui->chk_Password);
    ui->chk_Password->setChecked(saved.passwordOn);
    ui->txt_Password->setText(saved.password);
    // Controls are loaded into a dialog just built, whose password field is as designed until the box is ticked.
    if (saved.passwordOn)
        setFieldColour(*ui->txt_Password, FieldOnWhite);
    // Evaluated last, once time, effect and sound path are all in place.
    updateOk();
}

SettingsRecord Config::options() const
{
    SettingsRecord record;
    record.seconds = ui->txt_Secondi->text();
    record.minutes = ui->txt_Minuti->text();
    record.hours = ui->txt_Ore->text();
    record.clockFont = ui->lbl_Font_Preview->font().family();
    record.effect = ui->Combo_Effect->currentIndex();
    record.soundPath = ui->txt_Suono->text();
    record.imagePath = ui->txt_Image->text();
    record.horizontal = ui->Combo_Horizontal->currentIndex();
    record.vertical = ui->Combo_Vertical->currentIndex();
    record.imageBackground = ui->shp_Background->fillColour();
    // checkValueOf keeps the greyed 2 for a box nobody clicked, so saving does not change it.
    record.snapshot = checkValueOf(ui->chk_Snapshot->checkState());
    record.noUpdateCheck = checkValueOf(ui->chk_Relvo->checkState());
    record.message = ui->txt_Text->text();
    // The font the message is shown in: the one picked in this run, or else the one loaded.
    record.messageFont = ui->lbl_TextFontPreview->font().family();
    // currentText is the editable list's text, so a typed size that is not in the list is kept.
    record.messageSize = ui->Combo1->currentText();
    record.messageBackground = ui->Shape14->fillColour();
    record.messageColour = ui->Shape15->fillColour();
    record.programToRun = ui->txt_RunExternal->text();
    record.passwordOn = ui->chk_Password->isChecked();
    record.password = ui->txt_Password->text();
    return record;
}

std::optional<EndEffect> Config::effect() const
{
    return endEffectAt(ui->Combo_Effect->currentIndex());
}

QString Config::effectName() const
{
    return ui->Combo_Effect->currentText();
}

QString Config::durationClock() const
{
    return ClockText::clock(ui->txt_Ore->text(), ui->txt_Minuti->text(), ui->txt_Secondi->text());
}

void Config::setEffect(std::optional<EndEffect> effect)
{
    ui->Combo_Effect->setCurrentIndex(positionOf(effect));
}

void Config::setDuration(long long seconds)
{
    // Example: 3725 seconds gives 1 hour (3725 / 3600), 2 minutes (3725 / 60 = 62, 62 % 60 = 2)
    // and 5 seconds (3725 % 60). Each setValue runs timeChanged, so the fields and OK follow.
    ui->HScroll1->setValue(static_cast<int>(seconds / 3600));
    ui->HScroll2->setValue(static_cast<int>(seconds / 60 % 60));
    ui->HScroll3->setValue(static_cast<int>(seconds % 60));
}

void Config::setSoundPath(const QString& path)
{
    ui->txt_Suono->setText(path);
}

void Config::setProgramToRun(const QString& path)
{
    ui->txt_RunExternal->setText(path);
}

void Config::setImagePath(const QString& path)
{
    ui->txt_Image->setText(path);
}

void Config::setConnection(bool permanent)
{
    ui->chk_Connection->setChecked(permanent);
}

void Config::setApplyEnabled(bool enabled)
{
    ui->Command5->setEnabled(enabled);
}

void Config::clearPassword()
{
    // As unticking the box looks, without its handler, which would also start the count.
    const QSignalBlocker quiet(ui->chk_Password);
    ui->chk_Password->setChecked(false);
    ui->txt_Password->setEnabled(false);
    setFieldColour(*ui->txt_Password, FieldOff);
    ui->txt_Password->clear();
    // Only the two password values change; every other setting stays as the program held it, not
    // as the controls show it.
    SettingsRecord values = m_program.settings().values();
    values.passwordOn = false;
    values.password.clear();
    m_program.settings().setValues(values);
}

void Config::setPasswordCaption(const QString& text)
{
    ui->lbl_Password->setText(text);
}

void Config::cmd_SaveOptions_Click()
{
    // The settings are written before the connection marker, and both writes are attempted. A
    // value or size refusal is shown ahead of a write failure, and only one warning appears.
    Settings& settings = m_program.settings();
    settings.setValues(options());
    const SettingsFile::SaveResult saved = settings.save();
    const bool connectionSaved = Connection_ADSL_Save();
    if (saved == SettingsFile::SaveResult::ValueNotStorable)
        refuse(ValueNotStorableLine);
    else if (saved == SettingsFile::SaveResult::TooLarge)
        refuse(TooLargeLine);
    else if (saved == SettingsFile::SaveResult::NotWritten || !connectionSaved)
        m_program.dialogs().warning(messageText(m_program.texts(), NotSavedLine) + u"\n"_s
            + QDir::toNativeSeparators(m_program.programFolder()));
}

void Config::cmd_Lingua_Click()
{
    hide();
    m_program.showLanguageChanger();
}

bool Config::Connection_ADSL_Save()
{
    // A ticked box writes the marker as the whole file and an unticked one removes it; a file
    // already missing counts as success.
    const QString path = m_program.programFile(ConnectionFileName);
    if (ui->chk_Connection->isChecked())
        return writeFileWhole(path, "Corvala, Internet connection\r\n");
    return !QFile::exists(path) || QFile::remove(path);
}

void Config::Command4_Click()
{
    // This dialog is unloaded on the way: work through the program from here on.
    Program& program = m_program;
    // The file is removed and the program's settings reset before unloadConfig and showConfig
    // rebuild the dialog.
    QFile::remove(program.programFile(SettingsFileName));
    program.settings().reset();
    program.hideMain();
    program.unloadConfig();
    program.showConfig();
    program.hideMain();
}

void Config::Command11_Click()
{
    hide();
    m_program.showSkins();
}

void Config::HScroll1_Change()
{
    timeChanged(*ui->HScroll1, *ui->txt_Ore);
}

void Config::HScroll2_Change()
{
    timeChanged(*ui->HScroll2, *ui->txt_Minuti);
}

void Config::HScroll3_Change()
{
    timeChanged(*ui->HScroll3, *ui->txt_Secondi);
}

// Every bar move passes here, whether dragged, loaded or set by setDuration, so OK's state follows
// the time in all cases.
void Config::timeChanged(const QScrollBar& bar, QLineEdit& field)
{
    field.setText(QString::number(bar.value()));
    updateOk();
}

void Config::updateOk()
{
    // In whatever order the time and the effect are set: the sound effect also needs its file.
    const bool soundMissing = effect() == EndEffect::Sound && ui->txt_Suono->text().isEmpty();
    // Example: 0:0:0 disables OK whatever the effect; 0:1:0 with the sound effect and an empty
    // sound path disables it too.
    ui->Command1->setEnabled(anyTimeSet() && !soundMissing);
}

bool Config::anyTimeSet() const
{
    return ui->HScroll1->value() > 0 || ui->HScroll2->value() > 0 || ui->HScroll3->value() > 0;
}

std::optional<int> Config::startRefusal() const
{
    // The :: qualifier calls the free startRefusal on the current options rather than this member.
    return ::startRefusal(options());
}

void Config::Command1_Click()
{
    // A refused start only shows the warning; otherwise the options become the program's settings
    // before the count starts.
    if (const std::optional<int> line = startRefusal())
        return refuse(*line);
    m_program.settings().setValues(options());
    Start_Timer();
}

void Config::Command5_Click()
{
    m_program.settings().setValues(options());
    m_program.count().applyOptions(options());
    m_program.applyClockFont(ui->Combo2->currentText());

    // Without a password the dialog gives way to the main window. With one, an empty password is
    // refused before anything is hidden, though the options have already been applied.
    if (!ui->chk_Password->isChecked()) {
        hide();
        m_program.showMain();
        return;
    }
    if (ui->txt_Password->text().isEmpty())
        return refuse(58);
    MyTask_Hide(m_program);
    hide();
    m_program.showLock(ui->txt_Password->text());
    // Released after the lock is shown, matching the hold that chk_Password_Click takes when the
    // box is ticked.
    m_program.count().release();
}

void Config::Command2_Click()
{
    hide();
    m_program.showMain();
}

void Config::chk_Password_Click()
{
    // Ticking holds the count and unticking releases it, each time the box changes while its
    // signals are not blocked.
    const bool checked = ui->chk_Password->isChecked();
    Count& count = m_program.count();
    if (checked)
        count.hold();
    else
        count.release();

    ui->txt_Password->setEnabled(checked);
    setFieldColour(*ui->txt_Password, checked ? FieldOnWhite : FieldOff);
    if (checked)
        ui->txt_Password->setFocus();
    else
        ui->txt_Password->clear();
}

void Config::Combo2_Click()
{
    setFontFamily(*ui->lbl_Font_Preview, ui->Combo2->currentText());
}

void Config::Start_Timer()
{
    // start's result decides the rest: false shows the clock windows, sets the clock font and
    // stops here; true sets the font, hides this dialog and shows the lock when the password box
    // is ticked.
    const bool counts = m_program.count().start(options());
    if (!counts)
        m_program.showClockWindows();
    m_program.setClockFont(ui->Combo2->currentText());
    if (!counts)
        return;
    if (!ui->chk_Password->isChecked()) {
        hide();
        return;
    }
    hide();
    m_program.showLock(ui->txt_Password->text());
}

void Config::closeEvent(QCloseEvent* event)
{
    // The close is ignored in every case; unloading goes through the program instead, and only
    // while no picker is visible.
    event->ignore();
    // A picker writes into this dialog when it closes: the dialog stays until the picker has gone.
    if (!pickerOpen(m_program))
        m_program.unloadConfig();
}
