#include "main.h"
#include "ui_main.h"

#include "app/program.h"
#include "countdown/clocktext.h"
#include "countdown/compact.h"
#include "settings/config.h"
#include "skins/skinvalues.h"
#include "ui_compact.h"
#include "ui_config.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace {

constexpr int WidthTwips = 7455;
constexpr int HeightTwips = 3705;

} // namespace

void setTextColour(QWidget& widget, const QColor& colour)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget.setPalette(palette);
}

Main::Main(Program& program)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
    , m_program(program)
    , ui(std::make_unique<Ui::Main>())
    , m_timer1(program.createTimer(1000))
    , m_timer2(program.createTimer(1000))
    , m_fields([this] {
        Timer1().setEnabled(false);
        Select_Action();
    })
{
    ui->setupUi(this);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    black.setColor(QPalette::WindowText, Qt::white);
    setPalette(black);
    setAutoFillBackground(true);
    setTextColour(*ui->lbl_Time, Qt::black);
    setTextColour(*ui->lbl_TimeShadow, QColor(0x8A, 0xC4, 0xA4));
    setFixedSize(program.system().toPixelsX(WidthTwips), program.system().toPixelsY(HeightTwips));
    connectCommands();
}

Main::~Main() = default;

void Main::connectCommands()
{
    connect(m_timer1.get(), &Timer::timeout, this, &Main::Timer1_Timer);
    connect(m_timer2.get(), &Timer::timeout, this, &Main::Timer2_Timer);
    connect(ui->lbl_Play_Pause, &ClickLabel::clicked, this, &Main::lbl_Play_Pause_Click);
    connect(ui->lbl_Restart, &ClickLabel::clicked, this, &Main::lbl_Restart_Click);
    connect(ui->lbl_Chiudi, &ClickLabel::clicked, this, [this] { m_program.end(); });
}

void Main::Form_Load()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    Set_SkinPath();
    Set_Language();
    Get_Language();
}

void Main::Set_SkinPath()
{
    txt_InitDir = m_program.programFolder();
}

void Main::Set_Language()
{
    lst_Language.load(m_program.programFile(QStringLiteral("LANGUAGE.DRV")));
}

void Main::Get_Language()
{
    const std::pair<int, QWidget*> tips[] = {
        {10, ui->lbl_FontPiu},
        {11, ui->lbl_FontMeno},
        {18, ui->lbl_AlwaysTop},
        {12, ui->lbl_Minimize},
        {13, ui->lbl_Opzioni},
        {14, ui->lbl_About},
        {15, ui->lbl_Chiudi},
        {16, ui->lbl_Play_Pause},
        {17, ui->lbl_Restart},
        {19, ui->lbl_SnapShot},
        {22, ui->lbl_Effect},
    };
    for (const auto& [line, control] : tips)
        control->setToolTip(lst_Language.line(line));
}

void Main::Timer1_Timer()
{
    Timer2().setEnabled(false);
    ui->lbl_Time->setHidden(false);
    const Ui::Config& configured = m_program.config().controls();
    const QString clock = ClockText::clock(txt_Ore(), txt_Minuti(), txt_Secondi());
    ui->lbl_Time->setText(clock);
    setWindowTitle(ClockText::caption(
        ClockText::clock(configured.txt_Ore->text(), configured.txt_Minuti->text(), configured.txt_Secondi->text()),
        clock));
    m_fields.decrementSeconds();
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
    Ui::Compact& compact = m_program.compact().controls();
    compact.lbl_Play_Pause->setEnabled(false);
    ui->lbl_Restart->setHidden(false);
    compact.lbl_Restart->setHidden(false);
    const Ui::Config& configured = m_program.config().controls();
    ui->lbl_Restart->setToolTip(lst_Language.line(17) + QStringLiteral("  [ h: ") + configured.txt_Ore->text()
        + QStringLiteral("  m: ") + configured.txt_Minuti->text() + QStringLiteral("  s: ")
        + configured.txt_Secondi->text() + QStringLiteral(" ]"));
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

void Main::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    update();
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
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
}

void Main::closeEvent(QCloseEvent* event)
{
    event->accept();
    m_program.end();
}
