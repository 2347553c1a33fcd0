/*
 * Tests the language changer: browsing package folders under Lang, showing a package's flag, and
 * copying its driver over LANGUAGE.DRV. It also covers the first-run path that FirstRunMarker
 * selects. LanguageTest builds a TestProgram from data/ with the English driver and pins the
 * default QLocale to US English through DesktopLanguage, so results do not depend on the machine.
 * Free tests call packageForLocale, flagPicture and copyWhole directly. The rest check how OK,
 * Cancel and failures (a folder in the driver's place, a full disk) affect the main window, the
 * options dialog, the exit status and queued count commands.
 */
#include "app/countcommands.h"
#include "app/startform.h"
#include "core/printers.h"
#include "core/textlines.h"
#include "countdown/count.h"
#include "countdown/main.h"
#include "fakes/fulldisk.h"
#include "fakes/testprogram.h"
#include "i18n/language.h"
#include "i18n/languagepackages.h"
#include "settings/config.h"
#include "settings/endeffect.h"
#include "ui_config.h"
#include "ui_language.h"
#include "ui_main.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// An unreadable or missing file yields an empty array, so it compares equal to an empty file.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The real Italian driver from the source data tree, used both as a package to install and as the
// source of expected texts.
const QString ItalianDriver = QStringLiteral(CORVALA_DATA_DIR "/Lang/Italiano/LANGUAGE.DRV");

QString italian(int line)
{
    // Returns an empty string when the driver cannot be read or the line is past its end.
    return readTextLines(ItalianDriver).value_or(QStringList()).value(line);
}

QImage pictureOf(const QString& path)
{
    // RGB32 on both sides makes the comparison independent of the picture's stored format.
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

/// The desktop's language while it lives, as the program reads it.
class DesktopLanguage
{
public:
    // m_before is initialized from the current default before this body runs, so it holds the
    // language in force before this object.
    explicit DesktopLanguage(const QLocale& locale) { QLocale::setDefault(locale); }
    ~DesktopLanguage() { QLocale::setDefault(m_before); }
    Q_DISABLE_COPY_MOVE(DesktopLanguage)

private:
    const QLocale m_before;
};

} // namespace

/// The language changer of a program folder laid out from data/, with the English driver in use.
class LanguageTest : public ::testing::Test
{
protected:
    Main& main() { return test.program().main(); }
    Count& count() { return test.program().count(); }
    Language& changer() { return test.program().language(); }
    Ui::Language& ui() { return changer().controls(); }
    QString languages() const { return test.file(u"Lang"_s); }
    QString package(const QString& name) const { return test.file(u"Lang/"_s + name); }
    void markFirstRun() { test.writeFile(FirstRunMarker, "first run"); }
    QImage flag() { return changer().flag().toImage().convertToFormat(QImage::Format_RGB32); }
    /// Opens a folder of Dir1 by its entry, as a double click does.
    void enter(const QString& name)
    {
        // Entries may carry text before the name, hence MatchEndsWith; exactly one match is
        // required, so an ambiguous name fails instead of opening the wrong folder.
        const QList<QListWidgetItem*> found = ui().Dir1->findItems(name, Qt::MatchEndsWith);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        // Emits the activation signal directly, the same path a double click takes.
        emit ui().Dir1->itemActivated(found.first());
    }

    // Declared before test, so the desktop language is set before the program is built and
    // restored only after it is destroyed.
    const DesktopLanguage english {QLocale(QLocale::English, QLocale::UnitedStates)};
    TestProgram test;
};

TEST_F(LanguageTest, TheFirstRunShowsFixedEnglishTextsWhateverTheDriverSays)
{
    // The Italian driver is installed, yet the first-run texts must stay English.
    test.writeFile(u"LANGUAGE.DRV"_s, bytesOf(ItalianDriver));
    markFirstRun();
    // Confirms the Italian driver really loaded, so the English texts below are not simply the
    // driver's.
    ASSERT_EQ(test.program().texts().line(87), italian(87));
    EXPECT_TRUE(changer().isVisible());
    EXPECT_EQ(ui().lbl_Lingua->text(), u"Choose your language!"_s);
    EXPECT_EQ(ui().lbl_Seleziona->text(), u"Languages"_s);
    EXPECT_EQ(ui().Command1->text(), u"&OK"_s);
    EXPECT_EQ(ui().Command3->text(), u"&Cancel"_s);
    EXPECT_EQ(ui().cmd_Refresh->text(), u"Refres&h"_s);
    EXPECT_TRUE(ui().Command3->isVisible());
    EXPECT_FALSE(ui().Command2->isVisible());
    // The fixture's desktop language is English, so the English package is offered first.
    EXPECT_EQ(flag(), pictureOf(package(u"English/English_2.jpg"_s))) << "the desktop's language is offered";
}

