#include "splash.h"
#include "ui_splash.h"

#include "app/accessibility.h"
#include "app/dialogkeys.h"
#include "app/ownversion.h"
#include "app/program.h"
#include "app/splashpicture.h"
#include "app/windowlooks.h"
#include "core/textlines.h"
#include "countdown/clocklook.h"
#include "i18n/messagetext.h"
#include "platform/automation.h"
#include "platform/dialogs.h"
#include "platform/internettransfer.h"
#include "platform/systeminfo.h"
#include "platform/weblink.h"
#include "settings/settings.h"

#include <QDir>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

constexpr int WidthTwips = 5985;
constexpr int HeightTwips = 3000;
constexpr int PictureWidthTwips = 6000;
constexpr int CheckCount = 3;
constexpr int ContinueCount = 4;
constexpr int HandOverCount = 6;
constexpr int AutomaticContinueSeconds = 20;
constexpr int DetailsProgramName = 5;
constexpr int DetailsProgramFolder = 6;
constexpr int DetailsProductText = 7;
constexpr int DetailsVersionAddress = 9;
/// What the window is for, as screen readers name it.
constexpr int PurposeLine = 305;

const QUrl DownloadPage(u"https://corvala.example.org/download"_s);

} // namespace

Splash::Splash(Program& program)
    // A splash screen has no border and no task bar entry.
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
    , m_program(program)
    , ui(std::make_unique<Ui::Splash>())
    , m_webLink1(new WebLinkLabel(u"Download..."_s, DownloadPage, *program.facilities().links, this))
    , m_timer1(program.createTimer(1000))
    , m_timer2(program.createTimer(1000))
{
    ui->setupUi(this);
    const SystemInfo& system = program.system();
    setFixedSize(system.toPixelsX(WidthTwips), system.toPixelsY(HeightTwips));
    m_picture = splashPicture(QSize(system.toPixelsX(PictureWidthTwips), system.toPixelsY(HeightTwips)));
    for (QLabel* label : {ui->lbl_Description, ui->lbl_Version})
        setTextColour(*label, Qt::white);
    m_webLink1->setGeometry(7, ui->Command1->y() + 4, 240, 18);
    QFont linkFont = m_webLink1->font();
    linkFont.setFamily(u"MS Sans Serif"_s);
    linkFont.setPointSizeF(8.25);
    m_webLink1->setFont(linkFont);
    // Light enough to read on the dark picture.
    setTextColour(*m_webLink1, QColor(0x9C, 0xC8, 0xFF));
    m_webLink1->setHidden(true);

    if (Automation* automation = program.facilities().automation.get())
        m_vymFileInfo1 = automation->create(u"Finvex.vymFileInfo"_s);

    connect(m_timer1.get(), &Timer::timeout, this, &Splash::Timer1_Timer);
    connect(m_timer2.get(), &Timer::timeout, this, &Splash::Timer2_Timer);
    connect(ui->Command1, &QPushButton::clicked, this, &Splash::Command1_Click);
    new DialogKeys(*this, {{ui->Command1, ui->Command1}});
    InternetTransfer& internet = *program.facilities().internet;
    connect(&internet, &InternetTransfer::finished, this, &Splash::versionFetched);
    connect(&internet, &InternetTransfer::failed, this, &Splash::fetchFailed);
    m_timer1->setEnabled(true);
}

Splash::~Splash() = default;

void Splash::Form_Load()
{
    centreOnScreen(*this);
    m_program.hideMain();
    m_program.loadTexts();
    Get_Language();
    // The options window is built after the splash shows (see Timer1_Timer); its own load reads the ADSL flag.
    Get_Program_Details();
    if (m_program.hasEnded())
        return;
    ui->lbl_Version->setText(u"v."_s + OwnVersion::text());
    if (m_program.settings().values().noUpdateCheck == 1)
        setText1(ContinueCount);
    // A count command given at the start asks for no version: it goes on as Continue does before the check.
    if (m_program.hasCommandAfterStartUp())
        Command1_Click();
}

void Splash::Get_Language()
{
    StringTable& language = m_program.texts();
    ui->lbl_Description->setText(language.line(130));
    m_webLink1->setCaption(language.line(133));
    ui->Command1->setText(language.line(134));
    nameWindow(*this, messageText(language, PurposeLine));
}

void Splash::Get_Program_Details()
{
    lst_ProgramDetails.clear();
    const QStringList found = QDir(m_program.programFolder()).entryList({u"*.rlv"_s}, QDir::Files, QDir::Name);
    if (found.isEmpty()) {
        m_program.dialogs().critical(messageText(m_program.texts(), 25));
        m_program.endFatally();
        return;
    }
    if (!lst_ProgramDetails.load(m_program.programFile(found.first()), MaxFewLinesBytes)
        || lst_ProgramDetails.count() <= DetailsProgramFolder || !m_vymFileInfo1)
        return;
    const QString examined = lst_ProgramDetails.line(DetailsProgramFolder) + QDir::separator()
        + lst_ProgramDetails.line(DetailsProgramName);
    if (!m_vymFileInfo1->put(FilenameId, examined))
        return;
    const std::optional<QVariant> version = m_vymFileInfo1->get(FileVersionId);
    if (!version)
        return;
    lbl_LocalVersion = version->toString();
    // A further product text; shown where the pointer rests on the picture.
    if (lst_ProgramDetails.count() > DetailsProductText)
        setToolTip(lst_ProgramDetails.line(DetailsProductText));
}

