/*
 * Tests named presets. A preset can start by name, by digit key, from the Start menu or from a
 * command-line command. The tests also cover refusals with a reason, the lock, the snooze length,
 * saving the options dialog as a preset, the presets editor and the snooze-and-sound dialog.
 * PresetsTest writes a settings file first, and many tests end by comparing it byte for byte,
 * because presets and extra options keep their own files and must leave it as it was.
 */
#include "countdownfixture.h"

#include "app/countcommands.h"
#include "countdown/countmenu.h"
#include "countdown/countnotices.h"
#include "settings/configextras.h"
#include "settings/endeffect.h"
#include "settings/presets.h"
#include "settings/presetseditor.h"
#include "settings/settings.h"
#include "settings/snoozeandsound.h"

#include <QCheckBox>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QSpinBox>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;
using State = CountCommands::State;

namespace {

/// The shipped presets (Tea 4 min, Focus 25 min, Break 5 min, each with the sound) on a program whose settings file
/// holds a count of its own.
class PresetsTest : public CountdownTest
{
protected:
    // Written before the program reads its settings; tests compare the file with these bytes to
    // show that nothing rewrote it.
    static inline const QByteArray SavedSettings = "10\r0\r0\rDigital Readout\r2\r \r \r0\r0\r0\r0\r1\r\r\r\r\r\r\n";

    PresetsTest() { test.writeFile(u"CORVALA.INI"_s, SavedSettings); }

