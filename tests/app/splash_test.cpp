/*
 * Drives the start-up splash through the SplashTest fixture and its fakes. StartForm::Form_Load
 * shows the splash, and each tick of Timer1 moves the start-up on. The first tick builds the
 * options window and decodes the pictures. The third tick asks the internet fake for the version
 * document, and the answer is compared with the version the automation fake reports for the
 * installed program. A newer version hands control to Timer2's twenty-second countdown. Continue,
 * a ticked update-check box or a count command instead set Text1 to 4, after which two more ticks
 * hand over to the main window.
 */
#include "splashfixture.h"
#include "ui_config.h"
#include "ui_splash.h"

#include "app/countcommands.h"
#include "app/startform.h"
#include "core/printers.h"
#include "platform/weblink.h"
#include "settings/config.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace {

// Form_Load alone shows the splash. The checks after it pin the starting state that later ticks
// change: the link hidden, Timer1 running and Text1 at 0. The local version keeps the leading zero
// the automation fake reports, unlike the normalised text seen after a comparison.
TEST_F(SplashTest, StartUpShowsTheSplashWithTheInstalledVersionAndKeepsTheMainWindowHidden)
{
    StartForm(test.program()).Form_Load();
    EXPECT_TRUE(splash().isVisible());
    EXPECT_FALSE(main().isVisible());
    const Ui::Splash& view = splash().controls();
    EXPECT_EQ(view.lbl_Description->text(), line(130));
    EXPECT_EQ(view.Command1->text(), line(134));
    EXPECT_EQ(splash().WebLink1().caption(), line(133));
    EXPECT_TRUE(splash().WebLink1().isHidden());
    EXPECT_EQ(view.lbl_Version->text(), u"v."_s + QStringLiteral(CORVALA_VERSION));
    // Start-up creates exactly one automation object, by this name, before any tick.
    EXPECT_EQ(test.fakes.automation->created, QStringList {u"Finvex.vymFileInfo"_s});
    EXPECT_EQ(splash().lbl_LocalVersion, u"4.03.2006"_s);
    EXPECT_EQ(splash().Text1(), 0);
    EXPECT_TRUE(splash().Timer1().isEnabled());
}

TEST_F(SplashTest, AnEmptyFolderLineNamesABlankFolder)
{
    // The installation template leaves line 6 empty; the run command writes the real folder there.
    splash();
    // Building the window puts one value, under FilenameId, into the automation object.
    const auto& puts = test.fakes.automation->last->puts;
    ASSERT_EQ(puts.size(), 1u);
    EXPECT_EQ(puts.front().first, Splash::FilenameId);
    // With the folder entry empty, the examined path is a single space, the separator and the name
    // entry, e.g. " /corvala" where the separator is "/".
    EXPECT_EQ(puts.front().second.toString(), u" "_s + QDir::separator() + u"corvala"_s);
}

TEST_F(SplashTest, TheExaminedFileIsTheFolderLineAndTheNameLine)
{
    // With Corvala.rlv gone, another file with the .RLV extension in the folder is read instead.
    // The entry at index 5 gives the name and the one at index 6 the folder, so the path is
    // "/opt/corvala/clock".
    QFile::remove(test.file(u"Corvala.rlv"_s));
    test.writeFile(u"other.RLV"_s, "0\r\n1\r\n2\r\n3\r\n4\r\nclock\r\n/opt/corvala\r\n7\r\n8\r\n9\r\n");
    splash();
    EXPECT_EQ(test.fakes.automation->last->puts.front().second.toString(),
        u"/opt/corvala"_s + QDir::separator() + u"clock"_s);
    // All ten entries of the file are kept in lst_ProgramDetails, not only the two used for the
    // path.
    EXPECT_EQ(splash().lst_ProgramDetails.count(), 10);
}

TEST_F(SplashTest, WithoutADetailsFileTheProgramEndsWithLine25)
{
    QFile::remove(test.file(u"Corvala.rlv"_s));
    StartForm(test.program()).Form_Load();
    EXPECT_TRUE(test.program().hasEnded());
    EXPECT_EQ(test.program().exitStatus(), Program::FatalExitStatus);
    EXPECT_FALSE(splash().isVisible());
    EXPECT_FALSE(main().isVisible());
    ASSERT_EQ(test.fakes.dialogs->messages.size(), 1u);
    EXPECT_EQ(test.fakes.dialogs->messages[0].text, line(25));
    EXPECT_EQ(test.fakes.dialogs->messages[0].icon, MessageIcon::Critical);
}