TEST_F(LanguageTest, TheFirstRunOffersTheDesktopsLanguageForTheUserToConfirm)
{
    // Overrides the fixture's locale for this test only and restores English when the scope ends.
    const DesktopLanguage italian(QLocale(QLocale::Italian, QLocale::Italy));
    const QByteArray english = bytesOf(test.file(u"LANGUAGE.DRV"_s));
    markFirstRun();
    EXPECT_EQ(changer().folder(), package(u"Italiano"_s));
    EXPECT_TRUE(ui().Command1->isEnabled());
    EXPECT_EQ(flag(), pictureOf(package(u"Italiano/Italiano_2.jpg"_s)));
    EXPECT_EQ(bytesOf(test.file(u"LANGUAGE.DRV"_s)), english) << "nothing is applied before OK";

    // Only OK copies the driver and removes the marker.
    ui().Command1->click();
    EXPECT_EQ(bytesOf(test.file(u"LANGUAGE.DRV"_s)), bytesOf(ItalianDriver));
    EXPECT_FALSE(QFile::exists(test.file(FirstRunMarker)));
}

TEST_F(LanguageTest, TheLocalesLanguageFindsItsPackageByFolderOrByDriverElseEnglish)
{
    // A package in a folder that names no language, whose driver's line 4 does.
    QStringList german(5, u"-"_s);
    german[4] = u"Deutsch"_s;
    QDir().mkpath(package(u"pkg1"_s));
    ASSERT_TRUE(writeTextLines(package(u"pkg1/de.drv"_s), german));

    // Swiss Italian finds Italiano regardless of country. German finds pkg1 only through its
    // driver line. French and the C locale have no package and fall back to English.
    const std::pair<QLocale, QString> cases[] = {
        {QLocale(QLocale::Italian, QLocale::Switzerland), package(u"Italiano"_s)},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), package(u"English"_s)},
        {QLocale(QLocale::German, QLocale::Austria), package(u"pkg1"_s)},
        {QLocale(QLocale::French, QLocale::France), package(u"English"_s)},
        {QLocale::c(), package(u"English"_s)},
    };
    for (const auto& [locale, expected] : cases) {
        SCOPED_TRACE(locale.name().toStdString());
        EXPECT_EQ(packageForLocale(languages(), locale), expected);
    }

    // With the English package gone, the fallback has nothing left and gives nullopt.
    ASSERT_TRUE(QDir(package(u"English"_s)).removeRecursively());
    EXPECT_EQ(packageForLocale(languages(), QLocale(QLocale::French, QLocale::France)), std::nullopt);
}

TEST_F(LanguageTest, ChangeModeShowsTheDriverTextsAndTheCurrentFlag)
{
    EXPECT_EQ(ui().lbl_Lingua->text(), test.program().texts().line(87));
    EXPECT_EQ(ui().lbl_Seleziona->text(), test.program().texts().line(89));
    EXPECT_EQ(ui().Command1->text(), test.program().texts().line(90));
    EXPECT_EQ(ui().Command2->text(), test.program().texts().line(91));
    EXPECT_EQ(ui().cmd_Refresh->text(), test.program().texts().line(93));
    EXPECT_FALSE(ui().Command2->isHidden());
    EXPECT_TRUE(ui().Command3->isHidden());
    EXPECT_EQ(flag(), pictureOf(package(u"English/English_2.jpg"_s)));
    // Equal cache keys mean the label shows the very pixmap the changer holds, not just an equal
    // picture.
    EXPECT_EQ(ui().img_Flag->pixmap().cacheKey(), changer().flag().cacheKey());
}

