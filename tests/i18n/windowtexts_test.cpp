/*
 * Checks which language-driver line each window shows, using a driver whose line n reads "L<n>" so
 * that every shown text names its source line. Each TextCase writes a driver that ends at its
 * lastLine, opens windows through the program and returns pairs of what controls show and what
 * they should show. The parameterized test compares each pair and requires that the program has
 * not ended. Short-driver cases cover controls whose lines lie past the driver's end. Standalone
 * tests cover a driver that stops partway through a window, one without the lock lines, and a
 * missing driver.
 */
#include "ui_about.h"
#include "ui_both.h"
#include "ui_browseexe.h"
#include "ui_browseimage.h"
#include "ui_browsewav.h"
#include "ui_compact.h"
#include "ui_config.h"
#include "ui_displayimage.h"
#include "ui_displaytext.h"
#include "ui_language.h"
#include "ui_main.h"
#include "ui_mylock.h"
#include "ui_skins.h"
#include "ui_snapshot.h"
#include "ui_splash.h"

#include "about/about.h"
#include "actions/both.h"
#include "actions/displayimage.h"
#include "actions/displaytext.h"
#include "actions/snapshot.h"
#include "app/splash.h"
#include "core/printers.h"
#include "countdown/compact.h"
#include "countdown/main.h"
#include "fakes/testprogram.h"
#include "i18n/language.h"
#include "lock/mylock.h"
#include "platform/weblink.h"
#include "settings/browseexe.h"
#include "settings/browseimage.h"
#include "settings/browsewav.h"
#include "settings/config.h"
#include "skins/skins.h"

#include <QComboBox>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

/// A driver whose line n reads "L<n>", so every text shows which line it came from.
QByteArray keyedDriver(int lastLine)
{
    QByteArray driver;
    for (int line = 0; line <= lastLine; ++line)
        driver += "L" + QByteArray::number(line) + "\r\n";
    return driver;
}

/// What one control shows, next to what it should show.
struct Shown
{
    // Names the control in the failure message when actual and expected differ.
    const char* target;
    QString actual;
    QString expected;
};

// Joins the entries with '|' so a whole list compares as one string, for example
// "L177|L178|L179|L180". An empty list gives an empty string.
QString entries(const QComboBox& list)
{
    QStringList texts;
    for (int index = 0; index < list.count(); ++index)
        texts << list.itemText(index);
    return texts.join(u'|');
}

struct TextCase
{
    const char* name;
    /// The driver's last line.
    int lastLine;
    // Opens windows within the given program, after the driver is written, and reads each target.
    std::function<std::vector<Shown>(Program&)> open;
};

void PrintTo(const TextCase& textCase, std::ostream* out)
{
    *out << textCase.name;
}

// FullDriver stops before PreviewLine (242). A full-driver case therefore shows the English
// preview text, while the PreviewLine case shows L242.
constexpr int FullDriver = 233;
/// A driver that ends after line 100: later lines take the text of the entry current before them.
constexpr int ShortDriver = 100;
constexpr int PreviewLine = 242;

