/*
 * Tests the three file pickers (sound, program, picture) against a temporary tree of small files
 * and a TestProgram with fake dialogs and a fake sound player. BrowseTest builds the files, and
 * PickerTest runs the same scenarios for each PickerCase. Each case reaches its picker through a
 * Program accessor and its options button through a Config member pointer, and reads back the
 * options field the picker writes. The plain TEST_F cases cover behaviour of one picker: the
 * folder list, drives, saving while browsing, and the sound and picture previews.
 */
#include "countdown/main.h"
#include "fakes/testprogram.h"
#include "settings/browseexe.h"
#include "settings/browseimage.h"
#include "settings/browsewav.h"
#include "settings/config.h"
#include "ui_browseimage.h"
#include "ui_browsewav.h"
#include "ui_config.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Collects the visible text of every row, top to bottom, so whole lists can be compared in order.
QStringList texts(const QListWidget& list)
{
    QStringList shown;
    for (int row = 0; row < list.count(); ++row)
        shown << list.item(row)->text();
    return shown;
}

/// Chooses a file in the file list, as a click on it does.
void choose(BrowsePicker& picker, const QString& name)
{
    // The name must match exactly one entry. An ASSERT failing here returns only from this helper,
    // so the test itself carries on.
    const QList<QListWidgetItem*> found = picker.common().File1->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << name.toStdString();
    picker.common().File1->setCurrentItem(found.front());
}

/// Folders of small files to browse: each picker's own kinds of file under several letter cases, and others.
class BrowseTest : public ::testing::Test
{
protected:
    // Every file holds the same few bytes, so broken.JPG is not a real image and only plain.BMP,
    // saved from a red 8×6 picture, loads. The names mix letter cases so that pattern matching
    // must ignore case.
    BrowseTest()
    {
        for (const char* name :
            {"sounds/low.wav", "sounds/Mixed.Wav", "sounds/ring.WAV", "sounds/notes.txt", "programs/run.exe",
                "programs/TOOL.EXE", "programs/script.sh", "pictures/broken.JPG", "pictures/skip.png"})
            write(QString::fromLatin1(name), "not much");
        QDir().mkpath(fixture(QStringLiteral("sounds/inner")));
        QImage picture(8, 6, QImage::Format_RGB32);
        picture.fill(Qt::red);
        picture.save(fixture(QStringLiteral("pictures/plain.BMP")), "BMP");
        // An extensionless script that gets the owner execute bit; the program picker is expected
        // to list it alongside the .exe files.
        write(QStringLiteral("programs/launcher"), "#!/bin/sh\n");
        QFile::setPermissions(fixture(QStringLiteral("programs/launcher")),
            QFile::permissions(fixture(QStringLiteral("programs/launcher"))) | QFile::ExeOwner);
    }

