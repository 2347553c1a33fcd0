/*
 * Tests the options dialog against the CORVALA.INI settings record, with the help of ConfigTest
 * and the fakes. The record holds CR-separated fields and ends in CR LF. The file is read into the
 * dialog's controls when the dialog loads, and is written only by cmd_SaveOptions_Click: an
 * unchanged record must round-trip byte for byte, and a record that cannot be stored is refused
 * with a named message. Further tests cover OK (Command1), Apply (Command5), Cancel, Reset
 * (Command4) and the close box. They check when OK is enabled, the refusals, the scroll bars
 * behind the hours, minutes and seconds, the password box against a running count, and the
 * ADSL.CFG marker.
 */
#include "configfixture.h"

#include "core/printers.h"
#include "core/textlines.h"
#include "fakes/fulldisk.h"
#include "settings/endeffect.h"
#include "settings/settingsfile.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QDir>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Returns the marker text "<missing>" for a file that cannot be opened, so a comparison fails
// visibly instead of matching empty bytes.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The tests below read this record as 1 hour, 30 minutes and 0 seconds with the Digital Readout
// font. Its fifth field, 1, shows as effect index 0, and the sixth field is a sound path.
const QByteArray HourAndHalfWithSound
    = "0\r30\r1\rDigital Readout\r1\r/opt/corvala/Gong.wav\r \r0\r0\r0\r0\r0\r\r\r\r\r\r\n";

} // namespace

TEST_F(ConfigTest, LoadsTheSettingsFileIntoTheControls)
{
    test.writeFile(u"CORVALA.INI"_s, HourAndHalfWithSound);
    EXPECT_EQ(ui().txt_Ore->text(), u"1"_s);
    EXPECT_EQ(ui().txt_Minuti->text(), u"30"_s);
    EXPECT_EQ(ui().txt_Secondi->text(), u"0"_s);
    EXPECT_EQ(ui().HScroll1->value(), 1);
    EXPECT_EQ(ui().HScroll2->value(), 30);
    EXPECT_EQ(ui().Combo_Effect->currentIndex(), 0);
    EXPECT_EQ(ui().txt_Suono->text(), u"/opt/corvala/Gong.wav"_s) << "the saved path replaces the preset one";
    EXPECT_FALSE(ui().txt_Suono->isHidden());
    EXPECT_EQ(ui().lbl_Font_Preview->font().family(), u"Digital Readout"_s);
    EXPECT_TRUE(ui().Command1->isEnabled());
}

TEST_F(ConfigTest, WithoutASettingsFileTheDesignValuesStand)
{
    EXPECT_EQ(ui().txt_Secondi->text(), u"0"_s);
    EXPECT_EQ(ui().Combo_Effect->currentIndex(), -1);
    EXPECT_EQ(ui().Combo_Horizontal->currentIndex(), 0);
    EXPECT_EQ(ui().Combo_Vertical->currentIndex(), 0);
    EXPECT_EQ(ui().Shape15->fillColour(), 0x00FFFFFFu);
    EXPECT_FALSE(ui().Command1->isEnabled());
    EXPECT_TRUE(ui().Combo2->currentText().isEmpty());
    EXPECT_EQ(ui().Combo2->count(), 2);
}

TEST_F(ConfigTest, SavingAFileItLoadedWritesTheSameBytesEveryTime)
{
    const QByteArray message
        = "5\r0\r0\rDejaVu Sans\r10\r \r \r2\r3\r4210752\r0\r1\rTime is up\rDejaVu Serif\r48\r255\r65280\r\n";
    // A fresh TestProgram is made for each record, so that record is what gets loaded; saving
    // twice must give the same bytes both times and raise no message.
    for (const QByteArray& saved : {HourAndHalfWithSound, message}) {
        // The settings are read at a start.
        TestProgram run;
        run.writeFile(u"CORVALA.INI"_s, saved);
        Config& options = run.program().config();
        options.cmd_SaveOptions_Click();
        EXPECT_EQ(bytesOf(run.file(u"CORVALA.INI"_s)), saved);
        options.cmd_SaveOptions_Click();
        EXPECT_EQ(bytesOf(run.file(u"CORVALA.INI"_s)), saved);
        EXPECT_TRUE(run.fakes.dialogs->messages.empty());
    }
}