const TextCase TextCases[] = {
    {"main tooltips and quick choice", FullDriver,
        [](Program& program) {
            Main& main = program.main();
            // The effect label is clicked before reading, so the quick-choice list is read in the
            // state that click leaves it.
            main.lbl_Effect_Click();
            const Ui::Main& view = main.controls();
            // Like the options list, the quick list has ten entries. Entries 6, 8 and 10 read " "
            // where the options list shows L47, L61 and L67.
            return std::vector<Shown> {
                {"lbl_FontPiu", view.lbl_FontPiu->toolTip(), u"L10 (+)"_s},
                {"lbl_FontMeno", view.lbl_FontMeno->toolTip(), u"L11 (-)"_s},
                {"lbl_Minimize", view.lbl_Minimize->toolTip(), u"L12"_s},
                {"lbl_Opzioni", view.lbl_Opzioni->toolTip(), u"L13 (O)"_s},
                {"lbl_About", view.lbl_About->toolTip(), u"L14"_s},
                {"lbl_Chiudi", view.lbl_Chiudi->toolTip(), u"L15"_s},
                {"lbl_Play_Pause", view.lbl_Play_Pause->toolTip(), u"L16 (P)"_s},
                {"lbl_Restart", view.lbl_Restart->toolTip(), u"L17 (R)"_s},
                {"lbl_AlwaysTop", view.lbl_AlwaysTop->toolTip(), u"L18"_s},
                {"lbl_SnapShot", view.lbl_SnapShot->toolTip(), u"L19"_s},
                {"lbl_Effect", view.lbl_Effect->toolTip(), u"L22"_s},
                {"Combo_Effects", entries(*view.Combo_Effects), u"L30|L32|L37|L38|L39| |L60| |L65| "_s},
            };
        }},
    {"options dialog", FullDriver,
        [](Program& program) {
            const Ui::Config& view = program.config().controls();
            return std::vector<Shown> {
                {"lbl_Language", view.lbl_Language->text(), u"[ L4, v.L3 ]"_s},
                {"Combo_Effect", entries(*view.Combo_Effect), u"L30|L32|L37|L38|L39|L47|L60|L61|L65|L67"_s},
                {"Command3 tooltip", view.Command3->toolTip(), u"L31"_s},
                {"txt_Effetto", view.txt_Effetto->text(), u"L33"_s},
                {"lbl_EffectDescription", view.lbl_EffectDescription->text(), u"L200"_s},
                {"chk_Relvo", view.chk_Relvo->text(), u"L66"_s},
                {"Command1", view.Command1->text(), u"L45"_s},
                {"cmd_Lingua", view.cmd_Lingua->text(), u"L35"_s},
                {"chk_Snapshot", view.chk_Snapshot->text(), u"L59"_s},
                {"cmd_ImageOptions", view.cmd_ImageOptions->text(), u"L27  >>"_s},
                {"Combo_Horizontal", entries(*view.Combo_Horizontal), u"L177|L178|L179|L180"_s},
                {"Combo_Vertical", entries(*view.Combo_Vertical), u"L172|L173|L174|L175"_s},
                {"cmd_Image_Cancel", view.cmd_Image_Cancel->text(), u"L184"_s},
                {"cmd_TextOptions", view.cmd_TextOptions->text(), u"L27  >>"_s},
                {"lbl_TextMessage", view.lbl_TextMessage->text(), u"L67:"_s},
                {"lbl_TextFont", view.lbl_TextFont->text(), u"L28:"_s},
                {"lbl_TextFontSize", view.lbl_TextFontSize->text(), u"L79:"_s},
                // A driver without the line falls back to the English text.
                {"lbl_TextFontPreview", view.lbl_TextFontPreview->text(), u"Preview"_s},
            };
        }},
    {"options dialog, driver with the preview line", PreviewLine,
        [](Program& program) {
            const Ui::Config& view = program.config().controls();
            return std::vector<Shown> {{"lbl_TextFontPreview", view.lbl_TextFontPreview->text(), u"L242"_s}};
        }},
    {"options dialog, short driver", ShortDriver,
        [](Program& program) {
            const Ui::Config& view = program.config().controls();
            return std::vector<Shown> {
                {"lbl_Language", view.lbl_Language->text(), u"[ L4, v.L3 ]"_s},
                // Line 200 follows the last effect entry, line 67.
                {"lbl_EffectDescription", view.lbl_EffectDescription->text(), u"L67"_s},
                {"chk_Relvo", view.chk_Relvo->text(), u"L66"_s},
                // The picture options follow line 27 of their own command.
                {"lbl_Image", view.lbl_Image->text(), u"L27"_s},
                {"Combo_Horizontal", entries(*view.Combo_Horizontal), u"L27|L27|L27|L27"_s},
                {"cmd_Image_OK", view.cmd_Image_OK->text(), u"L27"_s},
                {"lbl_TextMessage", view.lbl_TextMessage->text(), u"L67:"_s},
            };
        }},
    {"compact window", FullDriver,
        [](Program& program) {
            // Minimizing brings up the compact window before its controls are read.
            program.main().lbl_Minimize_Click();
            const Ui::Compact& view = program.compact().controls();
            return std::vector<Shown> {
                {"lbl_Play_Pause", view.lbl_Play_Pause->toolTip(), u"L16 (P)"_s},
                {"lbl_Restart", view.lbl_Restart->toolTip(), u"L17 (R)"_s},
                {"lbl_Switch", view.lbl_Switch->toolTip(), u"L104"_s},
            };
        }},
    {"compact window, short driver", ShortDriver,
        [](Program& program) {
            program.main().lbl_Minimize_Click();
            return std::vector<Shown> {{"lbl_Switch", program.compact().controls().lbl_Switch->toolTip(), u"L17"_s}};
        }},
    {"about", FullDriver,
        [](Program& program) {
            program.main().lbl_About_Click();
            About& about = program.about();
            const Ui::About& view = about.controls();
            // The driver's details come from its first lines: the version from 3, the language
            // from 4 and the creator from 2.
            return std::vector<Shown> {
                {"lbl_DRVVersion", view.lbl_DRVVersion->text(), u"L3"_s},
                {"lbl_DRVLanguage", view.lbl_DRVLanguage->text(), u"L4"_s},
                {"lbl_DriverMade", view.lbl_DriverMade->text(), u"L2"_s},
                {"Command1", view.Command1->text(), u"L157"_s},
                {"WebLink1", about.WebLink1().caption(), u"L158"_s},
            };
        }},
    {"about, short driver", ShortDriver,
        [](Program& program) {
            program.main().lbl_About_Click();
            About& about = program.about();
            return std::vector<Shown> {
                {"Command1", about.controls().Command1->text(), u"L2"_s},
                {"WebLink1", about.WebLink1().caption(), u"L2"_s},
            };
        }},
    {"splash", FullDriver,
        [](Program& program) {
            Splash& splash = program.splash();
            return std::vector<Shown> {
                {"lbl_Description", splash.controls().lbl_Description->text(), u"L130"_s},
                {"WebLink1", splash.WebLink1().caption(), u"L133"_s},
                {"Command1", splash.controls().Command1->text(), u"L134"_s},
            };
        }},
    // The splash reloads the driver first, so no entry is current before its lines.
    {"splash, short driver", ShortDriver,
        [](Program& program) {
            Splash& splash = program.splash();
            // All three targets come out empty, not with text from some earlier line.
            return std::vector<Shown> {
                {"lbl_Description", splash.controls().lbl_Description->text(), QString()},
                {"WebLink1", splash.WebLink1().caption(), QString()},
                {"Command1", splash.controls().Command1->text(), QString()},
            };
        }},
    {"grace window", FullDriver,
        [](Program& program) {
            const Ui::Both& view = program.both().controls();
            return std::vector<Shown> {
                {"Command1", view.Command1->text(), u"L138"_s},
                {"lbl_Description", view.lbl_Description->text(), u"L139"_s},
            };
        }},
    {"lock window", FullDriver,
        [](Program& program) {
            const Ui::MyLock& view = program.myLock().controls();
            return std::vector<Shown> {
                {"cmd_UnlockCancel", view.cmd_UnlockCancel->text(), u"L44"_s},
                {"cmd_Unlock", view.cmd_Unlock->text(), u"L70"_s},
                {"lbl_Password", view.lbl_Password->text(), u"L57"_s},
            };
        }},
    {"sound picker", FullDriver,
        [](Program& program) {
            BrowseWAV& picker = program.browseWav();
            const Ui::BrowseWAV& view = picker.controls();
            return std::vector<Shown> {
                {"caption", picker.windowTitle(), u"L69"_s},
                {"Command1", view.Command1->text(), u"L70"_s},
                {"Command2", view.Command2->text(), u"L71"_s},
                {"Command3", view.Command3->text(), u"L72"_s},
                {"Frame2", view.Frame2->title(), u"L73"_s},
                {"Check1", view.Check1->text(), u"L76"_s},
            };
        }},
    {"program picker", FullDriver,
        [](Program& program) {
            Browse_EXE& picker = program.browseExe();
            return std::vector<Shown> {
                {"caption", picker.windowTitle(), u"L62"_s},
                {"Frame2", picker.controls().Frame2->title(), u"L73"_s},
            };
        }},
    {"picture picker", FullDriver,
        [](Program& program) {
            Browse_IMAGE& picker = program.browseImage();
            return std::vector<Shown> {
                {"caption", picker.windowTitle(), u"L170"_s},
                {"Check1", picker.controls().Check1->text(), u"L36"_s},
                {"lbl_Preview", picker.controls().lbl_Preview->text(), u"L36"_s},
            };
        }},
    {"picture picker, short driver", ShortDriver,
        [](Program& program) {
            return std::vector<Shown> {{"caption", program.browseImage().windowTitle(), u"L36"_s}};
        }},
    {"full-screen displays", FullDriver,
        [](Program& program) {
            return std::vector<Shown> {
                {"Display_Image Command1", program.displayImage().controls().Command1->text(), u"L15"_s},
                {"Display_Text Command1", program.displayText().controls().Command1->text(), u"L15"_s},
            };
        }},
    {"snapshot viewer", FullDriver,
        [](Program& program) {
            const Ui::SnapShot& view = program.snapShot().controls();
            return std::vector<Shown> {
                {"Command1", view.Command1->text(), u"L15"_s},
                {"Command2", view.Command2->text(), u"L21"_s},
                {"Command3", view.Command3->text(), u"L80"_s},
            };
        }},
    {"skins manager", FullDriver,
        [](Program& program) {
            const Ui::Skins& view = program.skins().controls();
            return std::vector<Shown> {
                {"lbl_SkinList", view.lbl_SkinList->text(), u"L224"_s},
                {"Command2", view.Command2->text(), u"L93"_s},
                {"Command3", view.Command3->text(), u"L46"_s},
                {"lbl_SkinInfo", view.lbl_SkinInfo->text(), u"L228"_s},
                {"lbl_SkinPreview", view.lbl_SkinPreview->text(), u"L229"_s},
                {"Command1", view.Command1->text(), u"L157"_s},
            };
        }},
    {"skins manager, short driver", ShortDriver,
        [](Program& program) {
            const Ui::Skins& view = program.skins().controls();
            return std::vector<Shown> {
                {"Command2", view.Command2->text(), u"L93"_s},
                {"Command1", view.Command1->text(), u"L46"_s},
            };
        }},
    {"language changer", FullDriver,
        [](Program& program) {
            const Ui::Language& view = program.language().controls();
            return std::vector<Shown> {
                {"lbl_Lingua", view.lbl_Lingua->text(), u"L87"_s},
                {"lbl_Seleziona", view.lbl_Seleziona->text(), u"L89"_s},
                {"Command1", view.Command1->text(), u"L90"_s},
                {"Command2", view.Command2->text(), u"L91"_s},
                {"cmd_Refresh", view.cmd_Refresh->text(), u"L93"_s},
            };
        }},
};

