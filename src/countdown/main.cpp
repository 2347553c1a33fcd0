/*
 * The skinned clock window builds its controls and installs its key and drag filters. It then
 * follows the Count's signals to show the clock, the effect, the pause state and the end actions.
 * Form_Load must run in order: the program folder first, then the texts, then the skin named in
 * SKIN.INI. A skin that fails falls back to the default skin, and a default skin that fails ends
 * the program. Pictures, the skin table and the mode flags live in the shared ClockLook, which the
 * face and the other windows read. The outline cut waits until the window is about to show.
 */
#include "main.h"
#include "ui_main.h"

#include "about/about.h"
#include "actions/displayimage.h"
#include "actions/snapshot.h"
#include "app/accessibility.h"
#include "app/program.h"
#include "app/windowlooks.h"
#include "core/regularfile.h"
#include "core/textlines.h"
#include "countdown/clocklook.h"
#include "countdown/clocktext.h"
#include "countdown/commandkeys.h"
#include "countdown/commandnames.h"
#include "countdown/compact.h"
#include "countdown/count.h"
#include "countdown/countmenu.h"
#include "countdown/endkeys.h"
#include "countdown/facedrag.h"
#include "countdown/presetkeys.h"
#include "i18n/messagetext.h"
#include "lock/mylock.h"
#include "platform/dialogs.h"
#include "platform/notifications.h"
#include "platform/systeminfo.h"
#include "platform/windowshaper.h"
#include "settings/config.h"
#include "settings/endeffect.h"
#include "settings/extraoptions.h"
#include "skins/mainskin.h"
#include "skins/skinfiles.h"
#include "skins/skinvalues.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <tuple>

using namespace Qt::StringLiterals;

namespace {

// Width and height in twips. The constructor converts them with the system info's toPixelsX and
// toPixelsY to fix the window's pixel size.
constexpr int WidthTwips = 7455;
constexpr int HeightTwips = 3705;
/// Pure red in the 0x00BBGGRR layout: the skin pictures' colour for "outside the window".
constexpr quint32 MaskColour = 255;
// Points added or taken per click of the larger or smaller command, before boundedClockPoints
// keeps the size in range.
constexpr qreal ClockPointsStep = 4;
/// Where the lock window appears, from the screen's top left corner.
constexpr int LockOffsetTwips = 500;
/// The pixel column whose pointer movement opens the snapshot viewer.
constexpr qint64 SnapShotColumn = 515;
/// Language lines of the quick choice entries; the effects that need the options dialog's fields stay blank.
constexpr int Blank = -1;
// An entry's position here is its position in Combo_Effects, and endEffectAt maps that position
// back to an effect, so the order must follow the effects. Blank entries become a single space,
// which Combo_Effects_Click ignores.
constexpr int QuickChoiceLines[] = {30, 32, 37, 38, 39, Blank, 60, Blank, 65, Blank};
/// The options' name, which a screen reader gives with a blank quick choice.
constexpr int OptionsLine = 13;

// The skin refuseSkin falls back to. If this skin itself fails, the program ends.
const QString DefaultSkin = u"Metal"_s;
// The clock text with no count. lbl_Opzioni_Click compares against it to decide whether Apply is
// enabled.
const QString Stopped = u"00:00:00"_s;

// Converts the pointer's x to twips, then divides by the rounded twips per pixel to get a whole
// pixel column. With 15 twips per pixel, x 515.4 gives 7731 / 15 = 515, a match, while x 516 gives
// 516. The positive check avoids dividing by zero when the rate rounds to 0.
bool isSnapShotColumn(qreal x, double twipsPerPixel)
{
    const qint64 pixelTwips = qRound64(twipsPerPixel);
    return pixelTwips > 0 && qRound64(x * twipsPerPixel) / pixelTwips == SnapShotColumn;
}

// Starts from the widget's own font, so only the family changes and the size and weight stay.
void setFontFamily(QWidget& widget, const QString& family)
{
    QFont font = widget.font();
    font.setFamily(family);
    widget.setFont(font);
}

} // namespace