TEST_F(LanguageTest, OkNeedsAFolderWithADriverAndItsFirstPictureBecomesTheFlag)
{
    EXPECT_EQ(changer().folder(), languages());
    // The changer opens at Lang itself, which has no driver, so OK starts disabled.
    EXPECT_FALSE(ui().Command1->isEnabled()) << "Lang itself holds no driver";
    enter(u"Italiano"_s);
    EXPECT_EQ(changer().folder(), package(u"Italiano"_s));
    EXPECT_TRUE(ui().Command1->isEnabled());
    EXPECT_EQ(flag(), pictureOf(package(u"Italiano/Italiano_2.jpg"_s)));

    // A folder with a picture but no driver: OK goes off and the last package's flag stays.
    QDir().mkpath(package(u"Italiano/Extra"_s));
    QFile::copy(package(u"English/English_2.jpg"_s), package(u"Italiano/Extra/a.jpg"_s));
    // Refresh rereads the folder so the new Extra entry appears in the list.
    changer().cmd_Refresh_Click();
    enter(u"Extra"_s);
    EXPECT_FALSE(ui().Command1->isEnabled());
    EXPECT_EQ(flag(), pictureOf(package(u"Italiano/Italiano_2.jpg"_s)));

    // The entry ending in "Lang" leads back up to the language root.
    enter(u"Lang"_s);
    EXPECT_EQ(changer().folder(), languages());
    EXPECT_FALSE(ui().Command1->isEnabled());
}

TEST_F(LanguageTest, TheFolderListNeverLeavesLang)
{
    changer().setFolder(package(u"Italiano"_s));
    // The program folder, a parent reached by "..", a sibling reached by "..", and the file-system
    // root are all refused; setFolder returns false and the folder stays put.
    for (const QString& outside : {test.folder(), package(u".."_s), package(u"../skins/Metal"_s), u"/"_s}) {
        EXPECT_FALSE(changer().setFolder(outside)) << outside.toStdString();
        EXPECT_EQ(changer().folder(), package(u"Italiano"_s));
    }
}

TEST(LanguagePackages, ALineFiveThatIsNoSingleFolderNameHasNoFlag)
{
    const QString languages = u"/corvala/Lang"_s;
    // The flag path is Lang/<name>/<name>_2.jpg, so the name must be one plain folder name; empty,
    // dot names, slashes, backslashes and a colon give nullopt.
    EXPECT_EQ(flagPicture(languages, u"Italiano"_s), u"/corvala/Lang/Italiano/Italiano_2.jpg"_s);
    for (const QString& name : {u""_s, u"."_s, u".."_s, u"../skins"_s, u"a/b"_s, u"a\\b"_s, u"C:x"_s})
        EXPECT_EQ(flagPicture(languages, name), std::nullopt) << name.toStdString();
}

TEST(LanguagePackages, ACopyIsByteForByteOrLeavesTheTargetAlone)
{
    QTemporaryDir folder;
    const QString source = folder.filePath(u"source.drv"_s);
    const QString target = folder.filePath(u"LANGUAGE.DRV"_s);
    // With lone CRs and bytes that are no text.
    QByteArray bytes;
    // Cycling through 0..250 puts a 13 before each 14, giving lone CRs, plus bytes that are no
    // text, over 70000 bytes in all.
    for (int i = 0; i < 70000; ++i)
        bytes += static_cast<char>(i % 251);
    QFile out(source);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    out.close();
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old\r\n");
    old.close();

    EXPECT_FALSE(copyWhole(folder.filePath(u"missing.drv"_s), target, MaxDriverBytes));
    // A cap one byte below the source size refuses the copy and leaves the old target untouched.
    EXPECT_FALSE(copyWhole(source, target, bytes.size() - 1)) << "a source over the cap";
    EXPECT_EQ(bytesOf(target), QByteArray("old\r\n"));
    // A cap equal to the size is accepted, so the cap is inclusive.
    EXPECT_TRUE(copyWhole(source, target, bytes.size()));
    EXPECT_EQ(bytesOf(target), bytes);
    EXPECT_FALSE(copyWhole(source, folder.path(), MaxDriverBytes)) << "a folder in the target's place";
}