TEST_F(SplashTest, WithoutTheControlTheVersionStaysUnknownAndTheCheckWaitsForContinue)
{
    // When the automation object cannot be created, lbl_LocalVersion keeps its placeholder and the
    // third tick makes no request. Timer1 stops and Continue shows without any message, so going
    // on is left to the user.
    test.fakes.automation->creates = false;
    splash();
    EXPECT_EQ(splash().lbl_LocalVersion, u"(Local)"_s);
    tick(3);
    EXPECT_TRUE(test.fakes.internet->fetched.empty());
    EXPECT_FALSE(splash().Timer1().isEnabled());
    EXPECT_FALSE(splash().controls().Command1->isHidden());
    EXPECT_TRUE(test.fakes.dialogs->messages.empty());
}

TEST_F(SplashTest, TheOptionsWindowAndTheRunningPicturesAreMadeAtTheFirstTickNotBeforeTheSplashShows)
{
    StartForm(test.program()).Form_Load();
    // Form_Load does not make the options window; the first tick does, and keeps it hidden.
    EXPECT_FALSE(test.program().hasConfig());
    tick();
    EXPECT_TRUE(test.program().hasConfig());
    EXPECT_FALSE(test.program().config().isVisible());

    // Decoded already: the pictures no longer need their files.
    for (const QString& name : {u"skins/Metal/metal_on.png"_s, u"skins/Metal/metal_compact.png"_s})
        ASSERT_TRUE(QFile::remove(test.file(name))) << name.toStdString();
    EXPECT_FALSE(test.program().look().pic_ON.pixmap().isNull());
    EXPECT_FALSE(test.program().look().pic_Compact.pixmap().isNull());
}

TEST_F(SplashTest, WithUpdateChecksOffTheMainWindowOpensAfterTwoTicksWithoutARequest)
{
    // A saved ticked box makes Form_Load set Text1 to 4 at once. The first tick then leaves the
    // main window hidden, and the second hands over and resets Text1 to 0, with no request ever
    // made.
    SettingsRecord saved;
    saved.noUpdateCheck = 1;
    ASSERT_EQ(SettingsFile::save(test.file(u"CORVALA.INI"_s), saved), SettingsFile::SaveResult::Saved);
    StartForm(test.program()).Form_Load();
    EXPECT_EQ(splash().Text1(), 4);
    tick();
    EXPECT_FALSE(main().isVisible());
    tick();
    EXPECT_TRUE(handedOver());
    EXPECT_FALSE(splash().Timer1().isEnabled());
    EXPECT_EQ(splash().Text1(), 0);
    EXPECT_TRUE(test.fakes.internet->fetched.empty());
}

// One saved state of the update-check box and the Text1 value Form_Load should leave for it.
struct SavedCheckCase
{
    const char* name;
    /// The saved update-check box; nullopt: no settings file.
    std::optional<int> noUpdateCheck;
    int text1;

    friend void PrintTo(const SavedCheckCase& c, std::ostream* os) { *os << c.name; }
};

class SavedUpdateCheck : public SplashTest, public testing::WithParamInterface<SavedCheckCase>
{ };

// Only the value 1 counts as ticked. A missing file, 0 and the greyed value 2 all leave Text1 at
// 0, so the check runs.
TEST_P(SavedUpdateCheck, OnlyATickedBoxSkipsTheCheck)
{
    if (const std::optional<int> value = GetParam().noUpdateCheck) {
        SettingsRecord saved;
        saved.noUpdateCheck = *value;
        ASSERT_EQ(SettingsFile::save(test.file(u"CORVALA.INI"_s), saved), SettingsFile::SaveResult::Saved);
    }
    StartForm(test.program()).Form_Load();
    EXPECT_EQ(splash().Text1(), GetParam().text1);
}

INSTANTIATE_TEST_SUITE_P(Cases, SavedUpdateCheck,
    testing::Values(SavedCheckCase {"no settings file", std::nullopt, 0}, SavedCheckCase {"unticked", 0, 0},
        SavedCheckCase {"ticked", 1, 4}, SavedCheckCase {"greyed", 2, 0}));

TEST_F(SplashTest, AStartWithACountCommandGoesOnAsContinueWithoutAskingForTheVersion)
{
    // A Start count command kept for after start-up makes the splash act as if Continue were
    // pressed. After two ticks the main window takes over with the count running and no version
    // request.
    test.program().keepCommandForAfterStartUp({CountCommand::Kind::Start, 60, {}, std::nullopt, {}, {}});
    StartForm(test.program()).Form_Load();
    tick(2);
    EXPECT_TRUE(test.fakes.internet->fetched.empty());
    EXPECT_TRUE(handedOver());
    EXPECT_EQ(test.program().countCommands().state(), CountCommands::State::Counting);
}

