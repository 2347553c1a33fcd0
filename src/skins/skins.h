#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

namespace Ui {
class Skins;
}

class Program;
class QImage;
class Timer;
class WebLinkLabel;

/// The skins manager: browses the skin folders under "skins", previews a skin and applies it to the main window.
class Skins final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Skins)

public:
    explicit Skins(Program& program);
    ~Skins() override;

    Ui::Skins& controls() const { return *ui; }
    /// The skin editor's page.
    WebLinkLabel& WebLink1() const { return *m_webLink1; }
    /// The page where skins are exchanged.
    WebLinkLabel& WebLink2() const { return *m_webLink2; }
    /// The one-shot delay before a skin's details are shown.
    Timer& Timer1() const { return *m_timer1; }

    /// The driver lines of the folder last entered, exactly as read.
    QStringList lst_Skin;

    void Form_Load();
    void Form_Unload();
    void Get_Language();

    /// The folder Dir1 shows, always "skins" or a folder inside it. Setting it runs Dir1_Change, as entering a
    /// folder in the list does; a path outside "skins" shows "skins" itself.
    const QString& folder() const { return m_folder; }
    void setFolder(const QString& path);

    void Dir1_Change();
    void Timer1_Timer();
    /// Closes the manager and shows the options dialog.
    void Command1_Click();
    /// Reads the folder list again.
    void Command2_Click();
    /// Names the skin in SKIN.INI and reloads it into the main window.
    void Command3_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void fillFolders();
    /// The language line, or "" when the driver lacks it.
    QString language(int line) const;
    /// The picture a driver line names in the folder shown; null when it is missing or unreadable.
    QImage skinPicture(int line) const;
    /// The language line telling why the skin shown cannot be applied, or 0 when it can be.
    int refusal() const;

    Program& m_program;
    const std::unique_ptr<Ui::Skins> ui;
    const std::unique_ptr<Timer> m_timer1;
    WebLinkLabel* const m_webLink1;
    WebLinkLabel* const m_webLink2;
    const QString m_root;
    QString m_folder;
};