TEST_F(ConfigTest, AReloadedDialogShowsWhatOkGaveBackNotTheFile)
{
    test.writeFile(u"CORVALA.INI"_s, HourAndHalfWithSound);
    config().show();
    scrollTo(0, 7, 0);
    ui().Combo_Effect->setCurrentIndex(1);
    ui().txt_RunExternal->setText(u"/usr/bin/true"_s);
    // OK hands the settings back to the program without writing them. The file is then replaced on
    // disk, and the reloaded dialog must still show the values given back by OK.
    config().Command1_Click();
    test.writeFile(u"CORVALA.INI"_s, "0\r0\r5\rDigital Readout\r3\r \r \r0\r0\r0\r0\r0\r\r\r\r\r\r\n");
    reload();

    EXPECT_EQ(ui().txt_Ore->text(), u"0"_s);
    EXPECT_EQ(ui().txt_Minuti->text(), u"7"_s);
    EXPECT_EQ(ui().Combo_Effect->currentIndex(), 1);
    EXPECT_EQ(ui().txt_RunExternal->text(), u"/usr/bin/true"_s) << "held by the dialog alone, kept all the same";
    EXPECT_EQ(settingsFile(), "0\r0\r5\rDigital Readout\r3\r \r \r0\r0\r0\r0\r0\r\r\r\r\r\r\n") << "OK writes nothing";
}

struct CheckBoxCase
{
    char stored;
    Qt::CheckState state;
};

class ConfigCheckBoxTest : public ConfigTest, public ::testing::WithParamInterface<CheckBoxCase>
{ };

// The snapshot and the update-check boxes: 1 in the file is a ticked box, which the program acts on.
TEST_P(ConfigCheckBoxTest, ShowsTheStoredValueAndSavesItBack)
{
    // The same character is placed in the eleventh field (snapshot) and the twelfth field (update
    // check). A 2 loads as a greyed box and is saved back as 2.
    const QByteArray value(1, GetParam().stored);
    const QByteArray stored
        = "0\r30\r1\rDigital Readout\r1\r/opt/corvala/Gong.wav\r \r0\r0\r0\r" + value + "\r" + value + "\r\r\r\r\r\r\n";
    test.writeFile(u"CORVALA.INI"_s, stored);
    EXPECT_EQ(ui().chk_Snapshot->checkState(), GetParam().state);
    EXPECT_EQ(ui().chk_Relvo->checkState(), GetParam().state);
    config().cmd_SaveOptions_Click();
    EXPECT_EQ(settingsFile(), stored);
}

INSTANTIATE_TEST_SUITE_P(Values, ConfigCheckBoxTest,
    ::testing::Values(
        CheckBoxCase {'0', Qt::Unchecked}, CheckBoxCase {'1', Qt::Checked}, CheckBoxCase {'2', Qt::PartiallyChecked}));

TEST_F(ConfigTest, ATickedBoxIsSavedAsOne)
{
    ui().chk_Relvo->setChecked(true);
    config().cmd_SaveOptions_Click();
    // chk_Relvo is the box stored as noUpdateCheck.
    EXPECT_EQ(SettingsFile::read(splitTextLines(settingsFile())).noUpdateCheck, 1);
}

TEST_F(ConfigTest, ACheckBoxClickOnlyTicksOrUnticks)
{
    // This record loads with the snapshot box greyed (2) and the update box clear (0). After the
    // clicks, both are saved as 1.
    test.writeFile(u"CORVALA.INI"_s, "0\r30\r1\rDigital Readout\r3\r \r \r0\r0\r0\r2\r0\r\r\r\r\r\r\n");
    ui().chk_Relvo->click();
    EXPECT_EQ(ui().chk_Relvo->checkState(), Qt::Checked);
    ui().chk_Snapshot->click();
    EXPECT_EQ(ui().chk_Snapshot->checkState(), Qt::Checked) << "a greyed box becomes ticked";
    ui().chk_Snapshot->click();
    EXPECT_EQ(ui().chk_Snapshot->checkState(), Qt::Unchecked);
    ui().chk_Snapshot->click();
    config().cmd_SaveOptions_Click();
    EXPECT_EQ(settingsFile(), "0\r30\r1\rDigital Readout\r3\r \r \r0\r0\r0\r1\r1\r\r\r\r\r\r\n");
}

