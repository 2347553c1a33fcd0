#pragma once

#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

namespace Ui {
class Language;
}

class Program;

/// The first-run marker in the program folder: while it exists, every start begins with the language choice.
inline const QString FirstRunMarker = QStringLiteral("START.1ST");
/// Whether the marker lies in the program folder.
bool isFirstRun(const Program& program);

/// The language changer: lists the language packages under "Lang" and copies the chosen package's driver over
/// LANGUAGE.DRV. On the first run it is the first window, in fixed English texts, and cancelling ends the program;
/// otherwise it is opened from the options dialog and cancelling returns there.
class Language final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Language)

public:
    explicit Language(Program& program);
    ~Language() override;

    Ui::Language& controls() const { return *ui; }

    void Form_Load();
    /// Shows the options dialog.
    void Form_Unload();
    void Get_Language();
    /// Shows the flag of the language in use, from line 5 of the driver.
    void Get_Flag();
    /// Examines the folder shown: OK is possible only where a driver lies.
    void Dir1_Change();
    /// Applies the chosen language; any failure ends the program with language line 92.
    void Change_Language();
    void Command2_Click();
    void Command3_Click();
    void cmd_Refresh_Click();

    /// Dir1's folder, always "Lang" or a folder inside it.
    const QString& folder() const { return m_folder; }
    /// Shows path in Dir1 and runs Dir1_Change; a path outside "Lang" is refused (false).
    bool setFolder(const QString& path);
    /// The flag on screen: the window's background under the banner and img_Flag's picture.
    const QPixmap& flag() const { return m_flag; }

protected:
    /// The window is left through its commands only.
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void fillFolders();
    void showFlag(const QString& path);

    Program& m_program;
    const std::unique_ptr<Ui::Language> ui;
    const QString m_languages;
    QString m_folder;
    /// The drivers (File1) and pictures (File2) of the folder shown, in name order.
    QStringList m_drivers;
    QStringList m_pictures;
    QPixmap m_flag;
};