TEST_F(LanguageTest, ApplyingOnTheFirstRunInstallsTheDriverAndShowsTheMainWindow)
{
    markFirstRun();
    // On the first run the changer opens inside the desktop's package, so the test goes up to Lang
    // before entering Italiano.
    enter(u"Lang"_s);
    enter(u"Italiano"_s);
    ui().Command1->click();

    EXPECT_EQ(bytesOf(test.file(u"LANGUAGE.DRV"_s)), bytesOf(ItalianDriver));
    EXPECT_EQ(main().controls().lbl_Opzioni->toolTip(), italian(13) + u" (O)"_s);
    EXPECT_EQ(main().controls().lbl_Effect->toolTip(), italian(22));
    EXPECT_FALSE(QFile::exists(test.file(FirstRunMarker)));
    EXPECT_TRUE(main().isVisible());
    // After applying, the changer and the options dialog are both gone.
    EXPECT_FALSE(test.program().hasLanguage());
    EXPECT_FALSE(test.program().hasConfig());
    EXPECT_TRUE(test.fakes.dialogs->messages.empty());
    EXPECT_FALSE(test.program().hasEnded());

    TestProgram::settle();
    const Ui::Config& options = test.program().config().controls();
    EXPECT_EQ(options.lbl_Lingua->text(), italian(34));
    EXPECT_EQ(options.cmd_Lingua->text(), italian(35));
}

TEST_F(LanguageTest, ADriverThatCannotBeReplacedEndsTheProgramWithLine92)
{
    // Read before the change, so the expected message is in the language in force when the copy
    // fails.
    const QString expected = test.program().texts().line(92);
    // A folder in its place: unlike file permissions, this also stops root.
    QFile::remove(test.file(u"LANGUAGE.DRV"_s));
    QDir().mkdir(test.file(u"LANGUAGE.DRV"_s));
    enter(u"Italiano"_s);
    ui().Command1->click();

    // The failed copy ends the program with FatalExitStatus and exactly one critical message, and
    // the folder stays where the driver was.
    EXPECT_TRUE(test.program().hasEnded());
    EXPECT_EQ(test.program().exitStatus(), Program::FatalExitStatus);
    ASSERT_EQ(test.fakes.dialogs->messages.size(), 1u);
    EXPECT_EQ(test.fakes.dialogs->messages[0].text, expected);
    EXPECT_EQ(test.fakes.dialogs->messages[0].icon, MessageIcon::Critical);
    EXPECT_TRUE(QFileInfo(test.file(u"LANGUAGE.DRV"_s)).isDir());
    EXPECT_FALSE(main().isVisible());
}

TEST_F(LanguageTest, AChangeOnAFullDiskKeepsTheDriverAndEndsTheProgramWithLine92)
{
    const QByteArray driver = bytesOf(test.file(u"LANGUAGE.DRV"_s));
    const QString expected = test.program().texts().line(92);
    enter(u"Italiano"_s);
    {
        // The full disk lasts only for the click, so the byte comparison below reads the driver
        // normally.
        const FullDisk full;
        ui().Command1->click();
    }

    EXPECT_EQ(bytesOf(test.file(u"LANGUAGE.DRV"_s)), driver);
    EXPECT_TRUE(test.program().hasEnded());
    EXPECT_EQ(test.program().exitStatus(), Program::FatalExitStatus);
    ASSERT_EQ(test.fakes.dialogs->messages.size(), 1u);
    EXPECT_EQ(test.fakes.dialogs->messages[0].text, expected);
}

TEST_F(LanguageTest, CancelOnTheFirstRunEndsTheProgramAndKeepsTheMarker)
{
    markFirstRun();
    const QByteArray english = bytesOf(test.file(u"LANGUAGE.DRV"_s));
    enter(u"Lang"_s);
    enter(u"Italiano"_s);
    // Command3 is Cancel on the first run; it ends the program, and the marker is kept so a later
    // start asks again.
    ui().Command3->click();
    EXPECT_TRUE(test.program().hasEnded());
    EXPECT_TRUE(QFile::exists(test.file(FirstRunMarker)));
    EXPECT_EQ(bytesOf(test.file(u"LANGUAGE.DRV"_s)), english);
    EXPECT_FALSE(main().isVisible());
}

TEST_F(LanguageTest, TheOptionsDialogOpensItAndCancelReturnsThere)
{
    Config& options = test.program().config();
    options.show();
    options.controls().cmd_Lingua->click();
    // The options dialog hides while the changer is open.
    EXPECT_FALSE(options.isVisible());
    ASSERT_TRUE(test.program().hasLanguage());
    EXPECT_TRUE(changer().isVisible());

    // close() returns false and the changer stays, so only its buttons leave it.
    EXPECT_FALSE(changer().close()) << "the title bar cannot close it";
    EXPECT_TRUE(changer().isVisible());

    // Cancel outside the first run goes back to the options dialog without showing the main window
    // or ending the program.
    ui().Command2->click();
    EXPECT_FALSE(test.program().hasLanguage());
    EXPECT_TRUE(options.isVisible());
    EXPECT_FALSE(main().isVisible());
    EXPECT_FALSE(test.program().hasEnded());
}

