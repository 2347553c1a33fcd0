#pragma once

#include "settings/folderlist.h"

#include <QDialog>
#include <QString>
#include <QStringList>

class Program;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;

/// The controls every picker has, under the same names.
struct BrowseControls
{
    QComboBox* Drive1;
    QListWidget* Dir1;
    QListWidget* File1;
    QGroupBox* Frame2;
    QLineEdit* Text1;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;

    template<typename Ui> static BrowseControls of(const Ui& ui)
    {
        return {ui.Drive1, ui.Dir1, ui.File1, ui.Frame2, ui.Text1, ui.Command1, ui.Command2, ui.Command3};
    }
};

/// What the file pickers share: a drive list, a folder list, a file list filtered by a pattern and the selected
/// path, with OK, Cancel and Refresh. The pickers browse by explicit paths and never change the process's current
/// folder, so the program's own files stay where they are while a picker shows another folder.
class BrowsePicker : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BrowsePicker)

public:
    ~BrowsePicker() override;

    const BrowseControls& common() const { return m_controls; }
    /// The file names shown are those matching one of these patterns, regardless of letter case.
    const QStringList& patterns() const { return m_patterns; }

    void Form_Load();
    /// Nothing to put back: browsing leaves the current folder alone.
    void Form_Unload() { }
    virtual void Get_Language() = 0;

    /// Dir1's path. Setting it runs Dir1_Change, as the folder list does when the user opens a folder.
    const QString& folder() const { return m_folder; }
    void setFolder(const QString& path);

    void Drive1_Change();
    void Dir1_Change();
    void File1_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

    /// The close box and Escape cancel.
    void reject() override;

signals:
    /// OK: the path chosen, for the options dialog.
    void chosen(const QString& path);
    /// After OK or Cancel: the options dialog may take the focus back.
    void released();

protected:
    BrowsePicker(Program& program, const QString& pattern);

    /// Wires the controls; the derived class calls it once its designed controls exist.
    void attach(const BrowseControls& controls);
    void centreOnScreen();
    /// The captions all pickers share (OK, Cancel, Refresh, the path frame).
    void setCommonTexts();

    Program& m_program;

private:
    /// Unloads this picker through the program, so that the next opening builds it afresh.
    virtual void unload() = 0;
    /// Shows the chosen file, where the picker has a preview.
    virtual void preview(const QString&) { }
    /// Whether files the system can run are listed beside those matching the pattern.
    virtual bool listsExecutables() const { return false; }

    void refreshDrives();
    void selectDriveOfFolder();
    void fillFolders();
    void fillFiles();

    BrowseControls m_controls {};
    const QStringList m_patterns;
    QString m_folder;
};