void Splash::Timer1_Timer()
{
    setText1(m_text1 + 1);
    // The splash is on screen and idle: the options window, which the main window reads, the main window's outline
    // and the skin's other pictures are made now rather than before the splash shows or when first needed.
    m_program.config();
    m_program.prepareMain();
}

void Splash::Timer2_Timer()
{
    setText2(m_text2 - 1);
}

void Splash::setText1(int value)
{
    m_text1 = value;
    Text1_Change();
}

void Splash::setText2(int value)
{
    m_text2 = value;
    Text2_Change();
}

void Splash::Text1_Change()
{
    if (m_text1 == CheckCount)
        checkForUpdate();
    else if (m_text1 == HandOverCount)
        handOver();
}

void Splash::Text2_Change()
{
    ui->Command1->setText(m_program.texts().line(134) + u" ("_s + QString::number(m_text2) + u')');
    if (m_text2 != 1)
        return;
    m_timer1->setEnabled(false);
    m_timer2->setEnabled(false);
    hide();
    m_program.showMain();
    m_program.startUpDone();
}

void Splash::Command1_Click()
{
    // The user goes on without the version: a server that never finishes must not keep its connection.
    if (m_awaitingVersion)
        m_program.facilities().internet->cancel();
    m_awaitingVersion = false;
    setText1(ContinueCount);
    ui->lbl_Description->setHidden(true);
    m_webLink1->setHidden(true);
    ui->Command1->setHidden(true);
    m_timer1->setEnabled(true);
    m_timer2->setEnabled(false);
}

void Splash::handOverNow()
{
    if (m_awaitingVersion)
        m_program.facilities().internet->cancel();
    m_awaitingVersion = false;
    m_timer2->setEnabled(false);
    handOver();
}

void Splash::checkForUpdate()
{
    m_timer1->setEnabled(false);
    if (m_checked)
        return;
    m_checked = true;
    // Without the address or a local version to compare with, the check ends as a failed fetch does.
    if (lst_ProgramDetails.count() <= DetailsVersionAddress || !Local_Version_Matrix())
        return;
    const std::optional<QUrl> address = versionAddress(lst_ProgramDetails.line(DetailsVersionAddress));
    if (!address)
        return;
    m_awaitingVersion = true;
    m_program.facilities().internet->fetch(*address);
}

void Splash::versionFetched(const QString& document)
{
    if (!m_awaitingVersion)
        return;
    m_awaitingVersion = false;
    lbl_RemoteVersion = document;
    Remote_Version_Matrix();
    Compare_Versions();
}

void Splash::fetchFailed()
{
    m_awaitingVersion = false;
}

bool Splash::Local_Version_Matrix()
{
    const std::optional<VersionParts> parts = splitLocalVersion(lbl_LocalVersion);
    if (!parts)
        return false;
    localParts = *parts;
    return true;
}

void Splash::Remote_Version_Matrix()
{
    remoteParts = cutRemoteVersion(lbl_RemoteVersion);
}

void Splash::Compare_Versions()
{
    const std::optional<VersionNumbers> local = toNumbers(localParts);
    if (local)
        lbl_LocalVersion = local->text();
    const std::optional<VersionNumbers> remote = local ? toNumbers(remoteParts) : std::nullopt;
    if (remote)
        lbl_RemoteVersion = remote->text();
    if (!local || !remote) {
        m_program.dialogs().warning(messageText(m_program.texts(), 125));
        continueCounting();
        return;
    }
    if (*remote <= *local) {
        continueCounting();
        return;
    }
    ui->lbl_Description->setText(m_program.texts().line(132));
    m_timer1->setEnabled(false);
    m_webLink1->setHidden(false);
    ui->Command1->setHidden(false);
    m_timer2->setEnabled(true);
}

void Splash::continueCounting()
{
    ui->lbl_Description->clear();
    ui->Command1->setHidden(true);
    m_timer1->setEnabled(true);
}

void Splash::handOver()
{
    setText1(0);
    m_timer1->setEnabled(false);
    hide();
    m_program.showMain();
    m_program.startUpDone();
}

void Splash::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Window managers give a splash screen no focus: the keys of its continue command need it.
    activateWindow();
    ui->Command1->setFocus(Qt::ActiveWindowFocusReason);
}

void Splash::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter(this).drawPixmap(0, 0, m_picture);
}
