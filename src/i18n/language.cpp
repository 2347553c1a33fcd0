#include "language.h"
#include "ui_language.h"

#include "app/accessibility.h"
#include "app/banner.h"
#include "app/dialogkeys.h"
#include "app/program.h"
#include "app/windowlooks.h"
#include "core/regularfile.h"
#include "core/textlines.h"
#include "i18n/languagepackages.h"
#include "i18n/messagetext.h"
#include "platform/dialogs.h"
#include "platform/systeminfo.h"
#include "settings/config.h"
#include "settings/folderlist.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

constexpr int WidthTwips = 6630;
constexpr int HeightTwips = 5010;
/// What the window is for, as screen readers name it.
constexpr int PurposeLine = 34;
const QColor Yellow(255, 255, 0);
using BannerColours::Navy;
using BannerColours::Orange;

QPixmap banner(QSize size)
{
    QPixmap picture = bannerGround(size);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    paintProgramName(painter, picture.rect().adjusted(16, 0, 0, 0), size.height() / 2);
    // Speech bubbles with a few letters: the window is about the program's words.
    QFont letters(u"DejaVu Sans"_s);
    letters.setPixelSize(size.height() / 5);
    letters.setBold(true);
    painter.setFont(letters);
    const QString samples[] = {u"Abc"_s, u"Ciao"_s, u"Hi"_s};
    const int bubbleHeight = size.height() / 3;
    int right = size.width() - 14;
    for (int i = 0; i < 3; ++i) {
        const int bubbleWidth = size.height() * 2 / 3;
        const QRect bubble(
            right - bubbleWidth, i % 2 == 0 ? 10 : size.height() - bubbleHeight - 10, bubbleWidth, bubbleHeight);
        painter.setPen(Qt::NoPen);
        painter.setBrush(i == 1 ? Orange : QColor(0x9C, 0xC8, 0xFF));
        painter.drawRoundedRect(bubble, 6, 6);
        painter.setPen(Navy);
        painter.drawText(bubble, Qt::AlignCenter, samples[i]);
        right -= bubbleWidth + 8;
    }
    return picture;
}

/// A small globe beside the heading of the list.
QPixmap globe(QSize size)
{
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF ball = QRectF(picture.rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    painter.setPen(QPen(Navy, 1.5));
    painter.setBrush(QColor(0x2A, 0x6F, 0xC9));
    painter.drawEllipse(ball);
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(ball.adjusted(ball.width() * 0.3, 0, -ball.width() * 0.3, 0));
    painter.drawLine(QPointF(ball.center().x(), ball.top()), QPointF(ball.center().x(), ball.bottom()));
    painter.drawLine(QPointF(ball.left(), ball.center().y()), QPointF(ball.right(), ball.center().y()));
    const qreal tropic = ball.height() * 0.25;
    painter.drawLine(QPointF(ball.left() + 3, ball.top() + tropic), QPointF(ball.right() - 3, ball.top() + tropic));
    painter.drawLine(
        QPointF(ball.left() + 3, ball.bottom() - tropic), QPointF(ball.right() - 3, ball.bottom() - tropic));
    return picture;
}

void paintPanel(QWidget& panel, const QColor& colour, int radius)
{
    panel.setStyleSheet(u"background-color: %1; border-radius: %2px;"_s.arg(colour.name()).arg(radius));
}

} // namespace

bool isFirstRun(const Program& program)
{
    return QFileInfo::exists(program.programFile(FirstRunMarker));
}

Language::Language(Program& program)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_program(program)
    , ui(std::make_unique<Ui::Language>())
    , m_languages(languagesFolder(program.programFolder()))
    , m_folder(m_languages)
{
    ui->setupUi(this);
    setFixedSize(program.system().toPixelsX(WidthTwips), program.system().toPixelsY(HeightTwips));
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
    ui->Image1->setPixmap(banner(ui->Image1->size()));
    ui->Image3->setPixmap(globe(ui->Image3->size()));
    setTextColour(*ui->lbl_Lingua, Yellow);
    setTextColour(*ui->lbl_Seleziona, Qt::black);
    for (QWidget* panel : {ui->Shape1, ui->Shape2})
        paintPanel(*panel, Qt::white, 10);
    paintPanel(*ui->Shape6, Qt::white, 4);
    paintPanel(*ui->Shape7, Qt::white, 1);
    paintPanel(*ui->Shape5, Orange, 0);

    FolderList::onEntered(*ui->Dir1, this, [this](const QString& folder) { setFolder(folder); });
    connect(ui->Command1, &QPushButton::clicked, this, &Language::Change_Language);
    connect(ui->Command2, &QPushButton::clicked, this, &Language::Command2_Click);
    connect(ui->Command3, &QPushButton::clicked, this, &Language::Command3_Click);
    connect(ui->cmd_Refresh, &QPushButton::clicked, this, &Language::cmd_Refresh_Click);
    // Escape cancels the change, but on the first run, where Command3 shows over Command2 and cancelling ends the
    // program, a key pressed by mistake keeps the choice open.
    new DialogKeys(*this, {{ui->Command1, ui->Command2}, {ui->Command1, nullptr}});
}