TEST_F(ConfigTest, AHandWrittenCrLfFileLoadsTheSame)
{
    QByteArray byHand = HourAndHalfWithSound;
    // The first pass removes the existing terminator's CR LF pair, and the second turns every CR
    // into CR LF. The file loads the same, and a save brings back the CR-only form.
    byHand.replace("\r\n", "\r").replace("\r", "\r\n");
    test.writeFile(u"CORVALA.INI"_s, byHand);
    EXPECT_EQ(ui().txt_Minuti->text(), u"30"_s);
    EXPECT_EQ(ui().txt_Suono->text(), u"/opt/corvala/Gong.wav"_s);
    config().cmd_SaveOptions_Click();
    EXPECT_EQ(settingsFile(), HourAndHalfWithSound);
}

TEST_F(ConfigTest, AShortOrBrokenFileLeavesTheOtherSettingsAlone)
{
    // 75 seconds is out of range and "ten" is not a number, so both keep the value 0, while 2
    // hours is taken. The empty font field and the fields missing from the record all leave the
    // design values.
    test.writeFile(u"CORVALA.INI"_s, "75\rten\r2\r\r0\r");
    EXPECT_EQ(ui().txt_Secondi->text(), u"0"_s);
    EXPECT_EQ(ui().HScroll3->value(), 0);
    EXPECT_EQ(ui().txt_Minuti->text(), u"0"_s);
    EXPECT_EQ(ui().txt_Ore->text(), u"2"_s);
    EXPECT_EQ(ui().lbl_Font_Preview->font().family(), u"Digital Readout"_s);
    EXPECT_EQ(ui().Combo_Effect->currentIndex(), -1);
    EXPECT_EQ(ui().txt_Suono->text(), QString());
    EXPECT_EQ(ui().Combo1->currentText(), u"18"_s);
}

TEST_F(ConfigTest, APathSavedForAnotherEffectComesBackAsASpace)
{
    // Effect index 1 does not use the sound field, so the typed path is saved as a space; the
    // reloaded sound and picture fields both show a single space.
    ui().Combo_Effect->setCurrentIndex(1);
    ui().txt_Suono->setText(u"/sounds/gong.wav"_s);
    config().cmd_SaveOptions_Click();
    reload();
    EXPECT_EQ(ui().txt_Suono->text(), u" "_s);
    EXPECT_EQ(ui().txt_Image->text(), u" "_s);
}

TEST_F(ConfigTest, AFailedSaveIsReportedWithTheFolder)
{
    QDir(test.folder()).mkdir(u"CORVALA.INI"_s);
    config().cmd_SaveOptions_Click();
    ASSERT_EQ(test.fakes.dialogs->messages.size(), 1u);
    EXPECT_EQ(test.fakes.dialogs->messages[0].text, language(240) + u"\n"_s + QDir::toNativeSeparators(test.folder()));
    EXPECT_EQ(test.fakes.dialogs->messages[0].icon, MessageIcon::Warning);
    EXPECT_TRUE(QFileInfo(test.file(u"CORVALA.INI"_s)).isDir());
}

TEST_F(ConfigTest, ALineBreakFromAHandEditedFileIsShownAndSavedAsABlank)
{
    test.writeFile(u"CORVALA.INI"_s,
        "5\r0\r0\rDejaVu Sans\r10\r \r \r2\r3\r4210752\r0\r1\rTime\nis up\rDejaVu Serif\r48\r255\r65280\r\n");
    EXPECT_EQ(ui().txt_Text->text(), u"Time is up"_s);
    config().cmd_SaveOptions_Click();
    EXPECT_TRUE(test.fakes.dialogs->messages.empty());
    EXPECT_EQ(settingsFile(),
        "5\r0\r0\rDejaVu Sans\r10\r \r \r2\r3\r4210752\r0\r1\rTime is up\rDejaVu Serif\r48\r255\r65280\r\n");
}