class WindowTextsTest : public ::testing::TestWithParam<TextCase>
{ };

TEST_P(WindowTextsTest, EachTargetShowsItsLine)
{
    TestProgram test;
    // The driver is written before open() asks the program for any window.
    test.writeFile(u"LANGUAGE.DRV"_s, keyedDriver(GetParam().lastLine));
    for (const Shown& shown : GetParam().open(test.program()))
        EXPECT_EQ(shown.actual, shown.expected) << shown.target;
    // Reading texts, including those past the driver's end, must not end the program.
    EXPECT_FALSE(test.program().hasEnded());
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowTextsTest, ::testing::ValuesIn(TextCases));

TEST(SnapshotTexts, TheFirstMissingLineEndsTheStepAndTheLoadGoesOn)
{
    // A bare widget set up from the same design supplies the texts each control has before any
    // driver line is applied.
    QWidget designed;
    Ui::SnapShot design;
    design.setupUi(&designed);

    TestProgram test;
    test.writeFile(u"LANGUAGE.DRV"_s, keyedDriver(20));
    const Ui::SnapShot& view = test.program().snapShot().controls();
    EXPECT_EQ(view.Command1->text(), u"L15"_s);
    EXPECT_EQ(view.Command2->text(), design.Command2->text());
    EXPECT_EQ(view.Command3->text(), design.Command3->text());
}