// The blink timer comes from the program at 1000 ms. The black palette with auto-fill paints black
// wherever the skin picture does not cover.
Main::Main(Program& program)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
    , m_program(program)
    , m_look(program.look())
    , ui(std::make_unique<Ui::Main>())
    , m_timer2(program.createTimer(1000))
    , m_notices(*program.facilities().notifications, program.texts())
{
    // Must come first: every later step reaches the controls through ui.
    ui->setupUi(this);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    black.setColor(QPalette::WindowText, Qt::white);
    setPalette(black);
    setAutoFillBackground(true);
    setTextColour(*ui->lbl_Time, Qt::black);
    setTextColour(*ui->lbl_TimeShadow, QColor(0x8A, 0xC4, 0xA4));
    markDecorative(*ui->lbl_TimeShadow);
    setFixedSize(program.system().toPixelsX(WidthTwips), program.system().toPixelsY(HeightTwips));
    // Fixed sizes spare every tick's text change a layout request (and a wake-up) to a window without a layout.
    for (QLabel* clock : {ui->lbl_Time, ui->lbl_TimeShadow})
        clock->setFixedSize(clock->size());
    // Without tracking, Qt sends moves only while a button is held, and the hidden snapshot column
    // could not fire on a plain pass of the pointer.
    setMouseTracking(true);
    connectCommands();
    followCount();
}

Main::~Main() = default;

void Main::connectCommands()
{
    // Each click signal goes to its handler. The key filters below press these same controls, so
    // keys and clicks share one path.
    connect(m_timer2.get(), &Timer::timeout, this, &Main::Timer2_Timer);
    connect(ui->lbl_Play_Pause, &ClickLabel::clicked, this, &Main::lbl_Play_Pause_Click);
    connect(ui->lbl_Restart, &ClickLabel::clicked, this, &Main::lbl_Restart_Click);
    connect(ui->lbl_Effect, &ClickLabel::clicked, this, &Main::lbl_Effect_Click);
    connect(ui->Combo_Effects, &QComboBox::activated, this, &Main::Combo_Effects_Click);
    connect(ui->lbl_FontPiu, &ClickLabel::clicked, this, &Main::lbl_FontPiu_Click);
    connect(ui->lbl_FontMeno, &ClickLabel::clicked, this, &Main::lbl_FontMeno_Click);
    connect(ui->lbl_SnapShot, &ClickLabel::clicked, this, &Main::lbl_SnapShot_Click);
    // The click and the pointer trigger both emit snapShotRequested, so this one connection opens
    // the viewer for either.
    connect(this, &Main::snapShotRequested, this, [this] { m_program.snapShot().show(); });
    connect(ui->lbl_About, &ClickLabel::clicked, this, &Main::lbl_About_Click);
    connect(ui->lbl_AlwaysTop, &ClickLabel::clicked, this, &Main::lbl_AlwaysTop_Click);
    connect(ui->lbl_Minimize, &ClickLabel::clicked, this, &Main::lbl_Minimize_Click);
    connect(ui->lbl_Opzioni, &ClickLabel::clicked, this, &Main::lbl_Opzioni_Click);
    connect(ui->lbl_Chiudi, &ClickLabel::clicked, this, &Main::lbl_Chiudi_Click);
    // Space presses whichever command has the focus; P reaches play/pause from anywhere.
    new CommandKeys(*this,
        {{Qt::Key_P, ui->lbl_Play_Pause}, {Qt::Key_Space, ui->lbl_Play_Pause}, {Qt::Key_R, ui->lbl_Restart},
            {Qt::Key_Plus, ui->lbl_FontPiu}, {Qt::Key_Minus, ui->lbl_FontMeno}, {Qt::Key_O, ui->lbl_Opzioni},
            {Qt::Key_Escape, nullptr}});
    // Qt runs the filter installed last first, so FaceDrag, PresetKeys and EndKeys see a key
    // before CommandKeys. After an end, Escape dismisses here and never reaches CommandKeys.
    new EndKeys(*this, m_program);
    new PresetKeys(*this, m_program);
    new FaceDrag(*this);
}