TEST_F(ConfigTest, AValueThatCannotBeStoredIsNamedAsTheCause)
{
    test.writeFile(u"CORVALA.INI"_s, HourAndHalfWithSound);
    ui().txt_Suono->setText(u"/sounds/two\nlines.wav"_s);
    config().cmd_SaveOptions_Click();
    ASSERT_EQ(test.fakes.dialogs->messages.size(), 1u);
    EXPECT_EQ(test.fakes.dialogs->messages[0].text, language(241));
    EXPECT_EQ(settingsFile(), HourAndHalfWithSound);
}

TEST_F(ConfigTest, TypedTextsAreBoundedSoThatASaveReadsBack)
{
    // The controls themselves cut each typed text to its SettingsFile limit, so the save passes
    // and loading gives back the first MaxMessageLength characters.
    const QString euros(25'000, u'\u20AC');
    ui().Combo_Effect->setCurrentIndex(positionOf(EndEffect::Message));
    ui().txt_Text->setText(euros);
    ui().txt_Suono->setText(euros);
    ui().txt_Image->setText(euros);
    ui().Combo1->setEditText(euros);
    ui().Combo2->setEditText(euros);
    EXPECT_EQ(ui().txt_Text->text().size(), SettingsFile::MaxMessageLength);
    EXPECT_EQ(ui().txt_Suono->text().size(), SettingsFile::MaxPathLength);
    EXPECT_EQ(ui().txt_Image->text().size(), SettingsFile::MaxPathLength);
    EXPECT_EQ(ui().Combo1->currentText().size(), SettingsFile::MaxNameLength);
    EXPECT_EQ(ui().Combo2->currentText().size(), SettingsFile::MaxNameLength);

    config().cmd_SaveOptions_Click();
    EXPECT_TRUE(test.fakes.dialogs->messages.empty());
    const std::optional<LoadedSettings> loaded = SettingsFile::load(test.file(u"CORVALA.INI"_s));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->message, euros.left(SettingsFile::MaxMessageLength));
}

