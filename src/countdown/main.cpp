#include "main.h"
#include "ui_main.h"

#include "about/about.h"
#include "actions/displayimage.h"
#include "actions/snapshot.h"
#include "app/accessibility.h"
#include "app/program.h"
#include "core/regularfile.h"
#include "core/textlines.h"
#include "countdown/clocktext.h"
#include "countdown/commandkeys.h"
#include "countdown/commandnames.h"
#include "countdown/compact.h"
#include "countdown/countchange.h"
#include "countdown/countmenu.h"
#include "countdown/facedrag.h"
#include "i18n/messagetext.h"
#include "settings/config.h"
#include "skins/mainskin.h"
#include "skins/skinfiles.h"
#include "skins/skinvalues.h"
#include "ui_compact.h"
#include "ui_config.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <tuple>

using namespace Qt::StringLiterals;

namespace {

constexpr int WidthTwips = 7455;
constexpr int HeightTwips = 3705;
/// Pure red in the 0x00BBGGRR layout: the skin pictures' colour for "outside the window".
constexpr quint32 MaskColour = 255;
constexpr qreal ClockPointsStep = 4;
/// The pixel column whose pointer movement opens the snapshot viewer.
constexpr qint64 SnapShotColumn = 515;
/// Language lines of the quick choice entries; the effects that need the options dialog's fields stay blank.
constexpr int Blank = -1;
constexpr int QuickChoiceLines[] = {30, 32, 37, 38, 39, Blank, 60, Blank, 65, Blank};
/// The options' name, which a screen reader gives with a blank quick choice.
constexpr int OptionsLine = 13;

const QString DefaultSkin = u"Metal"_s;
const QString Stopped = u"00:00:00"_s;

bool isSnapShotColumn(qreal x, double twipsPerPixel)
{
    const qint64 pixelTwips = qRound64(twipsPerPixel);
    return pixelTwips > 0 && qRound64(x * twipsPerPixel) / pixelTwips == SnapShotColumn;
}

void setFontFamily(QWidget& widget, const QString& family)
{
    QFont font = widget.font();
    font.setFamily(family);
    widget.setFont(font);
}

} // namespace

void setTextColour(QWidget& widget, const QColor& colour)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget.setPalette(palette);
}

void centreOnScreen(QWidget& window)
{
    if (const QScreen* screen = window.screen())
        window.move(screen->geometry().center() - window.rect().center());
}

Main::Main(Program& program)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
    , m_program(program)
    , ui(std::make_unique<Ui::Main>())
    , m_timer1(program.createTimer(1000))
    , m_timer2(program.createTimer(1000))
    , m_fields([this] {
        Timer1().setEnabled(false);
        m_notices.ended(m_program.config().controls().Combo_Effect->currentText());
        stopWaiting();
        emit countEnded();
        Select_Action();
    })
    , m_notices(*program.facilities().notifications, lst_Language)
{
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
    setMouseTracking(true);
    connectCommands();
}

Main::~Main() = default;

void Main::connectCommands()
{
    connect(m_timer1.get(), &Timer::timeout, this, &Main::Timer1_Timer);
    // A running count holds off idle sleep, which would make its end late by the length of the sleep.
    connect(m_timer1.get(), &Timer::enabledChanged, this, [this](bool counting) {
        Power& power = *m_program.facilities().power;
        if (counting)
            power.inhibitIdleSleep();
        else
            power.allowIdleSleep();
    });
    connect(m_timer2.get(), &Timer::timeout, this, &Main::Timer2_Timer);
    connect(ui->lbl_Play_Pause, &ClickLabel::clicked, this, &Main::lbl_Play_Pause_Click);
    connect(ui->lbl_Restart, &ClickLabel::clicked, this, &Main::lbl_Restart_Click);
    connect(ui->lbl_Effect, &ClickLabel::clicked, this, &Main::lbl_Effect_Click);
    connect(ui->Combo_Effects, &QComboBox::activated, this, &Main::Combo_Effects_Click);
    connect(ui->lbl_FontPiu, &ClickLabel::clicked, this, &Main::lbl_FontPiu_Click);
    connect(ui->lbl_FontMeno, &ClickLabel::clicked, this, &Main::lbl_FontMeno_Click);
    connect(ui->lbl_SnapShot, &ClickLabel::clicked, this, &Main::lbl_SnapShot_Click);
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
    connect(m_timer1.get(), &Timer::enabledChanged, this,
        [this](bool counting) { namePlayPause(*ui->lbl_Play_Pause, lst_Language, counting); });
    new FaceDrag(*this);
}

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
    txt_InitDir = m_program.programFolder();
    if (const std::optional<QString> marker = driveMarkerPath(txt_InitDir))
        writeTextLines(*marker, {QDir::toNativeSeparators(txt_InitDir)});
}