TEST_F(SplashTest, ACountStartedDuringTheSplashHandsOverAfterTheCommandTheProgramStartedWith)
{
    // A count started during the splash hands over at once, before any further tick.
    test.program().keepCommandForAfterStartUp({CountCommand::Kind::Start, 60, {}, std::nullopt, {}, {}});
    StartForm(test.program()).Form_Load();
    tick();
    ASSERT_TRUE(test.program().countCommands().start(120, std::nullopt).done());
    EXPECT_TRUE(handedOver());
    EXPECT_FALSE(splash().Timer1().isEnabled());
    // The count left is the 120 of the later start, not the 60 kept for after start-up.
    EXPECT_EQ(test.program().countCommands().remaining(), 120);
    EXPECT_TRUE(test.fakes.dialogs->messages.empty());
}

TEST_F(SplashTest, TheThirdTickAsksForTheVersionDocumentOnce)
{
    // The request waits for the third tick, and Timer1 stops once it is sent.
    StartForm(test.program()).Form_Load();
    tick(2);
    EXPECT_TRUE(test.fakes.internet->fetched.empty());
    tick();
    ASSERT_EQ(test.fakes.internet->fetched.size(), 1u);
    EXPECT_EQ(test.fakes.internet->fetched[0], QUrl(u"https://corvala.example.org/version.txt"_s));
    EXPECT_FALSE(splash().Timer1().isEnabled());
}

TEST_F(SplashTest, ANewerVersionShowsTheLinkAndCountsDownTwentySeconds)
{
    StartForm(test.program()).Form_Load();
    tick(3);
    test.fakes.internet->answer(u"0005.0000.0000"_s);
    const Ui::Splash& view = splash().controls();
    EXPECT_EQ(view.lbl_Description->text(), line(132));
    EXPECT_FALSE(splash().WebLink1().isHidden());
    EXPECT_FALSE(view.Command1->isHidden());
    EXPECT_FALSE(splash().Timer1().isEnabled());
    EXPECT_TRUE(splash().Timer2().isEnabled());
    EXPECT_EQ(splash().lbl_LocalVersion, u"4.3.2006"_s);
    EXPECT_EQ(splash().lbl_RemoteVersion, u"5.0.0"_s);

    // Each Timer2 firing counts one second down from 20 and shows what is left on Continue. The
    // loop brings the count to 2, and the firing that shows 1 also hands over and stops both
    // timers.
    TestProgram::fire(splash().Timer2());
    EXPECT_EQ(view.Command1->text(), line(134) + u" (19)"_s);
    for (int second = 19; second > 2; --second)
        TestProgram::fire(splash().Timer2());
    EXPECT_FALSE(main().isVisible());
    TestProgram::fire(splash().Timer2());
    EXPECT_EQ(view.Command1->text(), line(134) + u" (1)"_s);
    EXPECT_TRUE(handedOver());
    EXPECT_FALSE(splash().Timer1().isEnabled());
    EXPECT_FALSE(splash().Timer2().isEnabled());
}

TEST_F(SplashTest, ContinueDuringTheAutomaticCountOpensTheMainWindowTwoTicksLater)
{
    // 0004.0003.2007 is newer by its revision alone. Continue during the countdown stops Timer2,
    // hides the link and itself, and sets Text1 to 4, from which two ticks hand over as with a
    // ticked box.
    StartForm(test.program()).Form_Load();
    tick(3);
    test.fakes.internet->answer(u"0004.0003.2007"_s);
    TestProgram::fire(splash().Timer2());
    splash().controls().Command1->click();
    EXPECT_FALSE(splash().Timer2().isEnabled());
    EXPECT_TRUE(splash().WebLink1().isHidden());
    EXPECT_TRUE(splash().controls().Command1->isHidden());
    EXPECT_EQ(splash().Text1(), 4);
    tick();
    EXPECT_FALSE(main().isVisible());
    tick();
    EXPECT_TRUE(handedOver());
}

TEST_F(SplashTest, ContinueBeforeTheThirdTickMakesNoRequest)
{
    StartForm(test.program()).Form_Load();
    tick(2);
    // Continue after the second tick comes early enough that the third tick makes no request.
    splash().Command1_Click();
    tick(2);
    EXPECT_TRUE(handedOver());
    EXPECT_TRUE(test.fakes.internet->fetched.empty());
}