// Every display change after a start comes from the count's signals, not from the commands that
// changed it.
void Main::followCount()
{
    Count& count = m_program.count();
    connect(&count, &Count::started, this, &Main::countStarted);
    connect(&count, &Count::effectChanged, this, [this] { showEffect(effectName(m_program.count().effect())); });
    connect(&count, &Count::ticked, this, &Main::Timer1_Timer);
    connect(&count, &Count::remainingChanged, this, [this] { showClock(m_program.count().fieldsClock()); });
    // The signal carries paused, while showRunning takes running, hence the negation.
    connect(&count, &Count::pausedChanged, this, [this](bool paused) { showRunning(!paused); });
    connect(&count, &Count::tickingChanged, this,
        [this](bool counting) { namePlayPause(*ui->lbl_Play_Pause, m_program.texts(), counting); });
    connect(&count, &Count::ended, this, &Main::countEnded);
    connect(&count, &Count::cancelled, this, &Main::countCancelled);
}

// Set_SkinPath fills txt_InitDir, which loadSkin needs. Set_Language loads the texts that
// Get_Language and the skin error messages read.
void Main::Form_Load()
{
    centreOnScreen(*this);
    Set_SkinPath();
    Set_Language();
    Get_Language();
    Skin_Get();
    Check_Snapshot();
}

void Main::Set_SkinPath()
{
    // The base folder for the skins folder that loadSkin searches and checks against.
    txt_InitDir = m_program.programFolder();
    if (const std::optional<QString> marker = driveMarkerPath(txt_InitDir))
        // The marker only helps a later start find the folder; a start goes on without it.
        static_cast<void>(writeTextLines(*marker, {QDir::toNativeSeparators(txt_InitDir)}));
}

void Main::Set_Language()
{
    m_program.loadTexts();
}

void Main::Get_Language()
{
    // Pairs of language text line and control. The keyed list below adds each control's shortcut
    // through withKey, matching the keys given in connectCommands.
    const std::pair<int, QWidget*> tips[] = {
        {18, ui->lbl_AlwaysTop},
        {12, ui->lbl_Minimize},
        {14, ui->lbl_About},
        {15, ui->lbl_Chiudi},
        {19, ui->lbl_SnapShot},
        {22, ui->lbl_Effect},
    };
    for (const auto& [line, control] : tips)
        control->setToolTip(m_program.texts().line(line));
    const std::tuple<int, QWidget*, QString> keyedTips[] = {
        {10, ui->lbl_FontPiu, u"+"_s},
        {11, ui->lbl_FontMeno, u"-"_s},
        {13, ui->lbl_Opzioni, u"O"_s},
        {16, ui->lbl_Play_Pause, u"P"_s},
        {17, ui->lbl_Restart, u"R"_s},
    };
    for (const auto& [line, control, key] : keyedTips)
        control->setToolTip(withKey(m_program.texts().line(line), key));
    namePlayPause(*ui->lbl_Play_Pause, m_program.texts(), m_program.count().isTicking());
    nameWindow(*this, {});
    ui->Combo_Effects->setAccessibleName(m_program.texts().line(22));
    // The effect bar names the effect in force in the language now loaded.
    if (!ui->lbl_Effect->text().isEmpty())
        showEffect(effectName(m_program.count().effect()));
}

void Main::Skin_Get()
{
    // A missing or unreadable SKIN.INI ends the program at once, with no fallback.
    const std::optional<QString> name = readSkinName(m_program.programFile(u"SKIN.INI"_s));
    if (!name) {
        endWithUnreadableSkin();
        return;
    }
    loadSkin(*name);
}

void Main::loadSkin(const QString& name)
{
    const std::optional<QString> folder = skinFolder(txt_InitDir, name);
    // A skin folder that is a symbolic link out of "skins" is no skin.
    if (!folder || !liesWithin(QDir(txt_InitDir).filePath(u"skins"_s), *folder)
        || !m_look.lst_Skin.load(QDir(*folder).filePath(u"SKIN.DRV"_s))) {
        endWithUnreadableSkin();
        return;
    }
    // Set only once SKIN.DRV has loaded, so refuseSkin compares DefaultSkin against the skin whose
    // pictures just failed.
    m_skinName = name;
    m_skinFolder = *folder;
    Skin_Load();
}