void Main::Set_Language()
{
    lst_Language.load(m_program.programFile(u"LANGUAGE.DRV"_s));
}

void Main::Get_Language()
{
    const std::pair<int, QWidget*> tips[] = {
        {18, ui->lbl_AlwaysTop},
        {12, ui->lbl_Minimize},
        {14, ui->lbl_About},
        {15, ui->lbl_Chiudi},
        {19, ui->lbl_SnapShot},
        {22, ui->lbl_Effect},
    };
    for (const auto& [line, control] : tips)
        control->setToolTip(lst_Language.line(line));
    const std::tuple<int, QWidget*, QString> keyedTips[] = {
        {10, ui->lbl_FontPiu, u"+"_s},
        {11, ui->lbl_FontMeno, u"-"_s},
        {13, ui->lbl_Opzioni, u"O"_s},
        {16, ui->lbl_Play_Pause, u"P"_s},
        {17, ui->lbl_Restart, u"R"_s},
    };
    for (const auto& [line, control, key] : keyedTips)
        control->setToolTip(withKey(lst_Language.line(line), key));
    namePlayPause(*ui->lbl_Play_Pause, lst_Language, Timer1().isEnabled());
    nameWindow(*this, {});
    ui->Combo_Effects->setAccessibleName(lst_Language.line(22));
}

void Main::Skin_Get()
{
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
        || !lst_Skin.load(QDir(*folder).filePath(u"SKIN.DRV"_s))) {
        endWithUnreadableSkin();
        return;
    }
    m_skinName = name;
    m_skinFolder = *folder;
    Skin_Load();
}

