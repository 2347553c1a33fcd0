/*
 * GoogleTest checks of the About window, driven through a TestProgram with fake processes and
 * dialogs. Each test gets a fresh fixture. The window is opened by the main window's About click
 * and closed through its own close command. The tests check what opening hides and shows, and
 * which captions come from the language and skin tables. They also check that a reopened window
 * reflects a skin or language changed in between, and how the external tool is started.
 */
#include "ui_about.h"

#include "about/about.h"
#include "app/ownversion.h"
#include "core/printers.h"
#include "countdown/clocklook.h"
#include "countdown/main.h"
#include "fakes/testprogram.h"
#include "platform/weblink.h"
#include "settings/config.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class AboutTest : public ::testing::Test
{
protected:
    Main& main() { return test.program().main(); }
    // Opening goes through the main window's click, the same path a user takes, and then reads the
    // window the program holds.
    About& open()
    {
        main().lbl_About_Click();
        return test.program().about();
    }
    void close()
    {
        test.program().about().Command1_Click();
        // Closing is followed by settle before any check reads the program's state.
        TestProgram::settle();
    }

    TestProgram test;
};

TEST_F(AboutTest, OpeningHidesTheMainWindowAndTheOptionsAndShowsTheDetails)
{
    main().show();
    test.program().config().show();
    const About& about = open();
    EXPECT_TRUE(about.isVisible());
    EXPECT_FALSE(main().isVisible());
    EXPECT_FALSE(test.program().config().isVisible());
    const Ui::About& view = about.controls();
    EXPECT_EQ(view.lbl_Version->text(), OwnVersion::text());
    // The shown version must match the build's major, minor and patch numbers joined by dots.
    EXPECT_EQ(view.lbl_Version->text(),
        u"%1.%2.%3"_s.arg(CORVALA_VERSION_MAJOR).arg(CORVALA_VERSION_MINOR).arg(CORVALA_VERSION_PATCH));
    EXPECT_EQ(view.lbl_Copyright->text(), OwnVersion::copyright());
    StringTable& language = test.program().texts();
    EXPECT_EQ(view.lbl_DRVVersion->text(), language.line(3));
    EXPECT_EQ(view.lbl_DRVLanguage->text(), language.line(4));
    EXPECT_EQ(view.lbl_DriverMade->text(), language.line(2));
    EXPECT_EQ(view.Command1->text(), language.line(157));
    EXPECT_EQ(about.WebLink1().caption(), language.line(158));
    EXPECT_EQ(about.WebLink2().caption(), u"Forum"_s);
    EXPECT_EQ(view.lbl_SkinName->text(), u"Metal"_s);
}

TEST_F(AboutTest, CloseUnloadsTheWindowAndShowsTheMainWindow)
{
    open();
    close();
    EXPECT_FALSE(test.program().hasAbout());
    EXPECT_TRUE(main().isVisible());
}

TEST_F(AboutTest, TheNextOpeningShowsTheSkinAppliedMeanwhile)
{
    open();
    close();
    // The skin name is changed and read again while About is closed, so the next About must show
    // the new skin rather than values from its first opening.
    test.writeFile(u"SKIN.INI"_s, "Ember\r\n");
    main().Skin_Get();
    const Ui::About& view = open().controls();
    StringTable& skin = test.program().look().lst_Skin;
    EXPECT_EQ(view.lbl_SkinName->text(), u"Ember"_s);
    EXPECT_EQ(view.lbl_SkinVersion->text(), skin.line(2));
    EXPECT_EQ(view.lbl_SkinCreator->text(), skin.line(3));
}

TEST_F(AboutTest, TheNextOpeningShowsTheLanguageChosenMeanwhile)
{
    open();
    close();
    QByteArray driver = "Driver\r\nfirst\r\nAutore\r\n2.5\r\nItaliano\r\n";
    for (int line = 5; line < 160; ++line)
        driver += "Riga " + QByteArray::number(line) + "\r\n";
    test.writeFile(u"LANGUAGE.DRV"_s, driver);
    main().Set_Language();
    const About& about = open();
    EXPECT_EQ(about.controls().lbl_DRVVersion->text(), u"2.5"_s);
    EXPECT_EQ(about.controls().lbl_DRVLanguage->text(), u"Italiano"_s);
    EXPECT_EQ(about.controls().lbl_DriverMade->text(), u"Autore"_s);
    EXPECT_EQ(about.controls().Command1->text(), u"Riga 157"_s);
    EXPECT_EQ(about.WebLink1().caption(), u"Riga 158"_s);
}

TEST_F(AboutTest, RelvoStartsFromTheProgramFolderWithoutClosingTheWindow)
{
    // The run is done once with a start that succeeds and once with one that fails; either way no
    // message appears and the window stays open.
    for (bool starts : {true, false}) {
        // The list is cleared each round, so the count of 1 covers only this round's click.
        test.fakes.processes->started.clear();
        test.fakes.processes->startSucceeds = starts;
        About& about = open();
        about.controls().Command3->click();
        ASSERT_EQ(test.fakes.processes->started.size(), 1u);
        // The tool's path in the program folder is passed wrapped in double quotes.
        EXPECT_EQ(test.fakes.processes->started[0].first, u'"' + test.file(u"relvo"_s) + u'"');
        EXPECT_EQ(test.fakes.processes->started[0].second, WindowState::Normal);
        EXPECT_TRUE(about.isVisible());
        EXPECT_TRUE(test.fakes.dialogs->messages.empty());
    }
}

} // namespace
