#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class About;
}

class Program;
class WebLinkLabel;

/// Shows the program's version, the loaded language driver and skin, two web links and the updater command.
class About final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(About)

public:
    explicit About(Program& program);
    ~About() override;

    Ui::About& controls() const { return *ui; }
    /// The problem-report link.
    WebLinkLabel& WebLink1() const { return *m_webLink1; }
    /// The forum link.
    WebLinkLabel& WebLink2() const { return *m_webLink2; }

    void Form_Load();
    void Form_Unload() { }
    void Get_Language();

    /// Closes the window and shows the main window again.
    void Command1_Click();
    /// Starts the updater relvo from the program folder without waiting for it.
    void Command3_Click();

private:
    Program& m_program;
    const std::unique_ptr<Ui::About> ui;
    WebLinkLabel* const m_webLink1;
    WebLinkLabel* const m_webLink2;
};
