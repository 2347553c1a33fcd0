/*
 * Tests the skins manager window reached from the options dialog. It lists the skins folder and
 * its subfolders, reads a folder's driver on entry, and shows details and previews once its timer
 * fires. Applying writes the skin ini and reloads the main window. The fixture opens the manager
 * through the options command, moves between folders with setFolder or item activation, fires the
 * timer by hand, and compares the fake dialogs' messages with language lines. Applying and closing
 * both return to the options dialog and release the manager.
 */
#include "ui_config.h"
#include "ui_skins.h"

#include "core/printers.h"
#include "core/textlines.h"
#include "countdown/clocklook.h"
#include "countdown/main.h"
#include "fakes/fulldisk.h"
#include "fakes/testprogram.h"
#include "platform/weblink.h"
#include "settings/config.h"
#include "skins/skins.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

class SkinsManagerTest : public testing::Test
{
protected:
    Main& main() { return test.program().main(); }
    Config& config() { return test.program().config(); }
    QString language(int line) { return test.program().texts().line(line); }

    /// Opens the manager as the options dialog's command does.
    Skins& open()
    {
        config().show();
        config().controls().Command11->click();
        return test.program().skins();
    }

    /// Opens the manager, enters the folder and lets the delay pass.
    Skins& preview(const QString& folder)
    {
        Skins& skins = open();
        skins.setFolder(test.file(folder));
        TestProgram::fire(skins.Timer1());
        return skins;
    }

