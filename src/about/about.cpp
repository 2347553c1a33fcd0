#include "about.h"
#include "ui_about.h"

#include "app/accessibility.h"
#include "app/banner.h"
#include "app/dialogkeys.h"
#include "app/ownversion.h"
#include "app/program.h"
#include "app/windowlooks.h"
#include "countdown/clocklook.h"
#include "platform/processlauncher.h"
#include "platform/systeminfo.h"
#include "platform/weblink.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

// The window's size in twips; the constructor converts it to pixels for the current screen.
constexpr int WidthTwips = 6480;
constexpr int HeightTwips = 5415;
const QColor Yellow(255, 255, 0);

// Paints the program name at half the banner's height 16 pixels in from the left, then a zeroed
// clock in the Digital Readout font at a third of the height, right-aligned 16 pixels from the
// edge.
QPixmap banner(QSize size)
{
    QPixmap picture = bannerGround(size);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    paintProgramName(painter, picture.rect().adjusted(16, 0, 0, 0), size.height() / 2);
    QFont clock(u"Digital Readout"_s);
    clock.setPixelSize(size.height() / 3);
    painter.setFont(clock);
    painter.setPen(QColor(0x9C, 0xC8, 0xFF));
    painter.drawText(picture.rect().adjusted(0, 0, -16, 0), Qt::AlignRight | Qt::AlignVCenter, u"00:00:00"_s);
    return picture;
}

} // namespace

About::About(Program& program)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
    , m_program(program)
    , ui(std::make_unique<Ui::About>())
    , m_webLink1(new WebLinkLabel(u"Spedire un bug report..."_s, QUrl(u"https://corvala.example.org/bugs"_s),
          *program.facilities().links, this))
    , m_webLink2(
          new WebLinkLabel(u"Forum"_s, QUrl(u"https://corvala.example.org/forum"_s), *program.facilities().links, this))
{
    ui->setupUi(this);
    setFixedSize(program.system().toPixelsX(WidthTwips), program.system().toPixelsY(HeightTwips));
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    black.setColor(QPalette::WindowText, Qt::white);
    setPalette(black);
    setAutoFillBackground(true);
    // The value labels are drawn yellow on the black palette set above.
    for (QLabel* value : {ui->lbl_Version, ui->Label2, ui->Label7, ui->lbl_Copyright, ui->Label4, ui->lbl_DRVVersion,
             ui->lbl_DRVLanguage, ui->lbl_DriverMade, ui->lbl_SkinName, ui->lbl_SkinVersion, ui->lbl_SkinCreator})
        setTextColour(*value, Yellow);
    ui->Image1->setPixmap(banner(ui->Image1->size()));
    QPalette bar = ui->Shape5->palette();
    bar.setColor(QPalette::Window, BannerColours::Orange);
    ui->Shape5->setPalette(bar);
    // The links sit on the orange bar, between the two commands.
    const int linkTop = ui->Command1->y() + 5;
    // Link 2 sits 14 pixels right of Command3, and link 1 sits 10 pixels right of link 2, so link
    // 2 must be placed first.
    m_webLink2->setGeometry(ui->Command3->geometry().right() + 14, linkTop, 50, 18);
    m_webLink1->setGeometry(m_webLink2->geometry().right() + 10, linkTop, 160, 18);
    for (WebLinkLabel* link : {m_webLink1, m_webLink2}) {
        setTextColour(*link, Qt::black);
        // Raised so the links draw above the bar shape they sit on.
        link->raise();
    }

    connect(ui->Command1, &QPushButton::clicked, this, &About::Command1_Click);
    connect(ui->Command3, &QPushButton::clicked, this, &About::Command3_Click);
    new DialogKeys(*this, {{ui->Command1, ui->Command1}});
}

About::~About() = default;

void About::Form_Load()
{
    centreOnScreen(*this);
    Get_Language();
    ui->lbl_Version->setText(OwnVersion::text());
    ui->lbl_Copyright->setText(OwnVersion::copyright());
    StringTable& skin = m_program.look().lst_Skin;
    ui->lbl_SkinName->setText(skin.line(1));
    ui->lbl_SkinVersion->setText(skin.line(2));
    ui->lbl_SkinCreator->setText(skin.line(3));
}

void About::Get_Language()
{
    StringTable& language = m_program.texts();
    nameWindow(*this, language.line(14));
    ui->lbl_DRVVersion->setText(language.line(3));
    ui->lbl_DRVLanguage->setText(language.line(4));
    ui->lbl_DriverMade->setText(language.line(2));
    ui->Command1->setText(language.line(157));
    m_webLink1->setCaption(language.line(158));
}

void About::Command1_Click()
{
    // The window is unloaded before the main window is shown again.
    m_program.unloadAbout();
    m_program.showMain();
}

void About::Command3_Click()
{
    // Quoted, so that a program folder with blanks stays one path; a failure to start leaves the window as it is.
    static_cast<void>(
        m_program.facilities().processes->start(u'"' + m_program.programFile(u"relvo"_s) + u'"', WindowState::Normal));
}