TEST_F(ConfigTest, ARecordOverTheFileCapIsNamedAsTheCauseAndNotWritten)
{
    // A hand-edited file under the cap whose font name leaves no room for a typed message.
    const QByteArray stored = "5\r0\r0\rDejaVu Sans\r10\r \r \r2\r3\r4210752\r0\r1\rTime is up\r"
        + QByteArray(63'000, 'F') + "\r48\r255\r65280\r\n";
    test.writeFile(u"CORVALA.INI"_s, stored);
    ui().txt_Text->setText(QString(SettingsFile::MaxMessageLength, u'\u20AC'));
    config().cmd_SaveOptions_Click();
    ASSERT_EQ(test.fakes.dialogs->messages.size(), 1u);
    EXPECT_EQ(test.fakes.dialogs->messages[0].text, language(243));
    EXPECT_EQ(settingsFile(), stored);
}

TEST_F(ConfigTest, ASaveOnAFullDiskKeepsTheFileAndIsReported)
{
    test.writeFile(u"CORVALA.INI"_s, HourAndHalfWithSound);
    // The hours are changed first so that the save has something new to write; the FullDisk object
    // is in scope only for that one save.
    scrollTo(2, 0, 0);
    {
        const FullDisk full;
        config().cmd_SaveOptions_Click();
    }
    EXPECT_EQ(settingsFile(), HourAndHalfWithSound);
    ASSERT_EQ(test.fakes.dialogs->messages.size(), 1u);
    EXPECT_EQ(test.fakes.dialogs->messages[0].icon, MessageIcon::Warning);
}

TEST_F(ConfigTest, ThePermanentConnectionOutlivesTheRunOnlyThroughSave)
{
    // The ADSL.CFG marker appears only on save and holds one line. A reload shows it as a ticked
    // box, and saving with the box cleared deletes the file.
    const QString marker = test.file(u"ADSL.CFG"_s);
    ui().chk_Connection->setChecked(true);
    EXPECT_FALSE(QFile::exists(marker)) << "the box alone writes nothing";
    config().cmd_SaveOptions_Click();
    ASSERT_EQ(readTextLines(marker), QStringList {u"Corvala, Internet connection"_s});

    reload();
    EXPECT_TRUE(ui().chk_Connection->isChecked()) << "a reloaded dialog shows the marker";
    config().cmd_SaveOptions_Click();
    EXPECT_TRUE(QFile::exists(marker)) << "saving after a reload keeps the connection";

    ui().chk_Connection->setChecked(false);
    config().cmd_SaveOptions_Click();
    EXPECT_FALSE(QFile::exists(marker));
    // Get_ADSLFlag reads the marker again; with the file gone, the box is cleared.
    main().Get_ADSLFlag();
    EXPECT_FALSE(ui().chk_Connection->isChecked());
}

TEST_F(ConfigTest, ResetDeletesTheFileAndReloadsTheDesignValues)
{
    test.writeFile(u"CORVALA.INI"_s, HourAndHalfWithSound);
    test.writeFile(u"ADSL.CFG"_s, "Corvala, Internet connection\r\n");
    config().show();
    ui().chk_Password->setChecked(true);
    // Reset deletes CORVALA.INI but not ADSL.CFG. The dialog stays visible over a hidden main
    // window, and the design values come back, including the cleared password box.
    config().Command4_Click();
    TestProgram::settle();

    EXPECT_FALSE(QFile::exists(test.file(u"CORVALA.INI"_s)));
    EXPECT_TRUE(QFile::exists(test.file(u"ADSL.CFG"_s)));
    EXPECT_TRUE(config().isVisible());
    EXPECT_FALSE(main().isVisible());
    EXPECT_EQ(ui().txt_Minuti->text(), u"0"_s);
    EXPECT_EQ(ui().Combo_Effect->currentIndex(), -1);
    EXPECT_FALSE(ui().chk_Password->isChecked());
}

TEST_F(ConfigTest, TextsComeFromTheLanguageDriver)
{
    EXPECT_EQ(ui().lbl_Language->text(), u"[ "_s + language(4) + u", v."_s + language(3) + u" ]"_s);
    EXPECT_EQ(ui().Combo_Effect->count(), 10);
    // The effect list's entry i comes from language line lines[i]; the lines are not consecutive.
    const int lines[] = {30, 32, 37, 38, 39, 47, 60, 61, 65, 67};
    for (int effect = 0; effect < 10; ++effect)
        EXPECT_EQ(ui().Combo_Effect->itemText(effect), language(lines[effect]));
    EXPECT_EQ(ui().Combo_Horizontal->itemText(3), language(180));
    EXPECT_EQ(ui().Combo_Vertical->itemText(0), language(172));
    EXPECT_EQ(ui().cmd_TextOptions->text(), language(27) + u"  >>"_s);
    EXPECT_EQ(ui().lbl_TextFontSize->text(), language(79) + u":"_s);
    EXPECT_EQ(ui().lbl_EffectDescription->text(), language(200));
}

TEST_F(ConfigTest, ScrollBarsSetTheFieldsAndOkFollowsTheDurationWhateverTheEffect)
{
    // Index -1 (no effect) and several effects are tried. OK is disabled by hand each time, so its
    // enabling can only come from the scroll bars, and a zero duration disables it again.
    for (const int effect : {-1, 0, 1, 5, 9}) {
        SCOPED_TRACE(effect);
        reload();
        ui().Combo_Effect->setCurrentIndex(effect);
        ui().Command1->setEnabled(false);
        scrollTo(2, 0, 7);
        EXPECT_EQ(ui().txt_Ore->text(), u"2"_s);
        EXPECT_EQ(ui().txt_Secondi->text(), u"7"_s);
        EXPECT_TRUE(ui().Command1->isEnabled());
        scrollTo(0, 0, 0);
        EXPECT_FALSE(ui().Command1->isEnabled());
    }
}

TEST_F(ConfigTest, OkIsEnabledExactlyWhenTheCountCouldStartInWhateverOrderTimeAndEffectAreSet)
{
    struct Case
    {
        int effect;
        bool timeFirst;
        QString soundPath;
        bool enabled;
    };
    const QString bell = u"/sounds/bell.wav"_s;
    // Effect 0 needs a sound path before OK is enabled, whether the time or the effect is set
    // first; effect 3 and no effect need no path.
    const Case cases[] = {
        {0, false, bell, true},
        {0, true, bell, true},
        {-1, false, {}, true},
        {3, false, {}, true},
        {3, true, {}, true},
        {0, false, {}, false},
        {0, true, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "effect " << c.effect << (c.timeFirst ? " after" : " before")
                                        << " the time, sound " << c.soundPath.toStdString());
        reload();
        config().show();
        if (c.timeFirst)
            QTest::keyClick(ui().HScroll3, Qt::Key_Right);
        ui().Combo_Effect->setCurrentIndex(c.effect);
        ui().txt_Suono->setText(c.soundPath);
        if (!c.timeFirst)
            QTest::keyClick(ui().HScroll3, Qt::Key_Right);
        EXPECT_EQ(ui().Command1->isEnabled(), c.enabled);
    }
}

TEST_F(ConfigTest, AClickOnAScrollBarsTroughOrArrowMovesItByOne)
{
    for (QScrollBar* bar : {ui().HScroll1, ui().HScroll2, ui().HScroll3}) {
        SCOPED_TRACE(bar->objectName().toStdString());
        bar->setValue(5);
        // Both a page step and a single step move by exactly one on each bar: 5, then 6, then 5,
        // then 4. The minutes field follows HScroll2.
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        EXPECT_EQ(bar->value(), 6);
        bar->triggerAction(QAbstractSlider::SliderPageStepSub);
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
        EXPECT_EQ(bar->value(), 4);
    }
    EXPECT_EQ(ui().txt_Minuti->text(), u"4"_s);
}

TEST_F(ConfigTest, TheKeysMoveAFocusedDurationAsAValueIsMoved)
{
    struct Case
    {
        Qt::Key key;
        int from;
        int to;
    };
    // Page keys move by ten, clamped to 0 and 59 (55 goes to 59, 5 goes to 0); Home and End go to
    // the ends.
    const Case cases[] = {
        {Qt::Key_Right, 5, 6},
        {Qt::Key_Up, 5, 6},
        {Qt::Key_Left, 5, 4},
        {Qt::Key_Down, 5, 4},
        {Qt::Key_PageUp, 5, 15},
        {Qt::Key_PageUp, 55, 59},
        {Qt::Key_PageDown, 15, 5},
        {Qt::Key_PageDown, 5, 0},
        {Qt::Key_Home, 30, 0},
        {Qt::Key_End, 5, 59},
    };
    QScrollBar& minutes = *ui().HScroll2;
    config().show();
    minutes.setFocus(Qt::TabFocusReason);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&minutes);
    ASSERT_NE(accessible, nullptr);
    QAccessibleValueInterface* value = accessible->valueInterface();
    ASSERT_NE(value, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "key 0x" << std::hex << c.key << std::dec << " from " << c.from);
        minutes.setValue(c.from);
        QTest::keyClick(&minutes, c.key);
        EXPECT_EQ(minutes.value(), c.to);
        EXPECT_EQ(ui().txt_Minuti->text(), QString::number(c.to));
        // The accessible value must follow each key as well, so a screen reader reads the new
        // number.
        EXPECT_EQ(value->currentValue().toInt(), c.to);
    }
    // A screen reader reads "Minutes 59", not a scroll bar.
    EXPECT_EQ(accessible->role(), QAccessible::Slider);
    EXPECT_EQ(accessible->text(QAccessible::Name), language(42));
}