TEST(LockTexts, ADriverWithoutTheLockLinesKeepsTheDesignTexts)
{
    QWidget designed;
    Ui::MyLock design;
    design.setupUi(&designed);

    TestProgram test;
    test.writeFile(u"LANGUAGE.DRV"_s, keyedDriver(40));
    MyLock& lock = test.program().myLock();
    const Ui::MyLock& view = lock.controls();
    // The lock window still opens without those lines.
    EXPECT_TRUE(lock.isVisible());
    EXPECT_EQ(view.cmd_UnlockCancel->text(), design.cmd_UnlockCancel->text());
    EXPECT_EQ(view.cmd_Unlock->text(), design.cmd_Unlock->text());
    EXPECT_EQ(view.lbl_Password->text(), design.lbl_Password->text());
}

TEST(MissingDriver, EveryWindowLoadsWithEmptyTextsAndTheProgramGoesOn)
{
    TestProgram test;
    QFile::remove(test.file(u"LANGUAGE.DRV"_s));
    Program& program = test.program();
    program.main().lbl_Minimize_Click();
    EXPECT_EQ(program.config().controls().lbl_Language->text(), u"[ , v. ]"_s);
    EXPECT_EQ(program.compact().controls().lbl_Switch->toolTip(), QString());
    program.main().lbl_About_Click();
    // These windows are only opened, to show that each one loads without a driver.
    program.both();
    program.snapShot();
    program.browseImage();
    EXPECT_EQ(program.about().controls().Command1->text(), QString());
    EXPECT_FALSE(program.hasEnded());
    // The missing driver raises no message box.
    EXPECT_TRUE(test.fakes.dialogs->messages.empty());
}

} // namespace
