#include "skins.h"
#include "ui_skins.h"

#include "app/accessibility.h"
#include "app/banner.h"
#include "app/dialogkeys.h"
#include "app/program.h"
#include "app/windowlooks.h"
#include "core/regularfile.h"
#include "core/textlines.h"
#include "i18n/messagetext.h"
#include "platform/dialogs.h"
#include "platform/systeminfo.h"
#include "platform/timer.h"
#include "platform/weblink.h"
#include "settings/config.h"
#include "settings/folderlist.h"
#include "skins/skinfiles.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

constexpr int WidthTwips = 9135;
constexpr int HeightTwips = 7440;
/// What the window is for, as screen readers name it.
constexpr int PurposeLine = 304;
const QString DriverName = u"SKIN.DRV"_s;
/// The main window reads driver lines 0 to 21; a shorter driver cannot be applied.
constexpr qsizetype MainSkinLines = 22;
// Driver lines naming the pictures the main and compact windows load.
constexpr int StoppedLine = 5;
constexpr int RunningLine = 6;
constexpr int CompactLine = 21;
constexpr int PictureLines[] = {StoppedLine, RunningLine, CompactLine};

// Language lines telling why a skin cannot be applied.
constexpr int DriverIncomplete = 234;
constexpr int PictureMissing = 235;
constexpr int NameUnlikeFolder = 236;

QPixmap banner(QSize size)
{
    QPixmap picture = bannerGround(size);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // Three small skin faces side by side.
    const QColor faces[] = {QColor(0x9C, 0xA8, 0xB8), QColor(0xC8, 0x50, 0x28), QColor(0x3C, 0x8C, 0x64)};
    const int faceHeight = size.height() / 2;
    const int faceWidth = faceHeight * 2;
    int left = 16;
    for (const QColor& face : faces) {
        const QRectF outline(left, (size.height() - faceHeight) / 2.0, faceWidth, faceHeight);
        painter.setPen(QPen(face.lighter(140), 1.5));
        painter.setBrush(face.darker(160));
        painter.drawRoundedRect(outline, 6, 6);
        painter.setPen(face.lighter(160));
        QFont clock(u"Digital Readout"_s);
        clock.setPixelSize(faceHeight / 2);
        painter.setFont(clock);
        painter.drawText(outline, Qt::AlignCenter, u"88:88"_s);
        left += faceWidth + 10;
    }
    paintProgramName(painter, picture.rect().adjusted(left + 6, 0, 0, 0), size.height() * 2 / 5);
    return picture;
}

void showPicture(QLabel& box, const QImage& picture)
{
    if (picture.isNull())
        box.clear();
    else
        box.setPixmap(QPixmap::fromImage(picture));
}

} // namespace

Skins::Skins(Program& program)
    : QWidget(nullptr,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , m_program(program)
    , ui(std::make_unique<Ui::Skins>())
    , m_timer1(program.createTimer(1000))
    , m_webLink1(new WebLinkLabel(
          u"Skins Editor..."_s, QUrl(u"https://corvala.example.org/skins/editor"_s), *program.facilities().links, this))
    , m_webLink2(new WebLinkLabel(
          u"Skins Page..."_s, QUrl(u"https://corvala.example.org/skins"_s), *program.facilities().links, this))
    , m_root(QDir::cleanPath(QFileInfo(program.programFile(u"skins"_s)).absoluteFilePath()))
    , m_folder(m_root)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_StyledBackground);
    setFixedSize(program.system().toPixelsX(WidthTwips), program.system().toPixelsY(HeightTwips));
    ui->Image1->setPixmap(banner(ui->Image1->size()));
    // The links sit on the bottom bar, under the status line.
    const int linkTop = ui->Command1->y() + 5;
    m_webLink2->setGeometry(ui->lbl_Status->x() + 4, linkTop, 100, 18);
    m_webLink1->setGeometry(m_webLink2->geometry().right() + 16, linkTop, 110, 18);
    for (WebLinkLabel* link : {m_webLink1, m_webLink2}) {
        setTextColour(*link, Qt::black);
        link->raise();
    }

    connect(m_timer1.get(), &Timer::timeout, this, &Skins::Timer1_Timer);
    FolderList::onEntered(*ui->Dir1, this, [this](const QString& folder) { setFolder(folder); });
    connect(ui->Command1, &QPushButton::clicked, this, &Skins::Command1_Click);
    connect(ui->Command2, &QPushButton::clicked, this, &Skins::Command2_Click);
    connect(ui->Command3, &QPushButton::clicked, this, &Skins::Command3_Click);
    new DialogKeys(*this, {{ui->Command3, ui->Command1}});
}

Skins::~Skins() = default;

void Skins::Form_Load()
{
    centreOnScreen(*this);
    Get_Language();
    setFolder(m_root);
}

