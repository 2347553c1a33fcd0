/*
 * Common file picker of the settings dialogs: a drive list, a folder list, a file list and a path
 * box. A subclass builds its form and passes the controls to attach; Form_Load then fills the
 * drives, opens the program folder and applies the texts. m_folder is the state shared by every
 * step: choosing a drive or entering a folder sets it, which refills the folder chain, selects its
 * drive and lists its files; choosing a file writes its path into the box and offers it to
 * preview. OK emits chosen, Cancel or closing the window unloads the dialog, and the third button
 * rereads the lists.
 */
#include "browsepicker.h"

#include "app/program.h"
#include "i18n/messagetext.h"
#include "platform/dialogs.h"
#include "platform/systeminfo.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStorageInfo>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Language lines that name the lists for screen readers.
constexpr int DriveLine = 309;
constexpr int FoldersLine = 310;
constexpr int FilesLine = 311;

// Each drive entry keeps its root path under this role, apart from the text shown.
constexpr int PathRole = Qt::UserRole;

bool isReadableFolder(const QString& path)
{
    // An empty path is refused first, so it is never taken for some default folder.
    const QDir folder(path);
    return !path.isEmpty() && folder.exists() && folder.isReadable();
}

/// The folder and each folder above it, from the root down.
QStringList foldersDownTo(const QString& folder)
{
    QStringList chain;
    QString current = folder;
    while (true) {
        chain.prepend(current);
        // Example: "/usr/share/sounds" gives "/usr/share", then "/usr", then "/"; the root's
        // parent is no shorter, which ends the loop with ["/", "/usr", "/usr/share",
        // "/usr/share/sounds"].
        const QString parent = QFileInfo(current).path();
        if (parent.size() >= current.size())
            break;
        current = parent;
    }
    return chain;
}

} // namespace