void Main::Skin_Load()
{
    // The picture limit comes from the screen's pixel size. Any failure to read the skin goes to
    // refuseSkin.
    if (const std::optional<MainSkin> skin
        = readMainSkin(m_look.lst_Skin, m_skinFolder, QLocale(), pictureLimit(m_program.system().screenSizePixels()))) {
        applySkin(*skin);
        // Marks the new skin's outline as due. A hidden window gets its cut in setVisible just
        // before it shows.
        m_outlineDue = true;
        if (isVisible())
            Make_Form_Transparent();
        return;
    }
    refuseSkin();
}

void Main::refuseSkin()
{
    // Falling back to a broken default skin would never end.
    if (m_skinName == DefaultSkin) {
        endWithUnreadableSkin();
        return;
    }
    m_program.dialogs().warning(messageText(m_program.texts(), 232));
    // Makes later starts use the default skin. The write's result is ignored because the next line
    // names the skin directly.
    static_cast<void>(writeTextLines(m_program.programFile(u"SKIN.INI"_s), {DefaultSkin}));
    // Named directly, so that a SKIN.INI that cannot be written does not bring the broken skin back.
    loadSkin(DefaultSkin);
}

void Main::applySkin(const MainSkin& skin)
{
    // setPicture keeps the address of the ClockLook member, not a copy, so the face follows these
    // assignments.
    m_look.pic_OFF = skin.stopped;
    m_look.pic_ON = skin.running;
    setPicture(m_look.pic_OFF);
    // Both clock labels get the skin's size and family, so the shadow keeps the time's metrics.
    for (QLabel* clock : {ui->lbl_Time, ui->lbl_TimeShadow}) {
        QFont font = clock->font();
        font.setPointSizeF(skin.clockPoints);
        font.setFamily(skin.clockFont);
        clock->setFont(font);
    }
    for (QWidget* command : {ui->lbl_SnapShot, ui->lbl_Play_Pause, ui->lbl_Restart})
        setFontFamily(*command, skin.symbolFont);
    ui->lbl_SnapShot->setText(skin.snapShotCaption);
    ui->lbl_Restart->setText(skin.restartCaption);
    setFontFamily(*ui->lbl_FontPiu, skin.sizeFont);
    setFontFamily(*ui->lbl_FontMeno, skin.sizeFont);
    ui->lbl_FontPiu->setText(skin.largerCaption);
    ui->lbl_FontMeno->setText(skin.smallerCaption);
    setTextColour(*ui->lbl_Time, skin.clockColour);
    ui->lbl_TimeShadow->setHidden(!skin.shadow.visible);
    if (skin.shadow.visible)
        setTextColour(*ui->lbl_TimeShadow, colourFromBgr(skin.shadow.colour));
    // The casts give the braced list one element type, QWidget*, which initializer_list deduction
    // needs.
    for (QWidget* command : {static_cast<QWidget*>(ui->lbl_SnapShot), static_cast<QWidget*>(ui->lbl_FontPiu),
             static_cast<QWidget*>(ui->lbl_FontMeno), static_cast<QWidget*>(ui->lbl_Play_Pause),
             static_cast<QWidget*>(ui->lbl_Restart), static_cast<QWidget*>(ui->lbl_Effect)})
        setTextColour(*command, skin.commandColour);
    // Kept in the shared look; this window does not draw the compact picture.
    m_look.pic_Compact = skin.compact;
}

void Main::Make_Form_Transparent()
{
    if (!m_outlineDue)
        return;
    // Cleared before any work, so the recursive call below returns at once when the fallback skin
    // was already cut. If the window is hidden, that call instead cuts the default skin. If the
    // default's picture also fails, refuseSkin ends the program and the call returns.
    m_outlineDue = false;
    const QPixmap& stopped = m_look.pic_OFF.pixmap();
    // The skin's load read only the picture's header: data that does not decode is found here.
    if (stopped.isNull()) {
        refuseSkin();
        Make_Form_Transparent();
        return;
    }
    // Pixels of the mask colour, red through colourFromBgr, fall outside the window.
    m_program.facilities().shaper->shape(*this, stopped.toImage(), colourFromBgr(MaskColour).rgb());
}