    CountCommands& commands() { return test.program().countCommands(); }
    Presets& presets() { return test.program().presets(); }
    FakeDialogs& dialogs() { return *test.fakes.dialogs; }
    QByteArray fileBytes(const QString& name)
    {
        QFile file(test.file(name));
        // A missing or unreadable file reads as empty bytes, which never equals SavedSettings.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QStringList presetNames() { return commands().presetNames(); }
    /// The entries of the windows' Start menu.
    QList<QAction*> startEntries()
    {
        // The menu is kept in the fixture so that the actions returned from it outlive this call.
        menu = CountMenu::build(test.program());
        QAction* start = menu->actions().value(0);
        // The first entry's submenu holds the presets; with no first entry, or a first entry
        // without a submenu, the list is empty.
        return start && start->menu() ? start->menu()->actions() : QList<QAction*>();
    }

    std::unique_ptr<QMenu> menu;
};

TEST_F(PresetsTest, APresetStartsFromItsNameItsKeyItsMenuEntryOrTheCommandLineAndTheSettingsFileStaysAsItWas)
{
    struct Way
    {
        const char* what;
        std::function<void()> start;
        long long seconds;
        QString name;
    };
    const Way ways[] = {
        {"by name", [this] { EXPECT_TRUE(commands().startPreset(u"Tea"_s).done()); }, 240, u"Tea"_s},
        {"by name in another case", [this] { EXPECT_TRUE(commands().startPreset(u"focus"_s).done()); }, 1500,
            u"Focus"_s},
        {"key 3", [this] { QTest::keyClick(&main(), Qt::Key_3); }, 300, u"Break"_s},
        {"key 1 on the keypad", [this] { QTest::keyClick(&main(), Qt::Key_1, Qt::KeypadModifier); }, 240, u"Tea"_s},
        {"the menu", [this] { startEntries().at(1)->trigger(); }, 1500, u"Focus"_s},
        {"the command line",
            [this] {
                CountCommand command;
                command.kind = CountCommand::Kind::StartPreset;
                command.preset = u"Break"_s;
                EXPECT_TRUE(commands().carryOut(command).done());
            },
            300, u"Break"_s},
    };
    // The settings are copied before any start, so the end can show that no preset changed them.
    const SettingsRecord settings = test.program().settings().values();
    main().show();
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        way.start();
        EXPECT_EQ(commands().state(), State::Counting);
        EXPECT_EQ(commands().remaining(), way.seconds);
        // Each shipped preset ends with the sound effect, playing Bell.wav beside the program
        // file.
        EXPECT_EQ(commands().effect(), positionOf(EndEffect::Sound));
        EXPECT_EQ(count().startedWith().soundPath, test.program().programFile(u"Bell.wav"_s));
        ASSERT_TRUE(tick());
        // After one tick, the title must name the running preset.
        EXPECT_TRUE(main().windowTitle().contains(way.name)) << main().windowTitle().toStdString();
        // Each way is cancelled before the next, so every start begins from Idle.
        commands().cancel().done();
    }
    // With three presets loaded, key 9 has no preset.
    QTest::keyClick(&main(), Qt::Key_9);
    EXPECT_EQ(commands().state(), State::Idle) << "a key without a preset does nothing";
    EXPECT_EQ(fileBytes(u"CORVALA.INI"_s), SavedSettings);
    EXPECT_EQ(test.program().settings().values(), settings);
}

TEST_F(PresetsTest, TheMenuListsThePresetsWithTheirKeysAndTimes)
{
    const QList<QAction*> entries = startEntries();
    ASSERT_EQ(entries.size(), 3);
    // An & before the position makes the digit the entry's accelerator; then come the name, an em
    // dash and the minutes.
    EXPECT_EQ(entries[0]->text(), u"&1 Tea \u2014 4 min"_s);
    EXPECT_EQ(entries[1]->text(), u"&2 Focus \u2014 25 min"_s);
    EXPECT_EQ(presetNames(), (QStringList {u"Tea"_s, u"Focus"_s, u"Break"_s}));
}

TEST_F(PresetsTest, APresetThatCannotStartIsRefusedWithTheReasonAndNothingChanges)
{
    test.writeFile(u"PRESETS.INI"_s,
        "[Preset]\r\nName=Gong\r\nDuration=10m\r\nEffect=sound\r\nSound=/nowhere/gong.wav\r\n"
        "[Preset]\r\nName=Evening\r\nAt=21:00\r\nEffect=blink\r\n");
    // The loaded presets are dropped so that the file just written is used.
    presets().forget();
    const CountCommands::Answer unknown = commands().startPreset(u"Coffee"_s);
    EXPECT_EQ(unknown.outcome, CountCommands::Answer::Outcome::Refused);
    EXPECT_EQ(unknown.reason, u"There is no preset called \"Coffee\"."_s);
    const CountCommands::Answer gone = commands().startPreset(u"Gong"_s);
    // A preset whose sound file is gone is refused, and the reason names the missing path.
    EXPECT_EQ(gone.reason, u"The file /nowhere/gong.wav is missing."_s);
    EXPECT_EQ(commands().state(), State::Idle);

    const QList<QAction*> entries = startEntries();
    ASSERT_EQ(entries.size(), 2);
    // The menu keeps a preset that cannot start, but disables it and ends its text with the
    // reason.
    EXPECT_FALSE(entries[0]->isEnabled());
    EXPECT_TRUE(entries[0]->text().endsWith(u"The file /nowhere/gong.wav is missing."_s));
    // A preset with At= shows its clock time instead of minutes.
    EXPECT_EQ(entries[1]->text(), u"&2 Evening \u2014 at 21:00"_s);
    ASSERT_TRUE(commands().startPreset(u"Evening"_s).done());
    // A start at 21:00 leaves between one second and a day, whatever the time is now.
    EXPECT_GE(commands().remaining(), 1);
    EXPECT_LE(commands().remaining(), 24 * 3600);
}

TEST_F(PresetsTest, WhileTheLockHoldsNoPresetStarts)
{
    config().controls().chk_Password->setChecked(true);
    config().controls().txt_Password->setText(u"secret"_s);
    config().cmd_SaveOptions_Click();
    ASSERT_TRUE(commands().start(60, positionOf(EndEffect::Blink)).done());
    // Saving the options with a password locks the count that starts afterwards.
    ASSERT_TRUE(commands().locked());
    EXPECT_EQ(commands().startPreset(u"Tea"_s).outcome, CountCommands::Answer::Outcome::Denied);
    // The denied preset must not replace the running Blink effect, and the Start entry is
    // disabled.
    EXPECT_EQ(commands().effect(), positionOf(EndEffect::Blink));
    menu = CountMenu::build(test.program());
    EXPECT_FALSE(menu->actions().at(0)->isEnabled());
}

TEST_F(PresetsTest, TheSnoozeLengthComesFromTheExtraOptionsAndASnoozedPresetKeepsItsName)
{
    test.writeFile(u"CORVALA-EXTRA.INI"_s, "[Corvala]\r\nSnoozeMinutes=7\r\n");
    ASSERT_TRUE(commands().startPreset(u"Tea"_s).done());
    // Ticks until the count ends.
    while (tick()) { }
    ASSERT_TRUE(count().hasEnded());
    menu = CountMenu::build(test.program());
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << action->text();
    EXPECT_TRUE(texts.contains(u"+7 min"_s)) << texts.join(u", "_s).toStdString();
    ASSERT_TRUE(commands().snooze().done());
    // SnoozeMinutes=7 from the extra file gives a "+7 min" entry and a 420-second snooze.
    EXPECT_EQ(commands().remaining(), 420);
    ASSERT_TRUE(tick());
    EXPECT_TRUE(main().windowTitle().contains(u"Tea"_s));
    EXPECT_EQ(fileBytes(u"CORVALA.INI"_s), SavedSettings);
}

TEST_F(PresetsTest, TheOptionsDialogSavesWhatItHoldsAsAPreset)
{
    configure(0, 12, 30);
    config().controls().Combo_Effect->setCurrentIndex(positionOf(EndEffect::Blink));
    ConfigExtras& extras = *config().findChild<ConfigExtras*>();
    EXPECT_EQ(extras.menu().actions().size(), 3);

    // The first name is trimmed to Stretch. The second, 41 x characters, is one over the
    // 40-character limit and is refused with a message.
    dialogs().inputs = {u"  Stretch  "_s, std::optional<QString>(QString(41, u'x'))};
    extras.SaveAsPreset_Click();
    EXPECT_EQ(presetNames().last(), u"Stretch"_s);
    extras.SaveAsPreset_Click();
    EXPECT_EQ(dialogs().messages.back().text, u"A preset's name has 1 to 40 characters on one line."_s);

    // The same name again asks first; No keeps the preset as it was.
    configure(0, 1, 0);
    // The same name in another case counts as a duplicate. Answering No keeps the 12 m 30 s Blink
    // version (750 seconds) and the count at four presets.
    dialogs().inputs = {u"stretch"_s};
    dialogs().answers = {MessageAnswer::No};
    extras.SaveAsPreset_Click();
    EXPECT_EQ(presetNames().size(), 4);
    ASSERT_TRUE(commands().startPreset(u"Stretch"_s).done());
    EXPECT_EQ(commands().remaining(), 750);
    EXPECT_EQ(commands().effect(), positionOf(EndEffect::Blink));

    // Reading the presets file back shows that four presets were written.
    PresetsFile::Loaded reread = *PresetsFile::load(presets().filePath());
    EXPECT_EQ(reread.presets.size(), 4);
    EXPECT_EQ(fileBytes(u"CORVALA.INI"_s), SavedSettings);
}

TEST_F(PresetsTest, TheEditorRenamesMovesAndDeletesAndWritesEachChange)
{
    PresetsEditor editor(test.program(), nullptr);
    ASSERT_EQ(editor.list().count(), 3);

    dialogs().inputs = {u"Green tea"_s};
    // Starting from Tea, Focus, Break: rename row 0 to Green tea, move it to row 1, and then
    // delete row 2, which is Break, after a Yes.
    editor.Rename_Click();
    editor.MoveDown_Click();
    EXPECT_EQ(editor.list().currentRow(), 1);
    editor.list().setCurrentRow(2);
    dialogs().answers = {MessageAnswer::Yes};
    editor.Delete_Click();

    // The loaded presets are dropped, so the names below come from what the editor wrote.
    presets().forget();
    EXPECT_EQ(presetNames(), (QStringList {u"Focus"_s, u"Green tea"_s}));
    EXPECT_EQ(presets().all()[1].nameLine, 0) << "a renamed preset keeps its own name";
    EXPECT_EQ(presets().all()[0].nameLine, 331) << "the others still follow the language";

    // Renaming to a name another preset has replaces that one only when the user says so.
    editor.list().setCurrentRow(1);
    // FOCUS matches Focus regardless of case; answering No leaves both presets as they were.
    dialogs().inputs = {u"FOCUS"_s};
    dialogs().answers = {MessageAnswer::No};
    editor.Rename_Click();
    EXPECT_EQ(presetNames(), (QStringList {u"Focus"_s, u"Green tea"_s}));
}

TEST_F(PresetsTest, SnoozeAndSoundKeepsItsChoicesInTheirOwnFile)
{
    SnoozeAndSound dialog(test.program(), nullptr);
    // The defaults are 5 minutes and no repeat.
    EXPECT_EQ(dialog.snoozeMinutes().value(), 5);
    EXPECT_FALSE(dialog.repeatSound().isChecked());
    dialog.snoozeMinutes().setValue(9);
    dialog.repeatSound().setChecked(true);
    dialog.OK_Click();
    // OK writes the extra file with both choices and the volume, and leaves the main settings file
    // as it was.
    EXPECT_EQ(fileBytes(u"CORVALA-EXTRA.INI"_s), "[Corvala]\r\nSnoozeMinutes=9\r\nRepeatSound=1\r\nVolume=100\r\n");
    EXPECT_EQ(fileBytes(u"CORVALA.INI"_s), SavedSettings);
}

} // namespace
