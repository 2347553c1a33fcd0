#include "snapshot.h"
#include "ui_snapshot.h"

#include "app/accessibility.h"
#include "app/banner.h"
#include "app/dialogkeys.h"
#include "app/program.h"
#include "app/windowlooks.h"
#include "core/longtime.h"
#include "core/regularfile.h"
#include "i18n/messagetext.h"
#include "platform/imageviewer.h"
#include "platform/systeminfo.h"
#include "platform/trayicon.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QTransform>

namespace {

/// What the window is for, as screen readers name it.
constexpr int PurposeLine = 303;
constexpr int WidthTwips = 10440;
constexpr int HeightTwips = 9255;

QPixmap namedBanner(QSize size)
{
    QPixmap picture = bannerGround(size);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    paintProgramName(painter, picture.rect().adjusted(16, 0, 0, 0), size.height() / 2);
    return picture;
}

} // namespace

SnapShot::SnapShot(Program& program)
    : QWidget(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
    , m_program(program)
    , ui(std::make_unique<Ui::SnapShot>())
{
    ui->setupUi(this);
    setAttribute(Qt::WA_StyledBackground);
    ui->Image1->setPixmap(namedBanner(ui->Image1->size()));
    // The second picture continues the first, darkening again towards the right edge.
    ui->Image2->setPixmap(bannerGround(ui->Image2->size()).transformed(QTransform().scale(-1, 1)));
    setFixedSize(program.system().toPixelsX(WidthTwips), program.system().toPixelsY(HeightTwips));
    connect(ui->Command1, &QPushButton::clicked, this, &SnapShot::Command1_Click);
    connect(ui->Command2, &QPushButton::clicked, this, &SnapShot::Command2_Click);
    connect(ui->Command3, &QPushButton::clicked, this, &SnapShot::Command3_Click);
    new DialogKeys(*this, {{ui->Command1, ui->Command1}});
}

SnapShot::~SnapShot() = default;

void SnapShot::Form_Load()
{
    centreOnScreen(*this);
    Get_Language();
    const QImage saved = readPicture(snapshotPath());
    if (!saved.isNull())
        setPicture(saved);
    // The date stands on its own: a file that does not decode still has its date.
    const QFileInfo file(snapshotPath());
    if (!file.isFile())
        return;
    const QDateTime taken = file.lastModified();
    const QLocale locale;
    ui->lbl_SnapShot_Info->setText(m_program.texts().line(20) + u' '
        + locale.toString(taken.date(), QLocale::ShortFormat) + u' '
        + locale.toString(taken.time(), longTimeFormat(locale)));
    ui->lbl_SnapShot_Info->adjustSize();
}

void SnapShot::Get_Language()
{
    // The first line the driver lacks ends the step; the remaining captions keep their design texts.
    StringTable& language = m_program.texts();
    nameWindow(*this, messageText(language, PurposeLine));
    const std::pair<int, QPushButton*> captions[] = {{15, ui->Command1}, {21, ui->Command2}, {80, ui->Command3}};
    for (const auto& [line, command] : captions) {
        if (!language.select(line))
            return;
        command->setText(language.text());
    }
}

void SnapShot::setPicture(const QImage& picture)
{
    m_picture = picture;
    ui->img_SnapShot->setPixmap(QPixmap::fromImage(picture));
}

void SnapShot::Command1_Click()
{
    m_program.unloadSnapShot();
}

void SnapShot::Command2_Click()
{
    // Without a viewer the picture stays in this window.
    static_cast<void>(m_program.facilities().imageViewer->open(snapshotPath()));
}

void SnapShot::Command3_Click()
{
    // A snapshot already gone leaves everything as it is, the viewer open.
    if (!QFile::remove(snapshotPath()))
        return;
    m_program.hideSnapShot();
    m_program.facilities().trayIcon->remove();
    m_program.unloadSnapShot();
}

void SnapShot::closeEvent(QCloseEvent* event)
{
    // Closed from its title bar, the viewer goes as its close command does, so the next opening reads the file anew.
    event->ignore();
    Command1_Click();
}

QString SnapShot::snapshotPath() const
{
    return m_program.programFile(fileName());
}