void Main::setVisible(bool visible)
{
    // Before the window exists: a translucent window can only be made so when it is created.
    if (visible)
        Make_Form_Transparent();
    QWidget::setVisible(visible);
}

void Main::endWithUnreadableSkin()
{
    m_program.dialogs().critical(messageText(m_program.texts(), 225));
    m_program.endFatally();
}

void Main::Get_ADSLFlag()
{
    // Only whether the file exists matters; its contents are not read.
    m_program.config().setConnection(QFileInfo::exists(m_program.programFile(QStringLiteral("ADSL.CFG"))));
}

void Main::Timer1_Timer()
{
    // A tick means the count runs again, so any blink stops and the clock shows.
    Timer2().setEnabled(false);
    ui->lbl_Time->setHidden(false);
    const Count& count = m_program.count();
    showClock(count.fieldsClock());
    // Count-up counts have no remaining time, so they get no remaining-time notices.
    if (count.countsUp())
        return;
    const std::optional<EndEffect> effect = count.effect();
    m_notices.shown(count.fields().remainingSeconds(), effect, effectName(effect));
}

void Main::countEnded()
{
    const std::optional<EndEffect> effect = m_program.count().effect();
    // Notices go out before the end effect runs, with the snooze length from the extra options.
    m_notices.ended(effect, effectName(effect), m_program.extraOptions().snoozeMinutes());
    Select_Action();
}

void Main::countCancelled()
{
    stopBlinking();
    ui->lbl_Time->setText(Stopped);
    nameWindow(*this, {});
    setPlayPauseShown(false);
    setRestartShown(false);
    showRunning(false);
    if (m_program.hasCompact())
        m_program.compact().showIdle();
}

void Main::showClock(const QString& clock)
{
    ui->lbl_Time->setText(clock);
    const Count& count = m_program.count();
    // Counting up, the caption names what the count waits for, otherwise the count's name. When
    // that is empty, it uses the duration. An unnamed 00:10:00 count passes "00:10:00" with the
    // current clock.
    const QString& slot = count.countsUp() ? count.waitingFor() : count.name();
    setWindowTitle(ClockText::caption(slot.isEmpty() ? count.durationClock() : slot, clock));
}

const QString& Main::txt_Ore() const
{
    return m_program.count().fields().ore();
}

const QString& Main::txt_Minuti() const
{
    return m_program.count().fields().minuti();
}

const QString& Main::txt_Secondi() const
{
    return m_program.count().fields().secondi();
}

// Each timer tick flips the clock's visibility, and the compact window mirrors it. While
// txt_FlagCompact is "0", the main view is in use, and the compact window is hidden on every tick.
void Main::Timer2_Timer()
{
    if (m_look.txt_FlagCompact == u"0")
        m_program.compact().hide();
    const bool show = ui->lbl_Time->isHidden();
    ui->lbl_Time->setHidden(!show);
    m_program.compact().setClockShown(show);
}

void Main::stopBlinking()
{
    Timer2().setEnabled(false);
    ui->lbl_Time->setHidden(false);
    if (m_program.hasCompact())
        m_program.compact().setClockShown(true);
}