TEST_F(ConfigTest, OkStartsTheCountAndNamesTheEffect)
{
    scrollTo(0, 0, 5);
    ui().Combo_Effect->setCurrentIndex(0);
    config().show();
    ASSERT_TRUE(ui().Command1->isEnabled());
    config().Command1_Click();
    EXPECT_TRUE(count().tick().isEnabled());
    EXPECT_EQ(main().txt_Secondi(), u"5"_s);
    EXPECT_FALSE(config().isVisible());
    EXPECT_TRUE(main().controls().lbl_Restart->isHidden());
    EXPECT_EQ(main().controls().lbl_Effect->text(), u"[ "_s + language(30) + u" ]"_s);
}

TEST_F(ConfigTest, OkRefusesAndStartsNothing)
{
    struct Case
    {
        const char* name;
        int effect;
        bool password;
        int line;
    };
    // Each refusal gives its own warning line, starts no count, keeps the dialog open and leaves
    // the restart label shown.
    const Case cases[] = {
        {"password option without a password", 1, true, 58},
        {"picture effect without a picture", 5, false, 185},
        {"program effect without a program", 7, false, 64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reload();
        test.fakes.dialogs->messages.clear();
        main().controls().lbl_Restart->setHidden(false);
        ui().Combo_Effect->setCurrentIndex(c.effect);
        ui().chk_Password->setChecked(c.password);
        scrollTo(0, 1, 0);
        config().show();
        config().Command1_Click();
        ASSERT_EQ(test.fakes.dialogs->messages.size(), 1u);
        EXPECT_EQ(test.fakes.dialogs->messages[0].text, language(c.line));
        EXPECT_EQ(test.fakes.dialogs->messages[0].icon, MessageIcon::Warning);
        EXPECT_FALSE(count().tick().isEnabled());
        EXPECT_TRUE(config().isVisible());
        EXPECT_FALSE(main().controls().lbl_Restart->isHidden());
    }
}

TEST_F(ConfigTest, AProgramPathOfASpacePassesOkButABlankPictureIsRefused)
{
    // The settings file keeps a blank for a picture never chosen: shown, it would be a black screen.
    struct Case
    {
        int effect;
        bool starts;
    };
    // Effect 5 with a picture of a single space is refused, while effect 7 with a program of a
    // single space starts. The tick is turned off after each case, so the next one begins from a
    // stopped count.
    for (const Case c : {Case {5, false}, Case {7, true}}) {
        reload();
        test.fakes.dialogs->messages.clear();
        ui().Combo_Effect->setCurrentIndex(c.effect);
        ui().txt_Image->setText(u" "_s);
        ui().txt_RunExternal->setText(u" "_s);
        scrollTo(0, 0, 3);
        config().Command1_Click();
        EXPECT_EQ(test.fakes.dialogs->messages.empty(), c.starts) << c.effect;
        EXPECT_EQ(count().tick().isEnabled(), c.starts) << c.effect;
        count().tick().setEnabled(false);
    }
}

TEST_F(ConfigTest, CancelKeepsTheChangesForTheNextCount)
{
    config().show();
    ui().Combo_Effect->setCurrentIndex(1);
    scrollTo(0, 4, 0);
    config().Command2_Click();
    EXPECT_FALSE(config().isVisible());
    EXPECT_TRUE(main().isVisible());
    EXPECT_EQ(ui().Combo_Effect->currentIndex(), 1);
    config().Command1_Click();
    EXPECT_EQ(main().txt_Minuti(), u"4"_s);
}

TEST_F(ConfigTest, ThePasswordBoxStopsAndRestartsARunningCount)
{
    scrollTo(0, 2, 0);
    config().Start_Timer();
    ASSERT_TRUE(count().tick().isEnabled());

    // Ticking the box pauses the running count and enables the password field. Clearing it resumes
    // the count, then disables and empties the field.
    ui().chk_Password->setChecked(true);
    EXPECT_FALSE(count().tick().isEnabled());
    EXPECT_TRUE(ui().txt_Password->isEnabled());
    ui().txt_Password->setText(u"secret"_s);

    ui().chk_Password->setChecked(false);
    EXPECT_TRUE(count().tick().isEnabled());
    EXPECT_FALSE(ui().txt_Password->isEnabled());
    EXPECT_TRUE(ui().txt_Password->text().isEmpty());
}

TEST_F(ConfigTest, ClearingThePasswordBoxStartsNoCountThatIsNotUnderWay)
{
    for (const bool ended : {false, true}) {
        SCOPED_TRACE(ended ? "ended" : "never started");
        if (ended) {
            scrollTo(0, 0, 1);
            config().Start_Timer();
            // Fires the tick until TestProgram::fire returns false, running the one-second count
            // down to its end.
            while (TestProgram::fire(count().tick())) { }
        }
        ui().chk_Password->setChecked(true);
        ui().chk_Password->setChecked(false);
        // The password box may resume only a count that is under way, never one that ended or
        // never started.
        EXPECT_FALSE(count().tick().isEnabled());
    }
}

TEST_F(ConfigTest, ApplyIsOffWhileTheClockReadsZero)
{
    // Apply stays disabled while the main clock shows zero; a reload after the clock shows
    // 00:01:00 enables it.
    EXPECT_FALSE(ui().Command5->isEnabled());
    main().controls().lbl_Time->setText(u"00:01:00"_s);
    reload();
    EXPECT_TRUE(ui().Command5->isEnabled());
}

TEST_F(ConfigTest, ApplyWithThePasswordOptionAndNoPasswordIsRefused)
{
    config().show();
    ui().chk_Password->setChecked(true);
    config().Command5_Click();
    ASSERT_EQ(test.fakes.dialogs->messages.size(), 1u);
    EXPECT_EQ(test.fakes.dialogs->messages[0].text, language(58));
    EXPECT_TRUE(config().isVisible());
}

TEST_F(ConfigTest, ApplyWithAPasswordKeepsTheCountRunningBehindTheLock)
{
    scrollTo(0, 2, 0);
    config().Start_Timer();
    config().show();
    ui().chk_Password->setChecked(true);
    ui().txt_Password->setText(u"secret"_s);
    // With a password set, Apply keeps the count running, hides the main window and the dialog,
    // and the program then holds its lock window.
    config().Command5_Click();
    EXPECT_TRUE(count().tick().isEnabled());
    EXPECT_FALSE(main().isVisible());
    EXPECT_TRUE(test.program().hasMyLock());
    EXPECT_FALSE(config().isVisible());
}

TEST_F(ConfigTest, ApplyTakesTheClockFont)
{
    config().show();
    ui().Combo2->setEditText(u"DejaVu Sans"_s);
    // Apply gives the chosen clock font to the main time label and returns to the main window.
    config().Command5_Click();
    EXPECT_EQ(main().controls().lbl_Time->font().family(), u"DejaVu Sans"_s);
    EXPECT_FALSE(config().isVisible());
    EXPECT_TRUE(main().isVisible());
}

TEST_F(ConfigTest, TheCloseBoxUnloadsTheDialog)
{
    config().show();
    ui().HScroll2->setValue(9);
    // The close box unloads the dialog, so ui() then reaches a newly loaded one that shows the
    // design value 0 rather than the 9 set before.
    config().close();
    TestProgram::settle();
    EXPECT_FALSE(test.program().hasConfig());
    EXPECT_TRUE(main().isVisible());
    EXPECT_EQ(ui().txt_Minuti->text(), u"0"_s);
}

TEST_F(ConfigTest, TheFontChooserShowsItsFontInThePreview)
{
    ui().Combo2->setCurrentIndex(ui().Combo2->findText(u"DejaVu Sans"_s));
    // Selecting a font by index does not by itself update the preview here; the explicit
    // Combo2_Click does.
    config().Combo2_Click();
    EXPECT_EQ(ui().lbl_Font_Preview->font().family(), u"DejaVu Sans"_s);
}