    static void activate(Skins& skins, const QString& shown)
    {
        // Rows show indented names, so shown must match exactly, leading spaces included.
        const QList<QListWidgetItem*> found = skins.controls().Dir1->findItems(shown, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << shown.toStdString();
        // Emitting itemActivated stands in for a user activating the row.
        emit skins.controls().Dir1->itemActivated(found.first());
    }

    /// The busy pointer over the window.
    static bool busy(const Skins& skins) { return skins.cursor().shape() == Qt::WaitCursor; }

    static QStringList shownFolders(const Skins& skins)
    {
        QStringList shown;
        for (int row = 0; row < skins.controls().Dir1->count(); ++row)
            shown << skins.controls().Dir1->item(row)->text();
        return shown;
    }

    static void expectNoDetails(const Skins& skins)
    {
        const Ui::Skins& view = skins.controls();
        EXPECT_EQ(view.lbl_SkinName->text(), QString());
        EXPECT_EQ(view.lbl_SkinVersion->text(), QString());
        EXPECT_EQ(view.lbl_SkinCreator->text(), QString());
        EXPECT_TRUE(view.Picture1->pixmap().isNull());
        EXPECT_TRUE(view.Picture2->pixmap().isNull());
        EXPECT_FALSE(view.Command3->isEnabled());
        EXPECT_FALSE(busy(skins));
    }

    static QStringList metalLines()
    {
        return readTextLines(QStringLiteral(CORVALA_DATA_DIR "/skins/Metal/SKIN.DRV")).value();
    }

    /// A skin folder under "skins" with Metal's pictures and these driver lines.
    void writeSkin(const QString& name, const QStringList& lines)
    {
        const QString folder = u"skins/"_s + name;
        QDir().mkpath(test.file(folder));
        for (const QString& picture : QDir(test.file(u"skins/Metal"_s)).entryList({u"*.png"_s}))
            QFile::copy(test.file(u"skins/Metal/"_s + picture), test.file(folder + u'/' + picture));
        ASSERT_TRUE(writeTextLines(test.file(folder + u"/SKIN.DRV"_s), lines));
    }

    QByteArray skinIni() const
    {
        QFile file(test.file(u"SKIN.INI"_s));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    TestProgram test;
};

TEST_F(SkinsManagerTest, TheOptionsCommandHidesTheDialogAndOpensTheManager)
{
    const Skins& skins = open();
    EXPECT_TRUE(skins.isVisible());
    EXPECT_FALSE(config().isVisible());
    EXPECT_FALSE(main().isVisible());
}

TEST_F(SkinsManagerTest, OpeningShowsTheSkinsFolderWithEmptyDetails)
{
    const Skins& skins = open();
    EXPECT_EQ(skins.folder(), QDir::cleanPath(test.file(u"skins"_s)));
    // The first row is the skins folder, followed by each subfolder indented by three spaces, in
    // name order.
    EXPECT_EQ(shownFolders(skins), (QStringList {u"skins"_s, u"   Ember"_s, u"   Metal"_s}));
    EXPECT_EQ(skins.controls().Dir1->currentRow(), 0);
    expectNoDetails(skins);
    EXPECT_EQ(skins.controls().lbl_Status->text(), QString());
    EXPECT_FALSE(skins.Timer1().isEnabled());
    EXPECT_TRUE(skins.lst_Skin.isEmpty());

    const Ui::Skins& view = skins.controls();
    EXPECT_EQ(skins.windowTitle(), u"Corvala Skins Manager"_s);
    EXPECT_EQ(skins.size(), QSize(609, 496));
    EXPECT_EQ(view.lbl_SkinList->text(), language(224));
    EXPECT_EQ(view.Command2->text(), language(93));
    EXPECT_EQ(view.Command3->text(), language(46));
    EXPECT_EQ(view.lbl_SkinInfo->text(), language(228));
    EXPECT_EQ(view.lbl_SkinPreview->text(), language(229));
    EXPECT_EQ(view.Command1->text(), language(157));
    EXPECT_EQ(skins.WebLink2().caption(), u"Skins Page..."_s);
    EXPECT_EQ(skins.WebLink2().address(), QUrl(u"https://corvala.example.org/skins"_s));
    EXPECT_EQ(skins.WebLink1().caption(), u"Skins Editor..."_s);
    EXPECT_EQ(skins.WebLink1().address(), QUrl(u"https://corvala.example.org/skins/editor"_s));
}

TEST_F(SkinsManagerTest, EnteringASkinFolderShowsItsDetailsAfterTheDelay)
{
    Skins& skins = open();
    activate(skins, u"   Metal"_s);
    EXPECT_EQ(skins.folder(), QDir::cleanPath(test.file(u"skins/Metal"_s)));
    EXPECT_EQ(shownFolders(skins), (QStringList {u"skins"_s, u"   Metal"_s}));
    // The driver lines are read at once, while the details wait for the timer under a busy
    // pointer.
    EXPECT_EQ(skins.lst_Skin, metalLines());
    EXPECT_TRUE(busy(skins));
    EXPECT_EQ(skins.controls().lbl_SkinName->text(), QString());
    EXPECT_FALSE(skins.controls().Command3->isEnabled());

    ASSERT_TRUE(TestProgram::fire(skins.Timer1()));
    const Ui::Skins& view = skins.controls();
    EXPECT_EQ(view.lbl_SkinName->text(), u"Metal"_s);
    EXPECT_EQ(view.lbl_SkinVersion->text(), metalLines()[2]);
    EXPECT_EQ(view.lbl_SkinCreator->text(), metalLines()[3]);
    // Unscaled: the box cuts what does not fit.
    EXPECT_EQ(view.Picture1->pixmap().size(), QImage(test.file(u"skins/Metal/metal_off.png"_s)).size());
    EXPECT_EQ(view.Picture2->pixmap().size(), QImage(test.file(u"skins/Metal/metal_compact.png"_s)).size());
    EXPECT_TRUE(view.Command3->isEnabled());
    EXPECT_EQ(view.lbl_Status->text(), QString());
    EXPECT_FALSE(busy(skins));
    EXPECT_FALSE(skins.Timer1().isEnabled());

    // Returning to the skins folder clears every detail again.
    activate(skins, u"skins"_s);
    EXPECT_EQ(skins.folder(), QDir::cleanPath(test.file(u"skins"_s)));
    expectNoDetails(skins);
}

TEST_F(SkinsManagerTest, ApplyingNamesTheSkinReloadsTheMainWindowAndReturnsToTheOptions)
{
    const QImage before = main().picture().toImage();
    Skins& skins = preview(u"skins/Ember"_s);
    skins.controls().Command3->click();
    // settle lets the deferred reload and closing run.
    TestProgram::settle();

    // The ini gets the name followed by CR LF. The main picture changes, the manager is released
    // and the options dialog shows again.
    EXPECT_EQ(skinIni(), "Ember\r\n");
    EXPECT_EQ(test.program().look().lst_Skin.line(1), u"Ember"_s);
    EXPECT_NE(main().picture().toImage(), before);
    EXPECT_FALSE(test.program().hasSkins());
    EXPECT_TRUE(config().isVisible());
    EXPECT_FALSE(main().isVisible());
    EXPECT_TRUE(test.fakes.dialogs->messages.empty());
}

TEST_F(SkinsManagerTest, ASkinIniThatCannotBeWrittenChangesNothing)
{
    const QImage before = main().picture().toImage();
    Skins& skins = preview(u"skins/Ember"_s);
    // A folder in place of the ini makes the write fail.
    ASSERT_TRUE(QFile::remove(test.file(u"SKIN.INI"_s)));
    ASSERT_TRUE(QDir().mkdir(test.file(u"SKIN.INI"_s)));
    skins.controls().Command3->click();
    TestProgram::settle();

    // There is exactly one warning, and the look, the main picture and the manager all stay as
    // they were.
    ASSERT_EQ(test.fakes.dialogs->messages.size(), 1u);
    EXPECT_EQ(test.fakes.dialogs->messages[0].text, language(230));
    EXPECT_EQ(test.fakes.dialogs->messages[0].icon, MessageIcon::Warning);
    EXPECT_TRUE(QFileInfo(test.file(u"SKIN.INI"_s)).isDir());
    EXPECT_EQ(test.program().look().lst_Skin.line(1), u"Metal"_s);
    EXPECT_EQ(main().picture().toImage(), before);
    ASSERT_TRUE(test.program().hasSkins());
    EXPECT_TRUE(skins.isVisible());
    EXPECT_FALSE(config().isVisible());
}

TEST_F(SkinsManagerTest, ApplyingOnAFullDiskKeepsTheSkinIniAndSaysSo)
{
    Skins& skins = preview(u"skins/Ember"_s);
    {
        // The full disk lasts only for the click, so later reads see the disk as normal.
        const FullDisk full;
        skins.controls().Command3->click();
    }
    TestProgram::settle();

    EXPECT_EQ(skinIni(), "Metal\r\n");
    ASSERT_EQ(test.fakes.dialogs->messages.size(), 1u);
    EXPECT_EQ(test.fakes.dialogs->messages[0].text, language(230));
    EXPECT_EQ(test.program().look().lst_Skin.line(1), u"Metal"_s);
    // The status must not report the skin as applied.
    EXPECT_NE(skins.controls().lbl_Status->text(), language(231) + u" : Ember"_s);
}

TEST_F(SkinsManagerTest, ApplyingWithoutASkinReadIsRefused)
{
    Skins& skins = open();
    // Called directly, because the Apply command is disabled while no skin has been read.
    skins.Command3_Click();
    ASSERT_EQ(test.fakes.dialogs->messages.size(), 1u);
    EXPECT_EQ(test.fakes.dialogs->messages[0].text, language(227));
    EXPECT_EQ(test.fakes.dialogs->messages[0].icon, MessageIcon::Warning);
    EXPECT_EQ(skinIni(), "Metal\r\n");
    EXPECT_TRUE(test.program().hasSkins());
}

TEST_F(SkinsManagerTest, AFolderWithoutDriverEmptiesTheDetailsAgain)
{
    QDir().mkpath(test.file(u"skins/Metal/extras"_s));
    Skins& skins = preview(u"skins/Metal"_s);
    // A subfolder without a driver clears lst_Skin and every detail, and leaves Apply disabled.
    activate(skins, u"      extras"_s);
    EXPECT_EQ(shownFolders(skins), (QStringList {u"skins"_s, u"   Metal"_s, u"      extras"_s}));
    expectNoDetails(skins);
    EXPECT_TRUE(skins.lst_Skin.isEmpty());

    // Leaving a skin folder before its delay has passed drops its preview.
    skins.setFolder(test.file(u"skins/Ember"_s));
    skins.setFolder(test.file(u"skins"_s));
    EXPECT_FALSE(skins.Timer1().isEnabled());
    expectNoDetails(skins);
}

TEST_F(SkinsManagerTest, TheFolderListStaysInsideTheSkins)
{
    Skins& skins = open();
    // The program folder, a path stepping back out, a sibling whose name only starts with "skins",
    // and the root all bring the list back to the skins folder.
    for (const QString& outside : {test.folder(), test.file(u"skins/.."_s), test.file(u"skinsmore"_s), u"/"_s}) {
        skins.setFolder(outside);
        EXPECT_EQ(skins.folder(), QDir::cleanPath(test.file(u"skins"_s))) << outside.toStdString();
    }
}

TEST_F(SkinsManagerTest, RefreshListsFoldersMadeMeanwhile)
{
    Skins& skins = open();
    QDir().mkpath(test.file(u"skins/Copper"_s));
    skins.controls().Command2->click();
    EXPECT_EQ(shownFolders(skins), (QStringList {u"skins"_s, u"   Copper"_s, u"   Ember"_s, u"   Metal"_s}));
}

struct RefusedCase
{
    const char* why;
    QString folder;
    std::function<void(QStringList&)> change;
    int line;
};

TEST_F(SkinsManagerTest, ASkinThatCannotBeAppliedSaysWhyAndKeepsApplyDisabled)
{
    const RefusedCase cases[] = {
        {"short driver", u"Short"_s, [](QStringList& lines) { lines.resize(21); }, 234},
        {"empty driver", u"Empty"_s, [](QStringList& lines) { lines.clear(); }, 234},
        {"main picture missing", u"NoMain"_s, [](QStringList& lines) { lines[5] = u"gone.png"_s; }, 235},
        {"running picture missing", u"NoRunning"_s, [](QStringList& lines) { lines[6] = u"gone.png"_s; }, 235},
        {"compact picture missing", u"NoCompact"_s, [](QStringList& lines) { lines[21] = u"gone.png"_s; }, 235},
        {"picture is no picture", u"Garbled"_s, [](QStringList& lines) { lines[5] = u"SKIN.DRV"_s; }, 235},
        {"picture outside the folder", u"Outside"_s, [](QStringList& lines) { lines[5] = u"../Metal/metal_off.png"_s; },
            235},
        {"name of another skin", u"Copper"_s, [](QStringList& lines) { lines[1] = u"Ember"_s; }, 236},
        {"name of no skin", u"Bronze"_s, [](QStringList& lines) { lines[1] = u"Bronzo"_s; }, 236},
        {"empty name", u"Nameless"_s, [](QStringList& lines) { lines[1].clear(); }, 236},
        {"name with a path", u"Pathed"_s, [](QStringList& lines) { lines[1] = u"../skins/Pathed"_s; }, 236},
    };
    for (const RefusedCase& refused : cases) {
        SCOPED_TRACE(refused.why);
        QStringList lines = metalLines();
        lines[1] = refused.folder;
        refused.change(lines);
        writeSkin(refused.folder, lines);

        Skins& skins = preview(u"skins/"_s + refused.folder);
        EXPECT_FALSE(skins.controls().Command3->isEnabled());
        EXPECT_EQ(skins.controls().lbl_Status->text(), language(refused.line));
        // lines.value(1) is empty for the empty driver, so its name is shown as empty.
        EXPECT_EQ(skins.controls().lbl_SkinName->text(), lines.value(1));
        EXPECT_FALSE(busy(skins));
        // Closes the manager so the next case opens it afresh.
        skins.Command1_Click();
        TestProgram::settle();
    }
    // No refused skin ever reaches the ini.
    EXPECT_EQ(skinIni(), "Metal\r\n");
}

TEST_F(SkinsManagerTest, TheRefusalsReadTheItalianDriver)
{
    // The Italian language driver replaces the current one, so the refusal text must come from the
    // driver in use.
    ASSERT_TRUE(QFile::remove(test.file(u"LANGUAGE.DRV"_s)));
    ASSERT_TRUE(QFile::copy(test.file(u"Lang/Italiano/LANGUAGE.DRV"_s), test.file(u"LANGUAGE.DRV"_s)));
    QStringList lines = metalLines();
    lines[1] = u"Copper"_s;
    // Ten lines is too short, giving the same refusal as the short driver case.
    lines.resize(10);
    writeSkin(u"Copper"_s, lines);
    const Skins& skins = preview(u"skins/Copper"_s);
    EXPECT_EQ(skins.controls().lbl_Status->text(), u"Impossibile applicare questa skin: il driver è incompleto."_s);
}

TEST_F(SkinsManagerTest, ClosingReturnsToTheOptionsDialog)
{
    const std::pair<const char*, std::function<void(Skins&)>> closings[] = {
        {"close command", [](Skins& skins) { skins.controls().Command1->click(); }},
        {"title bar", [](Skins& skins) { skins.close(); }},
    };
    // Either way of closing leaves the ini and the look unchanged and shows the options dialog
    // again.
    for (const auto& [how, close] : closings) {
        SCOPED_TRACE(how);
        close(preview(u"skins/Ember"_s));
        TestProgram::settle();
        EXPECT_FALSE(test.program().hasSkins());
        EXPECT_TRUE(config().isVisible());
        EXPECT_EQ(skinIni(), "Metal\r\n");
        EXPECT_EQ(test.program().look().lst_Skin.line(1), u"Metal"_s);
    }
}

} // namespace