void Main::Select_Action()
{
    // After an end, play/pause gives way to restart, whose tooltip lists the start values, such as
    // [ h: 1  m: 30  s: 0 ].
    ui->lbl_Play_Pause->setHidden(true);
    m_program.compact().showEnded();
    ui->lbl_Restart->setHidden(false);
    const SettingsRecord options = m_program.count().startedWith();
    ui->lbl_Restart->setToolTip(withKey(m_program.texts().line(17), u"R"_s) + u"  [ h: "_s + options.hours + u"  m: "_s
        + options.minutes + u"  s: "_s + options.seconds + u" ]"_s);
    const std::optional<EndEffect> effect = endEffectAt(options.effect);
    // With no effect, only the restart set-up above happens.
    if (!effect)
        return;
    const bool snapshot = options.snapshot == 1;
    switch (*effect) {
    case EndEffect::Sound:
        // A sound effect without a file does nothing more, and play/pause stays enabled.
        if (options.soundPath.isEmpty())
            return;
        Esegui_Suono();
        // Play/pause is disabled while a sound or blink effect runs.
        ui->lbl_Play_Pause->setEnabled(false);
        break;
    case EndEffect::Blink:
        Esegui_Effetto();
        ui->lbl_Play_Pause->setEnabled(false);
        break;
    case EndEffect::SwitchOff:
        if (snapshot)
            Esegui_SaveScreenCapture();
        Esegui_PowerOFF();
        break;
    case EndEffect::HangUp:
        Esegui_HangUP();
        break;
    case EndEffect::HangUpAndSwitchOff:
        if (snapshot)
            Esegui_SaveScreenCapture();
        Esegui_HANGUP_and_POWEROFF();
        break;
    case EndEffect::Picture:
        // Loading the window runs its own set-up before the picture goes in.
        m_program.displayImage().hide();
        Esegui_Display_Image();
        break;
    case EndEffect::Hibernate:
        Esegui_HIBERNATE();
        break;
    case EndEffect::Program:
        Esegui_RunExternal();
        break;
    case EndEffect::LockWorkstation:
        Esegui_LockWorkstation();
        break;
    case EndEffect::Message:
        Esegui_Display_Text();
        break;
    }
}

void Main::lbl_Play_Pause_Click()
{
    // Resumes a count that is not ticking and pauses one that is.
    setCountRunning(!m_program.count().isTicking());
}

void Main::setCountRunning(bool running)
{
    Count& count = m_program.count();
    if (running)
        count.resume();
    else
        count.pause();
}

void Main::lbl_Restart_Click()
{
    restartCount();
}

void Main::restartCount()
{
    Count& count = m_program.count();
    // A count started with OK starts again from the options dialog's current values.
    if (!count.startedByCommand()) {
        m_program.config().Start_Timer();
    } else {
        // A command's count again as it was started, whatever the options dialog holds.
        const SettingsRecord values = count.startedWith();
        // Starts with the same values and name. Only on success is the options dialog hidden and
        // the lock shown when the count had a password.
        if (count.start(values, true, count.name())) {
            if (m_program.hasConfig())
                m_program.config().hide();
            if (values.passwordOn)
                m_program.showLock(values.password);
        }
    }
    // Restart hides in both windows even when the start was refused.
    ui->lbl_Restart->setHidden(true);
    m_program.compact().setRestartShown(false);
}

void Main::lbl_Effect_Click()
{
    // Rebuilt on every open, so the entries follow the language now loaded.
    ui->Combo_Effects->clear();
    for (const int line : QuickChoiceLines) {
        if (line != Blank) {
            ui->Combo_Effects->addItem(m_program.texts().line(line));
            continue;
        }
        // A screen reader names the blank entry's effect, and that it is chosen in the options.
        ui->Combo_Effects->addItem(u" "_s);
        // The combo position equals the entry's position in QuickChoiceLines, which endEffectAt
        // expects.
        const int position = ui->Combo_Effects->count() - 1;
        ui->Combo_Effects->setItemData(position,
            effectName(endEffectAt(position)) + u" — "_s + m_program.texts().line(OptionsLine), Qt::AccessibleTextRole);
    }
    // The list opens on the effect in force (a running or paused count's own, else the options'), or on nothing.
    ui->Combo_Effects->setCurrentIndex(
        positionOf(m_program.count().inProgress() ? m_program.count().effect() : m_program.config().effect()));
    ui->Combo_Effects->setHidden(false);
}

void Main::Combo_Effects_Click()
{
    const int chosen = ui->Combo_Effects->currentIndex();
    // No choice, or a blank entry, leaves the effects unchanged and the list open.
    if (chosen < 0 || ui->Combo_Effects->currentText() == u" ")
        return;
    // The quick choice changes the effect of the count in force and the options' effect.
    const std::optional<EndEffect> effect = endEffectAt(chosen);
    m_program.count().setEffect(effect);
    m_program.config().setEffect(effect);
    ui->Combo_Effects->setHidden(true);
}

void Main::lbl_FontPiu_Click()
{
    changeClockPoints(ClockPointsStep);
}

void Main::lbl_FontMeno_Click()
{
    changeClockPoints(-ClockPointsStep);
}

