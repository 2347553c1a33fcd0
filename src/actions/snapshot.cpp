#include "snapshot.h"
#include "ui_main.h"
#include "ui_snapshot.h"

#include "app/program.h"
#include "core/regularfile.h"
#include "countdown/main.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPixmap>

namespace {

constexpr int WidthTwips = 10440;
constexpr int HeightTwips = 9255;

} // namespace

SnapShot::SnapShot(Program& program)
    : QWidget(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
    , m_program(program)
    , ui(std::make_unique<Ui::SnapShot>())
{
    ui->setupUi(this);
    setAttribute(Qt::WA_StyledBackground);
    setFixedSize(program.system().toPixelsX(WidthTwips), program.system().toPixelsY(HeightTwips));
    connect(ui->Command1, &QPushButton::clicked, this, &SnapShot::Command1_Click);
    connect(ui->Command2, &QPushButton::clicked, this, &SnapShot::Command2_Click);
    connect(ui->Command3, &QPushButton::clicked, this, &SnapShot::Command3_Click);
}

SnapShot::~SnapShot() = default;

void SnapShot::Form_Load()
{
    centreOnScreen(*this);
    Get_Language();
    const QImage saved = readPicture(snapshotPath());
    if (saved.isNull())
        return;
    setPicture(saved);
    const QDateTime taken = QFileInfo(snapshotPath()).lastModified();
    const QLocale locale;
    ui->lbl_SnapShot_Info->setText(m_program.main().lst_Language.line(20) + u' '
        + locale.toString(taken.date(), QLocale::ShortFormat) + u' '
        + locale.toString(taken.time(), QLocale::LongFormat));
    ui->lbl_SnapShot_Info->adjustSize();
}

void SnapShot::Get_Language()
{
    // The first line the driver lacks ends the step; the remaining captions keep their design texts.
    StringTable& language = m_program.main().lst_Language;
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
    m_program.facilities().imageViewer->open(snapshotPath());
}

void SnapShot::Command3_Click()
{
    // A snapshot already gone leaves everything as it is, the viewer open.
    if (!QFile::remove(snapshotPath()))
        return;
    m_program.main().controls().lbl_SnapShot->hide();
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