void Skins::Form_Unload()
{
    m_timer1->setEnabled(false);
}

void Skins::Get_Language()
{
    StringTable& language = m_program.texts();
    ui->lbl_SkinList->setText(language.line(224));
    // A list is read by its own name only, not its label's.
    ui->Dir1->setAccessibleName(ui->lbl_SkinList->text());
    nameWindow(*this, messageText(language, PurposeLine));
    ui->Command2->setText(language.line(93));
    ui->Command3->setText(language.line(46));
    ui->lbl_SkinInfo->setText(language.line(228));
    ui->lbl_SkinPreview->setText(language.line(229));
    ui->Command1->setText(language.line(157));
}

QString Skins::language(int line) const
{
    return messageText(m_program.texts(), line);
}

void Skins::setFolder(const QString& path)
{
    const QString folder = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const bool inside = folder == m_root || folder.startsWith(m_root + u'/');
    m_folder = inside ? folder : m_root;
    fillFolders();
    Dir1_Change();
}

void Skins::fillFolders()
{
    // Links are not followed: they could lead out of "skins".
    FolderList::fill(
        *ui->Dir1, FolderList::chainFrom(m_root, m_folder), QFileInfo(m_root).fileName(), QDir::NoSymLinks);
}

void Skins::Dir1_Change()
{
    // A preview still pending belongs to the folder just left.
    m_timer1->setEnabled(false);
    unsetCursor();
    lst_Skin.clear();
    for (QLabel* detail : {ui->lbl_Status, ui->lbl_SkinName, ui->lbl_SkinVersion, ui->lbl_SkinCreator})
        detail->clear();
    ui->Command3->setEnabled(false);

    const QString driver = QDir(m_folder).filePath(DriverName);
    if (!QFileInfo(driver).isFile()) {
        ui->Picture1->clear();
        ui->Picture2->clear();
        return;
    }
    // An unreadable driver leaves the table empty, and the skin is refused as incomplete.
    lst_Skin = readTextLines(driver).value_or(QStringList());
    m_timer1->setEnabled(true);
    setCursor(Qt::WaitCursor);
}

void Skins::Timer1_Timer()
{
    m_timer1->setEnabled(false);
    ui->lbl_SkinName->setText(lst_Skin.value(1));
    ui->lbl_SkinVersion->setText(lst_Skin.value(2));
    ui->lbl_SkinCreator->setText(lst_Skin.value(3));
    showPicture(*ui->Picture1, skinPicture(StoppedLine));
    showPicture(*ui->Picture2, skinPicture(CompactLine));
    const int refused = refusal();
    ui->Command3->setEnabled(refused == 0);
    if (refused != 0)
        ui->lbl_Status->setText(language(refused));
    unsetCursor();
}

QImage Skins::skinPicture(int line) const
{
    if (line >= lst_Skin.size())
        return {};
    return readSkinPicture(m_folder, lst_Skin[line], pictureLimit(m_program.system().screenSizePixels()));
}

int Skins::refusal() const
{
    if (lst_Skin.size() < MainSkinLines)
        return DriverIncomplete;
    // Every picture is checked here: one that fails at the next start would cost the user this skin and the last.
    for (const int line : PictureLines) {
        if (skinPicture(line).isNull())
            return PictureMissing;
    }
    // SKIN.INI will name the skin by its line 1, so that name must lead back to this very folder.
    const QString& name = lst_Skin[1];
    const std::optional<QString> named = skinFolder(m_program.programFolder(), name);
    if (name.isEmpty() || !named || !QFileInfo(*named).isDir() || QFileInfo(*named) != QFileInfo(m_folder))
        return NameUnlikeFolder;
    return 0;
}

void Skins::Command1_Click()
{
    // Unloading deletes this window: work through the program from here on.
    Program& program = m_program;
    program.unloadSkins();
    program.showConfig();
}

void Skins::Command2_Click()
{
    fillFolders();
}

void Skins::Command3_Click()
{
    StringTable& table = m_program.texts();
    if (lst_Skin.isEmpty()) {
        m_program.dialogs().warning(messageText(table, 227));
        return;
    }
    const QString name = ui->lbl_SkinName->text();
    if (!writeTextLines(m_program.programFile(u"SKIN.INI"_s), {name})) {
        m_program.dialogs().warning(messageText(table, 230));
        return;
    }
    ui->lbl_Status->setText(language(231) + u" : "_s + name);
    Program& program = m_program;
    program.reloadSkin();
    // A skin that cannot be read at all has ended the program.
    if (program.hasEnded())
        return;
    program.unloadSkins();
    program.showConfig();
}

void Skins::closeEvent(QCloseEvent* event)
{
    // Closed from its title bar, the manager goes back to the options dialog as its close command does.
    event->ignore();
    Command1_Click();
}