void Main::changeClockPoints(qreal step)
{
    for (QLabel* clock : {ui->lbl_Time, ui->lbl_TimeShadow}) {
        QFont font = clock->font();
        // Both labels change by the same step. For example, 24 points plus 4 gives 28 if
        // boundedClockPoints allows it.
        font.setPointSizeF(boundedClockPoints(font.pointSizeF() + step));
        clock->setFont(font);
    }
}

void Main::lbl_SnapShot_Click()
{
    emit snapShotRequested();
}

void Main::lbl_About_Click()
{
    // The main window and the options dialog hide, and About reloads its texts before it shows.
    hide();
    m_program.config().hide();
    About& about = m_program.about();
    about.hide();
    about.Get_Language();
    about.show();
}

void Main::lbl_AlwaysTop_Click()
{
    // txt_Top "0" means not on top now, so this click turns on-top on. The flag then flips to "1",
    // and the marker Shape_Top shows.
    const bool onTop = m_look.txt_Top == u"0";
    // Changing the flag hides a window; showing it again is part of the change.
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    m_program.showMain();
    m_look.txt_Top = onTop ? u"1"_s : u"0"_s;
    ui->Shape_Top->setVisible(onTop);
    if (!onTop)
        update();
}

void Main::lbl_Minimize_Click()
{
    hide();
    Compact& compact = m_program.compact();
    compact.hide();
    compact.Get_Language();
    compact.show();
    compact.Check_AlwaysOnTop();
    compact.setClockShown(true);
    // Records that the compact view is in use; showCountWindows and Timer2_Timer read this flag.
    m_look.txt_FlagCompact = u"1"_s;
    compact.showRunning(m_program.count().isTicking());
}

void Main::lbl_Opzioni_Click()
{
    hide();
    m_program.showConfig();
    // Apply works only while the clock shows something other than 00:00:00.
    m_program.config().setApplyEnabled(ui->lbl_Time->text() != Stopped);
}

void Main::lbl_Chiudi_Click()
{
    m_program.end();
}

void Main::countStarted()
{
    // The count's schedule has started; building and showing its windows here does not delay the end.
    setRestartShown(false);
    showEffect(effectName(m_program.count().effect()));
    showCountWindows();
    setPlayPauseShown(true);
    // Space and Enter press the command with the focus: after a start, pause.
    ui->lbl_Play_Pause->setFocus(Qt::OtherFocusReason);
}

void Main::showCountWindows()
{
    Compact& compact = m_program.compact();
    showCountStarted();
    compact.showCountStarted();
    // With the compact view in use, the compact window shows and this one hides; otherwise the
    // reverse.
    if (m_look.txt_FlagCompact != u"1") {
        compact.hide();
        m_program.showMain();
    } else {
        compact.show();
        hide();
    }
}

MyLock& Main::lockWith(const QString& password)
{
    hide();
    MyLock& lock = m_program.lock(password);
    QPoint origin;
    // Without a primary screen, the lock is placed from (0,0).
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        origin = screen->geometry().topLeft();
    const SystemInfo& system = m_program.system();
    lock.move(origin + QPoint(system.toPixelsX(LockOffsetTwips), system.toPixelsY(LockOffsetTwips)));
    lock.hideSecurity();
    return lock;
}

QString Main::effectName(std::optional<EndEffect> effect)
{
    // Empty when there is no effect, which showEffect shows as "[  ]".
    return effect ? m_program.texts().line(nameLineOf(*effect)) : QString();
}

QString Main::clockText() const
{
    return ui->lbl_Time->text();
}

void Main::showEffect(const QString& name)
{
    ui->lbl_Effect->setText(u"[ "_s + name + u" ]"_s);
}

void Main::setRestartShown(bool shown)
{
    ui->lbl_Restart->setHidden(!shown);
}

bool Main::snapShotShown() const
{
    return !ui->lbl_SnapShot->isHidden();
}

void Main::hideSnapShot()
{
    ui->lbl_SnapShot->hide();
}

void Main::setPlayPauseCaption(bool running)
{
    // The caption comes from the skin table: entry 12 for running, 11 for paused.
    ui->lbl_Play_Pause->setText(m_look.lst_Skin.line(running ? 12 : 11));
}