TEST_F(LanguageTest, AChangeKeepsTheEffectInForceAndNamesItInTheNewLanguage)
{
    Config& options = test.program().config();
    options.controls().HScroll3->setValue(7);
    main().lbl_Effect_Click();
    main().controls().Combo_Effects->setCurrentIndex(positionOf(EndEffect::Blink));
    main().Combo_Effects_Click();
    options.show();
    options.cmd_Lingua_Click();
    enter(u"Italiano"_s);
    ui().Command1->click();

    const Ui::Config& rebuilt = test.program().config().controls();
    EXPECT_EQ(rebuilt.lbl_Lingua->text(), italian(34));
    EXPECT_EQ(rebuilt.Combo_Effect->currentIndex(), positionOf(EndEffect::Blink));
    EXPECT_EQ(rebuilt.Combo_Effect->currentText(), italian(32));
    EXPECT_EQ(rebuilt.txt_Secondi->text(), u"7"_s);
    EXPECT_EQ(main().controls().lbl_Effect->text(), u"[ "_s + italian(32) + u" ]"_s);
}

TEST_F(LanguageTest, StartingWithTheMarkerShowsTheChangerInsteadOfTheSplash)
{
    markFirstRun();
    // With the marker present, start-up shows the changer instead of the splash and fetches
    // nothing from the internet.
    StartForm(test.program()).Form_Load();
    ASSERT_TRUE(test.program().hasLanguage());
    EXPECT_TRUE(changer().isVisible());
    EXPECT_FALSE(test.program().hasSplash());
    EXPECT_FALSE(main().isVisible());
    EXPECT_TRUE(test.fakes.internet->fetched.empty());
}

TEST_F(LanguageTest, CommandsGivenWithTheFirstRunChoiceRunOnceTheMainWindowShows)
{
    markFirstRun();
    CountCommand start;
    start.kind = CountCommand::Kind::Start;
    start.seconds = 600;
    start.effect = positionOf(EndEffect::Blink);
    // The start command is held until the main window shows, so the count stays Idle while the
    // user chooses.
    test.program().keepCommandForAfterStartUp(start);
    StartForm(test.program()).Form_Load();
    ASSERT_TRUE(changer().isVisible());
    CountCommands& commands = test.program().countCommands();
    EXPECT_EQ(commands.state(), CountCommands::State::Idle) << "the choice comes first";

    // Another process's command while the user chooses.
    CountCommand addMinute;
    addMinute.kind = CountCommand::Kind::AddTime;
    addMinute.seconds = 60;
    // A command from another process is accepted as done but also waits, leaving the state Idle.
    EXPECT_TRUE(commands.carryOut(addMinute).done());
    EXPECT_EQ(commands.state(), CountCommands::State::Idle);
    EXPECT_TRUE(changer().isVisible());

    enter(u"Lang"_s);
    enter(u"Italiano"_s);
    ui().Command1->click();
    EXPECT_TRUE(main().isVisible());
    // After OK both commands run in arrival order: 600 s plus 60 s gives 660 s, shown as 00:11:00
    // with blink.
    EXPECT_EQ(commands.statusLine(), u"counting 00:11:00 blink"_s) << "both, in the order they came";
    EXPECT_TRUE(test.fakes.dialogs->messages.empty());
}

TEST_F(LanguageTest, ALanguageChoiceLeavesARunningCountAsItWasStarted)
{
    test.writeFile(u"CORVALA.INI"_s, "10\r0\r0\rDigital Readout\r1\r \r \r0\r0\r0\r0\r1\r\r\r\r\r\r\n");
    main().show();
    CountCommands& commands = test.program().countCommands();
    // A 120 s Blink count runs before the change; afterwards it must still read 00:02:00 blink,
    // and a tick must still update the window title.
    ASSERT_TRUE(commands.start(120, positionOf(EndEffect::Blink)).done());
    test.program().config().cmd_Lingua_Click();
    enter(u"Italiano"_s);
    ui().Command1->click();
    TestProgram::settle();

    EXPECT_EQ(commands.statusLine(), u"counting 00:02:00 blink"_s);
    ASSERT_TRUE(TestProgram::fire(count().tick()));
    EXPECT_TRUE(main().windowTitle().startsWith(u"Corvala  ::  00:02:00:"_s)) << main().windowTitle().toStdString();
}