void Main::Skin_Load()
{
    if (const std::optional<MainSkin> skin
        = readMainSkin(lst_Skin, m_skinFolder, QLocale(), pictureLimit(m_program.system().screenSizePixels()))) {
        applySkin(*skin);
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
    m_program.dialogs().warning(messageText(lst_Language, 232));
    writeTextLines(m_program.programFile(u"SKIN.INI"_s), {DefaultSkin});
    // Named directly, so that a SKIN.INI that cannot be written does not bring the broken skin back.
    loadSkin(DefaultSkin);
}

void Main::applySkin(const MainSkin& skin)
{
    pic_OFF = skin.stopped;
    pic_ON = skin.running;
    setPicture(pic_OFF);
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
    for (QWidget* command : {static_cast<QWidget*>(ui->lbl_SnapShot), static_cast<QWidget*>(ui->lbl_FontPiu),
             static_cast<QWidget*>(ui->lbl_FontMeno), static_cast<QWidget*>(ui->lbl_Play_Pause),
             static_cast<QWidget*>(ui->lbl_Restart), static_cast<QWidget*>(ui->lbl_Effect)})
        setTextColour(*command, skin.commandColour);
    pic_Compact = skin.compact;
}

void Main::Make_Form_Transparent()
{
    if (!m_outlineDue)
        return;
    m_outlineDue = false;
    const QPixmap& stopped = pic_OFF.pixmap();
    // The skin's load read only the picture's header: data that does not decode is found here.
    if (stopped.isNull()) {
        refuseSkin();
        Make_Form_Transparent();
        return;
    }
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
    m_program.dialogs().critical(messageText(lst_Language, 225));
    m_program.endFatally();
}

void Main::Get_ADSLFlag()
{
    m_program.config().controls().chk_Connection->setChecked(
        QFileInfo::exists(m_program.programFile(QStringLiteral("ADSL.CFG"))));
}

void Main::Timer1_Timer()
{
    Timer2().setEnabled(false);
    ui->lbl_Time->setHidden(false);
    showClock(ClockText::clock(txt_Ore(), txt_Minuti(), txt_Secondi()));
    m_clockShowsCount = true;
    if (m_countsUp) {
        m_fields.setRemainingSeconds(std::min(m_fields.remainingSeconds() + 1, CountChange::LongestCount));
        return;
    }
    const QComboBox& effect = *m_program.config().controls().Combo_Effect;
    m_notices.shown(m_fields.remainingSeconds(), effect.currentIndex(), effect.currentText());
    m_fields.decrementSeconds();
}

void Main::showClock(const QString& clock)
{
    ui->lbl_Time->setText(clock);
    if (m_countsUp) {
        setWindowTitle(ClockText::caption(m_waitingFor, clock));
        return;
    }
    const Ui::Config& configured = m_program.config().controls();
    setWindowTitle(ClockText::caption(
        ClockText::clock(configured.txt_Ore->text(), configured.txt_Minuti->text(), configured.txt_Secondi->text()),
        clock));
}

void Main::setRemaining(long long seconds)
{
    m_fields.setRemainingSeconds(seconds);
    showClock(ClockText::clock(txt_Ore(), txt_Minuti(), txt_Secondi()));
    m_fields.setRemainingSeconds(seconds - 1);
    m_clockShowsCount = true;
}

void Main::countStarting()
{
    stopWaiting();
    m_clockShowsCount = false;
}

void Main::startWaiting(const QString& waitingFor, bool countUp)
{
    m_waitingFor = waitingFor;
    m_countsUp = countUp;
    if (countUp)
        m_fields.setRemainingSeconds(0);
}

void Main::stopWaiting()
{
    if (m_waitingFor.isEmpty())
        return;
    m_waitingFor.clear();
    m_countsUp = false;
    emit waitEnded();
}

void Main::endCount()
{
    stopWaiting();
    m_fields.setRemainingSeconds(0);
    Timer1_Timer();
}

void Main::Timer2_Timer()
{
    if (txt_FlagCompact == u"0")
        m_program.compact().hide();
    const bool show = ui->lbl_Time->isHidden();
    ui->lbl_Time->setHidden(!show);
    m_program.compact().controls().lbl_Time->setHidden(!show);
}

void Main::Select_Action()
{
    ui->lbl_Play_Pause->setHidden(true);
    // A compact window closed during the count is made afresh here and shows: with the clock's last time, not blank.
    Ui::Compact& compact = m_program.compact().controls();
    compact.lbl_Time->setHidden(false);
    compact.lbl_Play_Pause->setEnabled(false);
    ui->lbl_Restart->setHidden(false);
    compact.lbl_Restart->setHidden(false);
    const Ui::Config& configured = m_program.config().controls();
    ui->lbl_Restart->setToolTip(withKey(lst_Language.line(17), u"R"_s) + u"  [ h: "_s + configured.txt_Ore->text()
        + u"  m: "_s + configured.txt_Minuti->text() + u"  s: "_s + configured.txt_Secondi->text() + u" ]"_s);
    switch (configured.Combo_Effect->currentIndex()) {
    case 0:
        if (configured.txt_Suono->text().isEmpty())
            return;
        Esegui_Suono();
        ui->lbl_Play_Pause->setEnabled(false);
        break;
    case 1:
        Esegui_Effetto();
        ui->lbl_Play_Pause->setEnabled(false);
        break;
    case 2:
        if (configured.chk_Snapshot->isChecked())
            Esegui_SaveScreenCapture();
        Esegui_PowerOFF();
        break;
    case 3:
        Esegui_HangUP();
        break;
    case 4:
        if (configured.chk_Snapshot->isChecked())
            Esegui_SaveScreenCapture();
        Esegui_HANGUP_and_POWEROFF();
        break;
    case 5:
        // Loading the window runs its own set-up before the picture goes in.
        m_program.displayImage().hide();
        Esegui_Display_Image();
        break;
    case 6:
        Esegui_HIBERNATE();
        break;
    case 7:
        Esegui_RunExternal();
        break;
    case 8:
        Esegui_LockWorkstation();
        break;
    case 9:
        Esegui_Display_Text();
        break;
    default:
        break;
    }
}

void Main::lbl_Play_Pause_Click()
{
    if (Timer1().isEnabled()) {
        Timer1().setEnabled(false);
        ui->lbl_Play_Pause->setText(lst_Skin.line(11));
        setPicture(pic_OFF);
        showShadowFromSkin(17);
    } else {
        Timer1().setEnabled(true);
        ui->lbl_Play_Pause->setText(lst_Skin.line(12));
        setPicture(pic_ON);
        if (ui->lbl_Time->font().family() == u"Digital Readout")
            showShadowFromSkin(18);
    }
}

void Main::lbl_Restart_Click()
{
    m_program.config().Start_Timer();
    ui->lbl_Restart->setHidden(true);
    m_program.compact().controls().lbl_Restart->setHidden(true);
}

void Main::lbl_Effect_Click()
{
    ui->Combo_Effects->clear();
    const QComboBox& effects = *m_program.config().controls().Combo_Effect;
    for (const int line : QuickChoiceLines) {
        if (line != Blank) {
            ui->Combo_Effects->addItem(lst_Language.line(line));
            continue;
        }
        // A screen reader names the blank entry's effect, and that it is chosen in the options.
        ui->Combo_Effects->addItem(u" "_s);
        const int position = ui->Combo_Effects->count() - 1;
        ui->Combo_Effects->setItemData(
            position, effects.itemText(position) + u" — "_s + lst_Language.line(OptionsLine), Qt::AccessibleTextRole);
    }
    // The list opens on the effect in force, or on nothing when there is none.
    ui->Combo_Effects->setCurrentIndex(effects.currentIndex());
    ui->Combo_Effects->setHidden(false);
}

void Main::Combo_Effects_Click()
{
    const int chosen = ui->Combo_Effects->currentIndex();
    if (chosen < 0 || ui->Combo_Effects->currentText() == u" ")
        return;
    QComboBox& effects = *m_program.config().controls().Combo_Effect;
    effects.setCurrentIndex(chosen);
    ui->lbl_Effect->setText(u"[ "_s + effects.currentText() + u" ]"_s);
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
    hide();
    m_program.config().hide();
    About& about = m_program.about();
    about.hide();
    about.Get_Language();
    about.show();
}

void Main::lbl_AlwaysTop_Click()
{
    const bool onTop = txt_Top == u"0";
    // Changing the flag hides a window; showing it again is part of the change.
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    m_program.showMain();
    txt_Top = onTop ? u"1"_s : u"0"_s;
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
    Ui::Compact& view = compact.controls();
    view.lbl_Time->setHidden(false);
    txt_FlagCompact = u"1"_s;
    if (Timer1().isEnabled()) {
        view.lbl_Play_Pause->setText(u" || "_s);
        view.lbl_Play_Pause->setEnabled(true);
    } else {
        view.lbl_Play_Pause->setText(u" > "_s);
    }
}

void Main::lbl_Opzioni_Click()
{
    hide();
    m_program.showConfig();
    m_program.config().controls().Command5->setEnabled(ui->lbl_Time->text() != Stopped);
}

void Main::lbl_Chiudi_Click()
{
    m_program.end();
}

void Main::setPicture(const SkinPicture& picture)
{
    m_picture = &picture;
    update();
}

const QPixmap& Main::picture() const
{
    static const QPixmap none;
    return m_picture ? m_picture->pixmap() : none;
}

std::optional<QColor> Main::skinShadowColour(int skinLine)
{
    const std::optional<SkinShadow> shadow = skinShadow(lst_Skin.line(skinLine));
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
    if (!childAt(position.toPoint()) && isSnapShotColumn(position.x(), m_program.system().twipsPerPixelX()))
        emit snapShotRequested();
    QWidget::mouseMoveEvent(event);
}

void Main::closeEvent(QCloseEvent* event)
{
    event->accept();
    m_program.end();
}

void Main::contextMenuEvent(QContextMenuEvent* event)
{
    CountMenu::build(m_program)->exec(event->globalPos());
}