    // Resolves a relative name inside the temporary folder, which is deleted together with the
    // fixture.
    QString fixture(const QString& name) const { return QDir(m_files.path()).filePath(name); }
    void write(const QString& name, const QByteArray& bytes) const
    {
        // Parent folders are made first, because QFile::open does not create them.
        QDir().mkpath(QFileInfo(fixture(name)).path());
        QFile file(fixture(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Both accessors go through the TestProgram, so a reloaded program or dialog is always reached
    // afresh.
    Program& program() { return test.program(); }
    Ui::Config& options() { return program().config().controls(); }

    TestProgram test;

private:
    QTemporaryDir m_files;
};

// One picker's wiring and expectations, given as member pointers and callables so that one
// parameterised suite can serve all three pickers.
struct PickerCase
{
    // Used as the test-name suffix and by PrintTo.
    const char* name;
    /// The options dialog's button that opens the picker.
    void (Config::*button)();
    // Returns the program's picker of this kind.
    std::function<BrowsePicker&(Program&)> open;
    // Reports whether the program still holds this picker.
    std::function<bool(const Program&)> loaded;
    // Member pointer to the options field that OK writes into.
    QLineEdit* Ui::Config::*target;
    const char* title;
    const char* folder;
    // The files expected in this picker's folder, in display order.
    QStringList listed;
};

// Makes gtest print the case name instead of the struct's raw bytes.
void PrintTo(const PickerCase& picker, std::ostream* out)
{
    *out << picker.name;
}

class PickerTest : public BrowseTest, public ::testing::WithParamInterface<PickerCase>
{
protected:
    // Looked up anew on each call, so a test sees whichever picker the program holds at that
    // moment.
    BrowsePicker& picker() { return GetParam().open(program()); }
    void openFromOptions() { (program().config().*GetParam().button)(); }
    QLineEdit& target() { return *(options().*GetParam().target); }
    QString folder() const { return fixture(QString::fromLatin1(GetParam().folder)); }
};

TEST_P(PickerTest, ListsTheFilesOfItsPatternWhateverTheirLetterCase)
{
    picker().setFolder(folder());

    // Files of other kinds in the same folder (notes.txt, script.sh, skip.png) must not appear.
    EXPECT_EQ(texts(*picker().common().File1), GetParam().listed);
}

TEST_P(PickerTest, TakesItsTextsFromTheLanguageDriver)
{
    EXPECT_EQ(picker().windowTitle(), QString::fromLatin1(GetParam().title));
    EXPECT_EQ(picker().common().Command1->text(), u"&OK");
    EXPECT_EQ(picker().common().Frame2->title(), u"Selected file");
}

TEST_P(PickerTest, StartsInTheProgramFolderAndBrowsesWithoutChangingTheCurrentFolder)
{
    const QString current = QDir::currentPath();

    // A new picker starts in the program folder. Browsing elsewhere and pressing OK must leave the
    // process's current folder unchanged.
    EXPECT_EQ(picker().folder(), program().programFolder());
    picker().setFolder(folder());
    picker().Command1_Click();

    EXPECT_EQ(QDir::currentPath(), current);
}

TEST_P(PickerTest, OkWithoutAFileWritesTheFolderAndGivesBackTheOptionsDialog)
{
    // The picker has to be opened through the options dialog, so that OK has a dialog to hand
    // control back to.
    openFromOptions();
    ASSERT_TRUE(picker().isVisible());
    picker().setFolder(folder());
    picker().Command1_Click();

    // With no file chosen, OK writes the folder itself, in native separators. The picker stays
    // loaded but hidden, and the options dialog is enabled again.
    EXPECT_EQ(target().text(), QDir::toNativeSeparators(folder()));
    EXPECT_TRUE(GetParam().loaded(program()));
    EXPECT_FALSE(picker().isVisible());
    EXPECT_TRUE(program().config().isEnabled());
}

TEST_P(PickerTest, OkWritesTheChosenFileAndKeepsThePickerWhereItWas)
{
    const QString name = GetParam().listed.front();
    picker().setFolder(folder());
    choose(picker(), name);
    picker().Command1_Click();

    // The written path is the folder, '/' and the file name, shown with native separators; the
    // picker's own path box shows the same text.
    EXPECT_EQ(target().text(), QDir::toNativeSeparators(folder() + u'/' + name));
    EXPECT_EQ(picker().folder(), folder());
    EXPECT_EQ(picker().common().Text1->text(), target().text());
}

TEST_P(PickerTest, TheOptionsDialogCannotBeClosedWhileThePickerIsOpen)
{
    const QString name = GetParam().listed.front();
    program().config().show();
    openFromOptions();
    picker().setFolder(folder());
    choose(picker(), name);

    // Closing the options dialog while its picker is open is ignored. After OK has closed the
    // picker, the same close unloads the dialog.
    program().config().close();
    TestProgram::settle();
    ASSERT_TRUE(program().hasConfig());
    EXPECT_TRUE(program().config().isVisible());
    picker().Command1_Click();
    EXPECT_EQ(target().text(), QDir::toNativeSeparators(folder() + u'/' + name));

    program().config().close();
    TestProgram::settle();
    EXPECT_FALSE(program().hasConfig());
}

TEST_P(PickerTest, CancelAndTheCloseBoxLeaveTheFieldAndGiveBackTheOptionsDialog)
{
    const std::pair<const char*, std::function<void(BrowsePicker&)>> ways[] = {
        {"Cancel", [](BrowsePicker& picker) { picker.Command2_Click(); }},
        {"close box", [](BrowsePicker& picker) { picker.close(); }},
    };
    // Each way of leaving starts from the field set to "before". Afterwards the picker is no
    // longer held, and the next lookup finds it back at the program folder.
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        target().setText(QStringLiteral("before"));
        openFromOptions();
        program().config().hide();
        picker().setFolder(folder());
        choose(picker(), GetParam().listed.front());

        leave(picker());
        TestProgram::settle();

        EXPECT_EQ(target().text(), u"before");
        EXPECT_FALSE(GetParam().loaded(program()));
        EXPECT_TRUE(program().config().isVisible());
        EXPECT_TRUE(program().config().isEnabled());
        EXPECT_EQ(picker().folder(), program().programFolder());
    }
}

// The order of the listed names is the one each picker is expected to show; the last argument
// names each test after its case.
INSTANTIATE_TEST_SUITE_P(Pickers, PickerTest,
    ::testing::Values(PickerCase {"Sound", &Config::Command3_Click, &Program::browseWav, &Program::hasBrowseWav,
                          &Ui::Config::txt_Suono, "Choose a sound", "sounds",
                          {QStringLiteral("low.wav"), QStringLiteral("Mixed.Wav"), QStringLiteral("ring.WAV")}},
        PickerCase {"Program", &Config::cmd_RunExternal_Dialog_Click, &Program::browseExe, &Program::hasBrowseExe,
            &Ui::Config::txt_RunExternal, "Choose a program", "programs",
            {QStringLiteral("launcher"), QStringLiteral("run.exe"), QStringLiteral("TOOL.EXE")}},
        PickerCase {"Picture", &Config::Command8_Click, &Program::browseImage, &Program::hasBrowseImage,
            &Ui::Config::txt_Image, "Picture file", "pictures",
            {QStringLiteral("broken.JPG"), QStringLiteral("plain.BMP")}}),
    [](const ::testing::TestParamInfo<PickerCase>& info) { return std::string(info.param.name); });

// A folder that already ends in a slash or backslash gets no second separator. For example, "C:\\"
// plus bell.wav gives C:\bell.wav, and "/ab" gives /ab/bell.wav.
TEST(BrowsePath, JoinsWithOneSeparator)
{
    const struct
    {
        const char* folder;
        const char* joined;
    } cases[] = {
        {"/", "/bell.wav"},
        {"/ab", "/ab/bell.wav"},
        {"/home/user/sounds", "/home/user/sounds/bell.wav"},
        {"C:/", "C:/bell.wav"},
        {"C:\\", "C:\\bell.wav"},
        {"C:/Sounds", "C:/Sounds/bell.wav"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(browsePath(QString::fromLatin1(c.folder), QStringLiteral("bell.wav")), QString::fromLatin1(c.joined))
            << c.folder;
}

TEST_F(BrowseTest, OpeningAFolderFromTheFolderListShowsItsPathAndFiles)
{
    Browse_EXE& picker = program().browseExe();
    picker.setFolder(fixture(QStringLiteral("sounds")));
    QListWidget& folders = *picker.common().Dir1;
    // Matched on the ending, so the entry's text only has to end with the folder name.
    const QList<QListWidgetItem*> inner = folders.findItems(QStringLiteral("inner"), Qt::MatchEndsWith);
    ASSERT_EQ(inner.size(), 1);

    // Emitting the list's activation signal stands in for a double click on the entry.
    emit folders.itemActivated(inner.front());

    EXPECT_EQ(picker.folder(), fixture(QStringLiteral("sounds/inner")));
    EXPECT_EQ(picker.common().Text1->text(), QDir::toNativeSeparators(picker.folder()));
    // The inner folder is empty, so the file list must be cleared rather than keep the files of
    // sounds.
    EXPECT_EQ(picker.common().File1->count(), 0);
    // The folders above stay in the list, the root first, so the user can go back up.
    EXPECT_EQ(folders.item(0)->text(), QDir::toNativeSeparators(QDir::rootPath()));
}

TEST_F(BrowseTest, SavingWhileAPickerShowsAnotherFolderWritesIntoTheProgramFolder)
{
    // Removing the file first means its presence afterwards can only come from this save.
    QFile::remove(test.file(QStringLiteral("CORVALA.INI")));
    Browse_EXE& picker = program().browseExe();
    picker.show();
    picker.setFolder(fixture(QStringLiteral("programs")));

    program().config().cmd_SaveOptions_Click();

    EXPECT_TRUE(QFile::exists(test.file(QStringLiteral("CORVALA.INI"))));
    EXPECT_FALSE(QFile::exists(fixture(QStringLiteral("programs/CORVALA.INI"))));
}

TEST_F(BrowseTest, ChoosingADriveOpensItsRoot)
{
    Browse_EXE& picker = program().browseExe();
    picker.setFolder(fixture(QStringLiteral("programs")));
    const QString root = QDir::rootPath();
    QComboBox& drives = *picker.common().Drive1;
    // Each drive entry carries its root path as item data. Signals are blocked during the index
    // change, so the change handler runs exactly once, through the explicit Drive1_Change call.
    const int index = drives.findData(root);
    ASSERT_GE(index, 0);
    {
        const QSignalBlocker quiet(drives);
        drives.setCurrentIndex(index);
    }

    picker.Drive1_Change();

    EXPECT_EQ(picker.folder(), root);
    EXPECT_EQ(picker.common().Text1->text(), QDir::toNativeSeparators(root));
    EXPECT_TRUE(test.fakes.dialogs->messages.empty());
}

TEST_F(BrowseTest, ADriveThatCannotBeReadAsksUntilTheUserGivesUp)
{
    // Each answer is used by one prompt. Yes asks again and No ends, so the number of messages
    // must equal the number of answers in each case.
    const std::vector<MessageAnswer> cases[] = {
        {MessageAnswer::No},
        {MessageAnswer::Yes, MessageAnswer::Yes, MessageAnswer::No},
    };
    for (const std::vector<MessageAnswer>& answers : cases) {
        SCOPED_TRACE(answers.size());
        test.fakes.dialogs->messages.clear();
        test.fakes.dialogs->answers.assign(answers.begin(), answers.end());
        BrowseWAV& picker = program().browseWav();
        picker.setFolder(fixture(QStringLiteral("sounds")));
        QComboBox& drives = *picker.common().Drive1;
        const int before = drives.currentIndex();
        // A drive entry whose data points to a folder that does not exist; changing the index
        // without blocking signals sends it straight to the change handler.
        drives.addItem(QStringLiteral("Z:"), fixture(QStringLiteral("no medium")));

        drives.setCurrentIndex(drives.count() - 1);

        ASSERT_EQ(test.fakes.dialogs->messages.size(), answers.size());
        for (const FakeDialogs::Message& message : test.fakes.dialogs->messages) {
            EXPECT_EQ(message.text, u"The drive cannot be read. Try again?");
            EXPECT_EQ(message.icon, MessageIcon::Critical);
            EXPECT_EQ(message.buttons, MessageButtons::YesNo);
            EXPECT_EQ(message.title, u"Corvala");
        }
        // No refreshes the drive list and leaves the lists on the folder they showed.
        EXPECT_EQ(drives.findText(QStringLiteral("Z:")), -1);
        EXPECT_EQ(drives.currentIndex(), before);
        EXPECT_EQ(picker.folder(), fixture(QStringLiteral("sounds")));
        // The three sound files of the previous folder are still listed.
        EXPECT_EQ(texts(*picker.common().File1).size(), 3);
    }
}

TEST_F(BrowseTest, ThePreviewClosesThePreviousSoundBeforePlayingTheChosenOne)
{
    BrowseWAV& picker = program().browseWav();
    QStringList& calls = test.fakes.soundPlayer->calls;
    picker.setFolder(fixture(QStringLiteral("sounds")));
    // The expected player calls for one preview: close the previous sound, set the file, open it
    // and play it.
    const auto played = [this](const char* name) {
        return QStringList {QStringLiteral("Close"), QStringLiteral("FileName ") + fixture(QString::fromLatin1(name)),
            QStringLiteral("Open"), QStringLiteral("Play")};
    };

    choose(picker, QStringLiteral("low.wav"));
    EXPECT_EQ(calls, played("sounds/low.wav"));

    choose(picker, QStringLiteral("ring.WAV"));
    // Calls accumulate, so choosing a second file adds one more full Close-to-Play sequence.
    EXPECT_EQ(calls, played("sounds/low.wav") + played("sounds/ring.WAV"));
}

TEST_F(BrowseTest, ClearingThePreviewSwitchStopsTheSoundAndLaterChoicesStaySilent)
{
    BrowseWAV& picker = program().browseWav();
    QStringList& calls = test.fakes.soundPlayer->calls;
    picker.setFolder(fixture(QStringLiteral("sounds")));
    choose(picker, QStringLiteral("low.wav"));
    calls.clear();

    // Clearing the preview switch closes the sound once. The later choice still updates the path
    // box but makes no player calls.
    picker.controls().Check1->click();
    choose(picker, QStringLiteral("ring.WAV"));

    EXPECT_EQ(calls, QStringList {QStringLiteral("Close")});
    EXPECT_EQ(picker.common().Text1->text(), QDir::toNativeSeparators(fixture(QStringLiteral("sounds/ring.WAV"))));
}

TEST_F(BrowseTest, ThePicturePreviewShowsWhatLoadsAndStaysEmptyOtherwise)
{
    Browse_IMAGE& picker = program().browseImage();
    picker.setFolder(fixture(QStringLiteral("pictures")));
    const QLabel& preview = *picker.controls().img_Preview;

    choose(picker, QStringLiteral("plain.BMP"));
    // A file that loads fills the preview. A file that does not load clears it, rather than
    // leaving the previous picture shown.
    EXPECT_FALSE(preview.pixmap().isNull());

    choose(picker, QStringLiteral("broken.JPG"));
    EXPECT_TRUE(preview.pixmap().isNull());
}

TEST_F(BrowseTest, ThePicturePreviewOutlivesOkButNotCancel)
{
    // Opens the picture picker, previews plain.BMP and leaves by the given way. It then looks the
    // picker up again through the program and reports whether its preview still holds a picture.
    const auto reopened = [this](const std::function<void(BrowsePicker&)>& leave) {
        Browse_IMAGE& picker = program().browseImage();
        picker.setFolder(fixture(QStringLiteral("pictures")));
        choose(picker, QStringLiteral("plain.BMP"));
        leave(picker);
        TestProgram::settle();
        return !program().browseImage().controls().img_Preview->pixmap().isNull();
    };

    EXPECT_TRUE(reopened([](BrowsePicker& picker) { picker.Command1_Click(); }));
    EXPECT_FALSE(reopened([](BrowsePicker& picker) { picker.Command2_Click(); }));
}

} // namespace
