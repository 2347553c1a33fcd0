/*
 * The compact tool window shows the clock over the skin's compact picture and runs play/pause,
 * restart and switch from clicks, keys and the context menu. The constructor fixes the design's
 * size and colours and wires each command to its handler. It follows the count's signals to keep
 * the play/pause caption and name current. The timer's tick copies the program's clock text into
 * lbl_Time. Form_Load applies the on-top flag, the picture and the skin's fonts and colours.
 * Closing the window or pressing switch both go back to the main window.
 */
#include "compact.h"
#include "ui_compact.h"

#include "app/accessibility.h"
#include "app/program.h"
#include "app/windowlooks.h"
#include "countdown/clocklook.h"
#include "countdown/commandkeys.h"
#include "countdown/commandnames.h"
#include "countdown/count.h"
#include "countdown/countmenu.h"
#include "countdown/endkeys.h"
#include "countdown/facedrag.h"
#include "countdown/whileshown.h"
#include "platform/systeminfo.h"
#include "skins/skinvalues.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QPainter>

namespace {

// The window's top-left corner in twips, turned into pixels by the system's conversion when the
// window is built.
constexpr int LeftTwips = 45;
constexpr int TopTwips = 285;
// The play/pause caption: " || " while a count runs, " > " while it is paused.
const QString Running = QStringLiteral(" || ");
const QString Paused = QStringLiteral(" > ");

} // namespace

Compact::Compact(Program& program)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_program(program)
    , ui(std::make_unique<Ui::Compact>())
    , m_timer1(program.createTimer(500))
{
    ui->setupUi(this);
    // A black background filled by the widget itself, under the skin picture that paintEvent
    // draws.
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
    setTextColour(*ui->lbl_Time, QColor(0xFF, 0xFF, 0x00));
    setTextColour(*ui->lbl_TimeShadow, QColor(0x40, 0x40, 0x00));
    markDecorative(*ui->lbl_TimeShadow);
    const QColor highlightText = palette().color(QPalette::HighlightedText);
    for (QWidget* command : {static_cast<QWidget*>(ui->lbl_Play_Pause), static_cast<QWidget*>(ui->lbl_Restart),
             static_cast<QWidget*>(ui->lbl_Switch)})
        setTextColour(*command, highlightText);
    // The window keeps the design's size, so the skin picture drawn at 0,0 always fills it.
    setFixedSize(size());
    move(program.system().toPixelsX(LeftTwips), program.system().toPixelsY(TopTwips));

    connect(m_timer1.get(), &Timer::timeout, this, &Compact::Timer1_Timer);
    connect(ui->lbl_Play_Pause, &ClickLabel::clicked, this, &Compact::lbl_Play_Pause_Click);
    connect(ui->lbl_Restart, &ClickLabel::clicked, this, &Compact::lbl_Restart_Click);
    connect(ui->lbl_Switch, &ClickLabel::clicked, this, &Compact::lbl_Switch_Click);
    // Escape is bound to no command, so CommandKeys swallows it and it does nothing here.
    // CommandKeys takes the window as its parent.
    new CommandKeys(*this,
        {{Qt::Key_P, ui->lbl_Play_Pause}, {Qt::Key_Space, ui->lbl_Play_Pause}, {Qt::Key_R, ui->lbl_Restart},
            {Qt::Key_Escape, nullptr}});
    new EndKeys(*this, program);
    Count& count = program.count();
    // The screen reader's name follows whether the count ticks.
    connect(&count, &Count::tickingChanged, this,
        [this](bool counting) { namePlayPause(*ui->lbl_Play_Pause, m_program.texts(), counting); });
    connect(&count, &Count::pausedChanged, this, [this](bool paused) { showRunning(!paused); });
    new FaceDrag(*this);
    new WhileShown(*this, *m_timer1, [this] { Timer1_Timer(); });
}

Compact::~Compact() = default;

void Compact::setClockShown(bool shown)
{
    ui->lbl_Time->setHidden(!shown);
}

void Compact::setRestartShown(bool shown)
{
    ui->lbl_Restart->setHidden(!shown);
}

void Compact::showRunning(bool running)
{
    ui->lbl_Play_Pause->setText(running ? Running : Paused);
    // Only a running count re-enables the command. Showing "paused" leaves its enabled state as it
    // was, so an ended count's command stays disabled.
    if (running)
        ui->lbl_Play_Pause->setEnabled(true);
}

void Compact::showCountStarted()
{
    ui->lbl_Play_Pause->setEnabled(true);
    ui->lbl_Time->setHidden(false);
    // Space and Enter press the command with the focus: after a start, pause.
    ui->lbl_Play_Pause->setFocus(Qt::OtherFocusReason);
}