TEST_F(SplashTest, TheSameVersionEmptiesTheStatusAndGoesOnAfterThreeTicks)
{
    // An equal version is not newer: the status empties and Continue stays hidden. After the
    // answer, three more ticks are needed before the main window shows.
    StartForm(test.program()).Form_Load();
    tick(3);
    test.fakes.internet->answer(u"0004.0003.2006"_s);
    EXPECT_EQ(splash().controls().lbl_Description->text(), u""_s);
    EXPECT_TRUE(splash().controls().Command1->isHidden());
    EXPECT_TRUE(splash().WebLink1().isHidden());
    tick(2);
    EXPECT_FALSE(main().isVisible());
    tick();
    EXPECT_TRUE(handedOver());
    EXPECT_TRUE(test.fakes.dialogs->messages.empty());
}

TEST_F(SplashTest, ADocumentThatIsNoVersionWarnsWithLine125ThenGoesOn)
{
    for (const QString& document : {u"4.03.2006"_s, u""_s, u"<html>Not found</html>"_s}) {
        SCOPED_TRACE(document.toStdString());
        TestProgram run;
        run.fakes.automation->presets[Splash::FileVersionId] = u"4.03.2006"_s;
        Splash& window = run.program().splash();
        for (int i = 0; i < 3; ++i)
            TestProgram::fire(window.Timer1());
        run.fakes.internet->answer(document);
        ASSERT_EQ(run.fakes.dialogs->messages.size(), 1u);
        EXPECT_EQ(run.fakes.dialogs->messages[0].text, run.program().texts().line(125));
        EXPECT_EQ(run.fakes.dialogs->messages[0].icon, MessageIcon::Warning);
        EXPECT_EQ(window.controls().lbl_Description->text(), u""_s);
        EXPECT_TRUE(window.controls().Command1->isHidden());
        EXPECT_TRUE(window.Timer1().isEnabled());
    }
}

TEST_F(SplashTest, AFailedFetchLeavesTheStatusAndWaitsForContinue)
{
    StartForm(test.program()).Form_Load();
    tick(3);
    test.fakes.internet->fail(u"Host not found"_s);
    EXPECT_EQ(splash().controls().lbl_Description->text(), line(130));
    EXPECT_FALSE(splash().controls().Command1->isHidden());
    EXPECT_FALSE(splash().Timer1().isEnabled());
    EXPECT_TRUE(test.fakes.dialogs->messages.empty());
    splash().Command1_Click();
    tick(2);
    EXPECT_TRUE(handedOver());
}

TEST_F(SplashTest, AVersionThatArrivesAfterContinueIsIgnored)
{
    StartForm(test.program()).Form_Load();
    tick(3);
    splash().Command1_Click();
    // An answer that arrives after Continue changes nothing: the link stays hidden, Timer2 stays
    // off and lbl_RemoteVersion keeps its placeholder.
    test.fakes.internet->answer(u"0005.0000.0000"_s);
    EXPECT_TRUE(splash().WebLink1().isHidden());
    EXPECT_FALSE(splash().Timer2().isEnabled());
    EXPECT_EQ(splash().lbl_RemoteVersion, u"(Remote)"_s);
    tick(2);
    EXPECT_TRUE(handedOver());
}

TEST_F(SplashTest, ADetailsFileWithoutAnAddressLineEndsTheCheckQuietly)
{
    // Only eight entries, so there is none at index 9 for the address. The third tick then ends
    // the check without a request and waits for Continue.
    test.writeFile(u"Corvala.rlv"_s, "0\r\n1\r\n2\r\n3\r\n4\r\ncorvala\r\n/opt\r\n7\r\n");
    splash();
    tick(3);
    EXPECT_TRUE(test.fakes.internet->fetched.empty());
    EXPECT_FALSE(splash().Timer1().isEnabled());
    EXPECT_FALSE(splash().controls().Command1->isHidden());
}

TEST_F(SplashTest, OnlyWebAddressesAreFetched)
{
    // A file address on the address entry is refused, so nothing is fetched.
    test.writeFile(u"Corvala.rlv"_s, "0\r\n1\r\n2\r\n3\r\n4\r\ncorvala\r\n/opt\r\n7\r\n8\r\nfile:///etc/passwd\r\n");
    splash();
    tick(3);
    EXPECT_TRUE(test.fakes.internet->fetched.empty());
}

TEST_F(SplashTest, ClosingTheMainWindowEndsTheProgramWhileTheSplashShows)
{
    // Closing the main window while the splash shows ends the program with status 0 and hides the
    // splash too.
    StartForm(test.program()).Form_Load();
    main().close();
    EXPECT_TRUE(test.program().hasEnded());
    EXPECT_EQ(test.program().exitStatus(), 0);
    EXPECT_FALSE(splash().isVisible());
}

} // namespace