Language::~Language() = default;

void Language::Form_Load()
{
    centreOnScreen(*this);
    if (isFirstRun(m_program)) {
        hide();
        setFolder(m_languages);
        // The desktop's language is offered first; the user still confirms it.
        if (const std::optional<QString> package = packageForLocale(m_languages, QLocale()))
            setFolder(*package);
        // No language is chosen yet, whatever LANGUAGE.DRV holds.
        ui->lbl_Lingua->setText(u"Choose your language!"_s);
        ui->lbl_Seleziona->setText(u"Languages"_s);
        ui->Dir1->setAccessibleName(ui->lbl_Seleziona->text());
        ui->Command1->setText(u"&OK"_s);
        ui->Command2->setText(u"&Cancel"_s);
        ui->cmd_Refresh->setText(u"Refres&h"_s);
        nameWindow(*this, englishLine(PurposeLine));
        // Command3 covers Command2; hidden, Command2 cannot take the focus or share Command3's shortcut either.
        ui->Command2->hide();
        ui->Command3->show();
        show();
        return;
    }
    Get_Language();
    Get_Flag();
    setFolder(m_languages);
    ui->Command2->show();
    ui->Command3->hide();
}

void Language::Form_Unload()
{
    m_program.showConfig();
}

void Language::Get_Language()
{
    StringTable& language = m_program.texts();
    ui->lbl_Lingua->setText(language.line(87));
    ui->lbl_Seleziona->setText(language.line(89));
    // A list is read by its own name only, not its label's.
    ui->Dir1->setAccessibleName(ui->lbl_Seleziona->text());
    ui->Command1->setText(language.line(90));
    ui->Command2->setText(language.line(91));
    ui->cmd_Refresh->setText(language.line(93));
    nameWindow(*this, language.line(PurposeLine));
}

void Language::Get_Flag()
{
    if (const std::optional<QString> path = flagPicture(m_languages, m_program.texts().line(5)))
        showFlag(*path);
}

void Language::showFlag(const QString& path)
{
    const QImage picture = readPicture(path, pictureLimit(m_program.system().screenSizePixels()));
    if (picture.isNull())
        return;
    m_flag = QPixmap::fromImage(picture);
    ui->img_Flag->setPixmap(m_flag);
    update();
}

bool Language::setFolder(const QString& path)
{
    const QString folder = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (!isInLanguages(m_languages, folder))
        return false;
    m_folder = folder;
    fillFolders();
    Dir1_Change();
    return true;
}

void Language::Dir1_Change()
{
    m_drivers = filesMatching(m_folder, u"*.drv"_s);
    m_pictures = filesMatching(m_folder, u"*.jpg"_s);
    ui->Command1->setEnabled(!m_drivers.isEmpty());
    // A folder without a driver leaves the flag of the last package on screen.
    if (!m_drivers.isEmpty() && !m_pictures.isEmpty())
        showFlag(QDir(m_folder).filePath(m_pictures.first()));
}

void Language::Change_Language()
{
    const auto fail = [this] {
        m_program.dialogs().critical(messageText(m_program.texts(), 92));
        m_program.endFatally();
    };
    if (m_drivers.isEmpty()
        || !copyWhole(
            QDir(m_folder).filePath(m_drivers.first()), m_program.programFile(u"LANGUAGE.DRV"_s), MaxDriverBytes))
        return fail();
    m_program.unloadLanguage();
    // Rebuilt, the options dialog takes the new texts; what it held in this run, the effect in force among it, stays.
    // On the first run it holds nothing but the saved settings, and is rebuilt when it is next opened.
    std::optional<SettingsRecord> held;
    if (m_program.hasConfig() && !isFirstRun(m_program))
        held = m_program.config().options();
    m_program.unloadConfig();
    m_program.hideMain();
    m_program.loadTexts();
    m_program.retextMain();
    if (held)
        m_program.config().keepSettings(*held);
    const QString marker = m_program.programFile(FirstRunMarker);
    if (QFileInfo::exists(marker) && !QFile::remove(marker))
        return fail();
    m_program.showMain();
    // A command given with the first run's choice runs now.
    m_program.startUpDone();
}

void Language::Command2_Click()
{
    m_program.unloadLanguage();
    m_program.showConfig();
}

void Language::Command3_Click()
{
    m_program.end();
}

void Language::cmd_Refresh_Click()
{
    fillFolders();
}

void Language::closeEvent(QCloseEvent* event)
{
    event->ignore();
}

void Language::paintEvent(QPaintEvent*)
{
    if (m_flag.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, ui->Image1->height(), m_flag);
}

void Language::fillFolders()
{
    // Links are not followed: they could lead out of "Lang".
    FolderList::fill(
        *ui->Dir1, FolderList::chainFrom(m_languages, m_folder), QFileInfo(m_languages).fileName(), QDir::NoSymLinks);
}