void Main::setPlayPauseShown(bool shown)
{
    ui->lbl_Play_Pause->setHidden(!shown);
}

void Main::showRunning(bool running)
{
    setPlayPauseCaption(running);
    setPicture(running ? m_look.pic_ON : m_look.pic_OFF);
    // Paused always takes the shadow from skin entry 17. Running takes entry 18 only in the
    // Digital Readout font, and otherwise leaves the shadow as it is.
    if (!running)
        showShadowFromSkin(17);
    else if (ui->lbl_Time->font().family() == u"Digital Readout")
        showShadowFromSkin(18);
}

void Main::showCountStarted()
{
    ui->lbl_Play_Pause->setText(m_look.lst_Skin.line(12));
    ui->lbl_Play_Pause->setEnabled(true);
    setPicture(m_look.pic_ON);
    if (const std::optional<QColor> shadow = skinShadowColour(18))
        setTextColour(*ui->lbl_TimeShadow, *shadow);
}

void Main::setClockFont(const QString& family)
{
    if (!family.isEmpty())
        setFontFamily(*ui->lbl_Time, family);
}

void Main::applyClockFont(const QString& family)
{
    setClockFont(family);
    // The shadow shows only for the family named in skin entry 8.
    ui->lbl_TimeShadow->setHidden(family != m_look.lst_Skin.line(8));
    if (m_program.count().isTicking()) {
        if (const std::optional<QColor> shadow = skinShadowColour(18))
            setTextColour(*ui->lbl_TimeShadow, *shadow);
        setPicture(m_look.pic_ON);
    } else {
        // When not ticking, this replaces the family check just made, and the shadow shows only if
        // entry 17 holds a colour.
        ui->lbl_TimeShadow->setHidden(!skinShadowColour(17));
    }
}

void Main::setPicture(const SkinPicture& picture)
{
    // Stores the address, so the picture must outlive its use here. Callers pass ClockLook
    // members.
    m_picture = &picture;
    update();
}

const QPixmap& Main::picture() const
{
    // A shared empty pixmap stands for no picture, which paintEvent then skips.
    static const QPixmap none;
    return m_picture ? m_picture->pixmap() : none;
}

std::optional<QColor> Main::skinShadowColour(int skinLine)
{
    const std::optional<SkinShadow> shadow = skinShadow(m_look.lst_Skin.line(skinLine));
    if (!shadow || !shadow->visible)
        return std::nullopt;
    return colourFromBgr(shadow->colour);
}

void Main::showShadowFromSkin(int skinLine)
{
    const std::optional<QColor> colour = skinShadowColour(skinLine);
    ui->lbl_TimeShadow->setHidden(!colour);
    if (colour)
        setTextColour(*ui->lbl_TimeShadow, *colour);
}

void Main::paintEvent(QPaintEvent* event)
{
    // The base paint comes first, then the face is drawn over the palette's fill.
    QWidget::paintEvent(event);
    const QPixmap& face = picture();
    if (face.isNull())
        return;
    QPainter painter(this);
    // Where the window is drawn translucent the outside must stay clear; elsewhere the mask hides it anyway.
    if (!mask().isEmpty())
        painter.setClipRegion(mask());
    painter.drawPixmap(0, 0, face);
}

void Main::mouseMoveEvent(QMouseEvent* event)
{
    // Only the window's own surface hides the trigger, not its controls.
    const QPointF position = event->position();
    // Fires on every move in the trigger column, so a slow pass may emit snapShotRequested more
    // than once.
    if (!childAt(position.toPoint()) && isSnapShotColumn(position.x(), m_program.system().twipsPerPixelX()))
        emit snapShotRequested();
    QWidget::mouseMoveEvent(event);
}

void Main::closeEvent(QCloseEvent* event)
{
    // The close is accepted, and the program's end handles closing the other windows.
    event->accept();
    m_program.end();
}

void Main::contextMenuEvent(QContextMenuEvent* event)
{
    // exec blocks until the menu closes, at the pointer's screen position.
    CountMenu::build(m_program)->exec(event->globalPos());
}