void Compact::showEnded()
{
    // A compact window closed during the count is made afresh at its end: with the clock's last time, not blank.
    ui->lbl_Time->setHidden(false);
    ui->lbl_Play_Pause->setEnabled(false);
    ui->lbl_Restart->setHidden(false);
}

void Compact::showIdle()
{
    ui->lbl_Time->setHidden(false);
    ui->lbl_Play_Pause->setEnabled(false);
    ui->lbl_Restart->setHidden(true);
}

void Compact::Form_Load()
{
    Check_AlwaysOnTop();
    // The picture is taken from the shared look; update() repaints so it shows at once.
    m_picture = m_program.look().pic_Compact.pixmap();
    update();
    applySkin();
}

void Compact::applySkin()
{
    StringTable& skin = m_program.look().lst_Skin;
    QWidget* const commands[] = {ui->lbl_Play_Pause, ui->lbl_Restart, ui->lbl_Switch};
    for (QWidget* command : commands) {
        QFont font = command->font();
        // The skin's font lines: one family for the three commands, another for the clock and its
        // shadow.
        font.setFamily(skin.line(22));
        command->setFont(font);
    }
    // Restart shows the skin's restart glyph, as the main window does; the design's " ( ) " reads as brackets.
    if (const QString restart = skin.line(13); !restart.trimmed().isEmpty())
        ui->lbl_Restart->setText(restart);
    for (QWidget* clock : {ui->lbl_Time, ui->lbl_TimeShadow}) {
        QFont font = clock->font();
        font.setFamily(skin.line(23));
        clock->setFont(font);
    }
    // Skin colours are read as BGR values; a line that is no colour leaves the design's colour in
    // place.
    if (const std::optional<quint32> digits = skinColour(skin.line(24)))
        setTextColour(*ui->lbl_Time, colourFromBgr(*digits));
    // A shadow line that is neither "NO" nor a colour hides the shadow, as "NO" does.
    const std::optional<SkinShadow> shadow = skinShadow(skin.line(25));
    // The shadow shows only when its line is a colour that is visible.
    ui->lbl_TimeShadow->setHidden(!shadow || !shadow->visible);
    if (shadow && shadow->visible)
        setTextColour(*ui->lbl_TimeShadow, colourFromBgr(shadow->colour));
    if (const std::optional<quint32> colour = skinColour(skin.line(26)))
        for (QWidget* command : commands)
            setTextColour(*command, colourFromBgr(*colour));
}

void Compact::Form_Unload()
{
    // Marks the compact view as no longer in use before the main window shows.
    m_program.look().txt_FlagCompact = QStringLiteral("0");
    m_program.showMain();
}

void Compact::Get_Language()
{
    StringTable& language = m_program.texts();
    // The tooltips name the P and R keys that CommandKeys binds; Space also runs play/pause but
    // goes unnamed.
    ui->lbl_Play_Pause->setToolTip(withKey(language.line(16), QStringLiteral("P")));
    ui->lbl_Restart->setToolTip(withKey(language.line(17), QStringLiteral("R")));
    ui->lbl_Switch->setToolTip(language.line(104));
    nameWindow(*this, language.line(12));
    namePlayPause(*ui->lbl_Play_Pause, language, m_program.count().isTicking());
}

void Compact::Check_AlwaysOnTop()
{
    // Changing a window flag hides a shown window, so show() follows to bring it back with the new
    // flag.
    setWindowFlag(Qt::WindowStaysOnTopHint, m_program.look().txt_Top == u"1");
    show();
}

void Compact::Timer1_Timer()
{
    ui->lbl_Time->setText(m_program.clockText());
}

void Compact::lbl_Play_Pause_Click()
{
    Count& count = m_program.count();
    // Play/pause toggles on the count's ticking state, not on the caption.
    if (count.isTicking())
        count.pause();
    else
        count.resume();
}

void Compact::lbl_Restart_Click()
{
    m_program.restartCount();
}

void Compact::lbl_Switch_Click()
{
    m_program.switchToMain();
}

void Compact::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // Before Form_Load the picture is null and only the black background shows.
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
}

void Compact::closeEvent(QCloseEvent* event)
{
    // The close box leaves the compact view exactly as the switch command does.
    event->ignore();
    lbl_Switch_Click();
}

void Compact::contextMenuEvent(QContextMenuEvent* event)
{
    // The count menu is built afresh and runs at the pointer until it is closed.
    CountMenu::build(m_program)->exec(event->globalPos());
}
