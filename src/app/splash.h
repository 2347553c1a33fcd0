#pragma once

#include "app/versioncheck.h"
#include "core/stringtable.h"
#include "platform/timer.h"

#include <QPixmap>
#include <QWidget>

#include <memory>

namespace Ui {
class Splash;
}

class AutomationObject;
class Program;
class WebLinkLabel;

/// The start-up window: it prepares the other windows, shows the installed version, checks for a newer
/// one and hands over to the main window.
class Splash final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Splash)

public:
    /// The file-information control and the properties the splash uses.
    static constexpr int FilenameId = 0x68030007;
    static constexpr int FileVersionId = 0x68030015;

    explicit Splash(Program& program);
    ~Splash() override;

    Ui::Splash& controls() const { return *ui; }
    WebLinkLabel& WebLink1() const { return *m_webLink1; }
    /// The start-up counter: 3 checks for a newer version, 6 opens the main window.
    Timer& Timer1() const { return *m_timer1; }
    /// The automatic continue after a newer version was found.
    Timer& Timer2() const { return *m_timer2; }

    void Form_Load();
    void Get_Language();
    void Get_Program_Details();

    void Timer1_Timer();
    void Timer2_Timer();
    void Command1_Click();
    /// Goes to the main window now, as its last tick would: a count command started a count meanwhile.
    void handOverNow();

    int Text1() const { return m_text1; }
    int Text2() const { return m_text2; }
    /// Writing a counter runs its change handler before the writer goes on.
    void setText1(int value);
    void setText2(int value);

    bool Local_Version_Matrix();
    void Remote_Version_Matrix();
    void Compare_Versions();

    StringTable lst_ProgramDetails;
    QString lbl_LocalVersion = QStringLiteral("(Local)");
    QString lbl_RemoteVersion = QStringLiteral("(Remote)");
    VersionParts localParts;
    VersionParts remoteParts;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Text1_Change();
    void Text2_Change();
    void checkForUpdate();
    void versionFetched(const QString& document);
    void fetchFailed();
    void continueCounting();
    void handOver();

    Program& m_program;
    const std::unique_ptr<Ui::Splash> ui;
    WebLinkLabel* const m_webLink1;
    const std::unique_ptr<Timer> m_timer1;
    const std::unique_ptr<Timer> m_timer2;
    std::unique_ptr<AutomationObject> m_vymFileInfo1;
    QPixmap m_picture;
    int m_text1 = 0;
    int m_text2 = 20;
    bool m_checked = false;
    bool m_awaitingVersion = false;
};