BrowsePicker::BrowsePicker(Program& program, const QString& pattern)
    : QDialog(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_program(program)
    , m_patterns(pattern.split(u';', Qt::SkipEmptyParts))
{ }

BrowsePicker::~BrowsePicker() = default;

void BrowsePicker::attach(const BrowseControls& controls)
{
    m_controls = controls;
    // The size is fixed at what the form laid out, so this must follow setupUi.
    setFixedSize(size());
    connect(controls.Drive1, &QComboBox::currentIndexChanged, this, &BrowsePicker::Drive1_Change);
    FolderList::onEntered(*controls.Dir1, this, [this](const QString& folder) { setFolder(folder); });
    connect(controls.File1, &QListWidget::currentRowChanged, this, &BrowsePicker::File1_Click);
    connect(controls.Command1, &QPushButton::clicked, this, &BrowsePicker::Command1_Click);
    connect(controls.Command2, &QPushButton::clicked, this, &BrowsePicker::Command2_Click);
    connect(controls.Command3, &QPushButton::clicked, this, &BrowsePicker::Command3_Click);
}

void BrowsePicker::centreOnScreen()
{
    const SystemInfo& system = m_program.system();
    const QSize screen = system.screenSizeTwips();
    // Example: a screen 1920 pixels wide and a dialog 400 wide put the left edge at 760.
    move((system.toPixelsX(screen.width()) - width()) / 2, (system.toPixelsY(screen.height()) - height()) / 2);
}

void BrowsePicker::Form_Load()
{
    refreshDrives();
    setFolder(m_program.programFolder());
    Get_Language();
}

void BrowsePicker::setCommonTexts()
{
    StringTable& language = m_program.texts();
    m_controls.Command1->setText(language.line(70));
    m_controls.Command2->setText(language.line(71));
    m_controls.Command3->setText(language.line(72));
    m_controls.Frame2->setTitle(language.line(73));
    // No label stands for the three lists.
    const std::pair<QWidget*, int> names[]
        = {{m_controls.Drive1, DriveLine}, {m_controls.Dir1, FoldersLine}, {m_controls.File1, FilesLine}};
    for (const auto& [list, line] : names)
        list->setAccessibleName(messageText(language, line));
}

void BrowsePicker::setFolder(const QString& path)
{
    // The path is made absolute and cleaned, so that its chain of parent folders ends at a root.
    m_folder = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    fillFolders();
    // The drive is selected with its signals blocked, so this does not lead back here through
    // Drive1_Change.
    selectDriveOfFolder();
    Dir1_Change();
}

void BrowsePicker::Drive1_Change()
{
    const QString root = m_controls.Drive1->currentData(PathRole).toString();
    // Yes asks again for the same root, for example once a medium is in the drive; any other
    // answer rebuilds the list, which selects the drive of the current folder again.
    while (!isReadableFolder(root)) {
        const MessageAnswer answer = m_program.dialogs().messageBox(
            m_program.texts().line(74), MessageIcon::Critical, MessageButtons::YesNo, Dialogs::programTitle());
        if (answer != MessageAnswer::Yes) {
            refreshDrives();
            return;
        }
    }
    setFolder(root);
}

void BrowsePicker::Dir1_Change()
{
    m_controls.Text1->setText(QDir::toNativeSeparators(m_folder));
    fillFiles();
}

void BrowsePicker::File1_Click()
{
    const QListWidgetItem* file = m_controls.File1->currentItem();
    // No item is current once the list has been cleared.
    if (!file)
        return;
    const QString path = browsePath(m_folder, file->text());
    m_controls.Text1->setText(QDir::toNativeSeparators(path));
    preview(path);
}

void BrowsePicker::Command1_Click()
{
    // chosen goes out while the dialog still exists and before released.
    emit chosen(m_controls.Text1->text());
    hide();
    emit released();
}

void BrowsePicker::Command2_Click()
{
    unload();
    m_program.showConfig();
    emit released();
}

void BrowsePicker::Command3_Click()
{
    fillFolders();
    fillFiles();
}

void BrowsePicker::reject()
{
    // Escape and the close button take the same path as the cancel button.
    Command2_Click();
}

void BrowsePicker::refreshDrives()
{
    std::vector<std::pair<QString, QString>> drives;
    // Roots already listed are not added again, so a drive letter that is also a mounted volume
    // appears once.
    const auto listed = [&drives](const QString& root) {
        return std::any_of(drives.begin(), drives.end(), [&root](const auto& drive) { return drive.first == root; });
    };
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        // Some mounts are single files (a container's bind mounts); only folders can be browsed.
        if (volume.isValid() && QFileInfo(volume.rootPath()).isDir() && !listed(volume.rootPath()))
            drives.emplace_back(volume.rootPath(), volume.name());
    }
    // Drive letters without a medium are no mounted volumes, yet they belong in the list.
    for (const QFileInfo& drive : QDir::drives()) {
        if (!listed(drive.absoluteFilePath()))
            drives.emplace_back(drive.absoluteFilePath(), QString());
    }
    // Sorted by root, then by name.
    std::sort(drives.begin(), drives.end());

    // Clearing and refilling would otherwise change the current drive and start Drive1_Change.
    const QSignalBlocker quiet(m_controls.Drive1);
    m_controls.Drive1->clear();
    for (const auto& [root, name] : drives) {
        const QString shown = QDir::toNativeSeparators(root);
        // Example: root "/mnt/data" of a volume named "data" shows as "/mnt/data  [data]"; a drive
        // without a name shows its root alone.
        m_controls.Drive1->addItem(name.isEmpty() ? shown : shown + QStringLiteral("  [") + name + u']', root);
    }
    selectDriveOfFolder();
}

void BrowsePicker::selectDriveOfFolder()
{
    // The folder's volume root is looked up among the stored roots; a root not listed leaves the
    // selection as it was.
    const int index = m_controls.Drive1->findData(QStorageInfo(m_folder).rootPath(), PathRole);
    if (index < 0)
        return;
    const QSignalBlocker quiet(m_controls.Drive1);
    m_controls.Drive1->setCurrentIndex(index);
}

void BrowsePicker::fillFolders()
{
    const QStringList chain = foldersDownTo(m_folder);
    // The chain starts at the root, so it is never empty; its first entry is passed in native
    // separators.
    FolderList::fill(*m_controls.Dir1, chain, QDir::toNativeSeparators(chain.first()));
}

void BrowsePicker::fillFiles()
{
    QListWidget& list = *m_controls.File1;
    // Refilling would otherwise start File1_Click for rows that are not chosen.
    const QSignalBlocker quiet(&list);
    list.clear();
    const QDir folder(m_folder);
    // Without QDir::CaseSensitive the name filters ignore letter case: "*.WAV" also lists "bell.wav".
    QStringList names = folder.entryList(m_patterns, QDir::Files, QDir::Name | QDir::IgnoreCase);
    if (listsExecutables()) {
        names += folder.entryList(QDir::Files | QDir::Executable);
        // Files that match a pattern and are also executable would otherwise appear twice, and the
        // merged list is sorted again as one.
        names.removeDuplicates();
        names.sort(Qt::CaseInsensitive);
    }
    list.addItems(names);
}
