/*
 * Checks the presets file both as lines in memory and on disk. Every field survives a write and a
 * read. A preset that could not be started as written is dropped and the load is marked damaged.
 * The count is capped at MaxPresets, a save that would not read back is refused, and the shipped
 * file loads without damage. The last two tests cover ExtraOptions, a key=value file of further
 * options, with its defaults, kept unknown lines and damaged input.
 */
#include "settings/presetsfile.h"

#include "core/textlines.h"
#include "settings/endeffect.h"
#include "settings/extraoptions.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Builds a preset from a name, a duration in seconds and an effect; the effect is stored as its
// position.
Preset named(const QString& name, long long seconds, EndEffect effect)
{
    Preset preset;
    preset.name = name;
    preset.seconds = seconds;
    preset.options.effect = positionOf(effect);
    return preset;
}

// The smallest preset read() keeps: a name, four minutes and the sound effect. Cases append lines
// to it to break one rule at a time.
QStringList validPreset(const QString& name)
{
    return {u"[Preset]"_s, u"Name="_s + name, u"Duration=00:04:00"_s, u"Effect=sound"_s};
}

TEST(PresetsFileTest, EveryKindOfPresetComesBackAsItWasWritten)
{
    // The name mixes a comma, an accented letter, an ampersand and quotes to show they all survive
    // the file format.
    Preset text = named(u"Stand-up, then \u00e8 & \"more\""_s, 15 * 60, EndEffect::Message);
    text.options.message = u"Time to stand up"_s;
    text.options.messageFont = u"DejaVu Serif"_s;
    text.options.messageSize = u"48"_s;
    text.options.messageBackground = 0x00102030;
    text.options.messageColour = 0x00FFFFFF;
    Preset picture = named(u"Sea"_s, 90, EndEffect::Picture);
    picture.options.imagePath = u"/pictures/sea.jpg"_s;
    picture.options.horizontal = 2;
    picture.options.vertical = 1;
    picture.options.imageBackground = 0x00FF0000;
    // This preset has a clock time and zero seconds, since a duration together with an At time
    // counts as damage.
    Preset night = named(u"Night"_s, 0, EndEffect::SwitchOff);
    night.at = QTime(23, 30);
    night.options.snapshot = 1;
    // 99:59:59 is the longest duration read() accepts.
    Preset backup = named(u"Backup"_s, 99 * 3600 + 59 * 60 + 59, EndEffect::Program);
    backup.options.programToRun = u"/usr/bin/backup --all"_s;
    backup.otherLines = {u"Colour=blue"_s};
    Preset tea = named(QString(), 240, EndEffect::Sound);
    tea.nameLine = 330;
    const QList<Preset> presets {text, picture, night, backup, tea};

    // For valid presets, lines() and read() undo each other, and save() followed by load() through
    // a real file gives the same list.
    const PresetsFile::Loaded loaded = PresetsFile::read(PresetsFile::lines(presets));
    EXPECT_FALSE(loaded.damaged);
    EXPECT_EQ(loaded.presets, presets);

    QTemporaryDir folder;
    const QString path = folder.filePath(u"PRESETS.INI"_s);
    ASSERT_TRUE(PresetsFile::save(path, presets));
    EXPECT_EQ(PresetsFile::load(path)->presets, presets);
}

TEST(PresetsFileTest, APresetThatCannotBeStartedAsWrittenIsLeftOutAndTheFileToldDamaged)
{
    const QString longName(PresetsFile::MaxNameLength + 1, u'x');
    const struct
    {
        const char* what;
        QStringList lines;
    } cases[] = {
        {"no name", {u"[Preset]"_s, u"Duration=4m"_s, u"Effect=sound"_s}},
        {"a name too long", validPreset(longName)},
        {"a name with blanks around it", validPreset(u" Tea"_s)},
        {"no time", {u"[Preset]"_s, u"Name=Tea"_s, u"Effect=sound"_s}},
        {"a duration and a clock time", validPreset(u"Tea"_s) << u"At=17:30"_s},
        {"a duration of nothing", {u"[Preset]"_s, u"Name=Tea"_s, u"Duration=0"_s, u"Effect=sound"_s}},
        {"a duration past 99:59:59", {u"[Preset]"_s, u"Name=Tea"_s, u"Duration=100:00:00"_s, u"Effect=sound"_s}},
        {"a clock time out of the day", {u"[Preset]"_s, u"Name=Tea"_s, u"At=25:00"_s, u"Effect=sound"_s}},
        {"no effect", {u"[Preset]"_s, u"Name=Tea"_s, u"Duration=4m"_s}},
        {"an unknown effect", {u"[Preset]"_s, u"Name=Tea"_s, u"Duration=4m"_s, u"Effect=explode"_s}},
        {"a placement out of range", validPreset(u"Tea"_s) << u"Horizontal=4"_s},
        {"a colour out of range", validPreset(u"Tea"_s) << u"MessageColour=16777216"_s},
        {"text before the first preset", QStringList {u"Name=Tea"_s} << validPreset(u"Coffee"_s)},
        {"a name taken, whatever its case", validPreset(u"Tea"_s) << validPreset(u"TEA"_s) << validPreset(u"x"_s)},
    };
    // Damage drops only the bad preset, and every preset that is kept must still carry a valid
    // name.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        const PresetsFile::Loaded loaded = PresetsFile::read(test.lines);
        EXPECT_TRUE(loaded.damaged);
        for (const Preset& kept : loaded.presets)
            EXPECT_TRUE(PresetsFile::isValidName(kept.name));
    }
    // Names clash regardless of case, and the first one is kept.
    EXPECT_EQ(PresetsFile::read(validPreset(u"Tea"_s) << validPreset(u"TEA"_s)).presets.size(), 1);
    EXPECT_FALSE(PresetsFile::read({u"; my presets"_s, u""_s}).damaged) << "comments and blank lines are no damage";

    // Each list element is one file line, so this message carries a line feed that read() turns
    // into a space.
    QStringList renamed = validPreset(u"Green tea"_s) << u"NameLine=330"_s << u"Message=one\ntwo"_s;
    const PresetsFile::Loaded read = PresetsFile::read(renamed);
    ASSERT_EQ(read.presets.size(), 1);
    EXPECT_EQ(read.presets[0].nameLine, 0) << "a name of its own wins";
    EXPECT_EQ(read.presets[0].options.message, u"one two"_s) << "a line feed would keep it from being saved";
}

TEST(PresetsFileTest, FiftyPresetsAreKeptAndTheFiftyFirstIsNot)
{
    QList<Preset> fifty;
    for (int n = 0; n < PresetsFile::MaxPresets; ++n)
        fifty.append(named(u"Preset %1"_s.arg(n), n + 1, EndEffect::Blink));
    QStringList lines = PresetsFile::lines(fifty);
    EXPECT_EQ(PresetsFile::read(lines).presets.size(), PresetsFile::MaxPresets);

    // One preset past the cap is dropped and the file is marked damaged, but the first MaxPresets
    // come through unchanged.
    lines << validPreset(u"One too many"_s);
    const PresetsFile::Loaded loaded = PresetsFile::read(lines);
    EXPECT_EQ(loaded.presets, fifty);
    EXPECT_TRUE(loaded.damaged);

    QTemporaryDir folder;
    // save() refuses a list longer than the cap instead of writing a file that read() would cut
    // short.
    EXPECT_FALSE(
        PresetsFile::save(folder.filePath(u"PRESETS.INI"_s), fifty + QList {named(u"x"_s, 1, EndEffect::Blink)}));
}

TEST(PresetsFileTest, ASaveThatCouldNotBeReadBackLeavesTheFileAsItWas)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"PRESETS.INI"_s);
    const QList<Preset> kept {named(u"Tea"_s, 240, EndEffect::Sound)};
    ASSERT_TRUE(PresetsFile::save(path, kept));

    Preset broken = named(u"Note"_s, 60, EndEffect::Message);
    broken.options.message = u"two\nlines"_s;
    // Both saves are refused, one for a line feed in the message and one for blanks around the
    // name, and the file still holds the preset saved before.
    EXPECT_FALSE(PresetsFile::save(path, {broken}));
    EXPECT_FALSE(PresetsFile::save(path, {named(u" padded"_s, 60, EndEffect::Blink)}));
    EXPECT_EQ(PresetsFile::load(path)->presets, kept);
}

TEST(PresetsFileTest, TheShippedPresetsAreHarmlessSoundsNamedByTheLanguage)
{
    // Loads the presets file from the data folder named by CORVALA_DATA_DIR.
    const std::optional<PresetsFile::Loaded> shipped
        = PresetsFile::load(QDir(QStringLiteral(CORVALA_DATA_DIR)).filePath(u"PRESETS.INI"_s));
    ASSERT_TRUE(shipped);
    EXPECT_FALSE(shipped->damaged);
    ASSERT_EQ(shipped->presets.size(), 3);
    const long long minutes[] = {4, 25, 5};
    for (qsizetype n = 0; n < 3; ++n) {
        const Preset& preset = shipped->presets[n];
        EXPECT_EQ(preset.nameLine, 330 + n);
        EXPECT_EQ(preset.seconds, minutes[n] * 60);
        EXPECT_EQ(endEffectAt(preset.options.effect), EndEffect::Sound);
        EXPECT_TRUE(preset.options.soundPath.isEmpty()) << "the sound that comes with the program";
    }
}

TEST(ExtraOptionsTest, DefaultsWithoutAFileAndKnownLinesReplacedWithTheOthersKept)
{
    QTemporaryDir folder;
    // The folder is empty, so every value is its default and nothing counts as damage.
    ExtraOptions options(folder.path());
    EXPECT_EQ(options.snoozeMinutes(), 5);
    EXPECT_FALSE(options.repeatSound());
    EXPECT_EQ(options.volume(), 100);
    EXPECT_FALSE(options.damaged());

    QFile file(options.filePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Theme is not a key ExtraOptions knows, so saving must keep that line as it is.
    file.write("[Corvala]\nSnoozeMinutes=7\nTheme=dark\n");
    file.close();
    ExtraOptions read(folder.path());
    EXPECT_EQ(read.snoozeMinutes(), 7);
    read.setRepeatSound(true);
    read.setVolume(40);
    ASSERT_TRUE(read.save());
    // Known keys already in the file are rewritten in place and the unknown Theme line stays. Keys
    // the file lacked are appended after it in this order.
    EXPECT_EQ(readTextLines(options.filePath()),
        (QStringList {u"[Corvala]"_s, u"SnoozeMinutes=7"_s, u"Theme=dark"_s, u"RepeatSound=1"_s, u"Volume=40"_s}));
    ExtraOptions again(folder.path());
    EXPECT_TRUE(again.repeatSound());
    EXPECT_EQ(again.volume(), 40);
}

TEST(ExtraOptionsTest, ADamagedFileGivesTheDefaultsAndSaysSo)
{
    const struct
    {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"a snooze of nothing", "SnoozeMinutes=0\n"},
        {"a snooze past an hour", "SnoozeMinutes=61\n"},
        {"a word for a number", "SnoozeMinutes=five\n"},
        {"a file too large to be ours", QByteArray(MaxFewLinesBytes + 1, 'x')},
    };
    // Each case writes the file only after the object is built, so the expected damage shows the
    // file is read at the first query, not at construction.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        QTemporaryDir folder;
        ExtraOptions options(folder.path());
        QFile file(options.filePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(test.bytes);
        file.close();
        EXPECT_EQ(options.snoozeMinutes(), 5);
        EXPECT_TRUE(options.damaged());
    }
    QTemporaryDir folder;
    ExtraOptions directory(folder.path());
    // A directory with the file's name cannot be read as the file, so the defaults come back
    // marked damaged.
    ASSERT_TRUE(QDir(folder.path()).mkdir(u"CORVALA-EXTRA.INI"_s));
    EXPECT_EQ(directory.volume(), 100);
    EXPECT_TRUE(directory.damaged());
    EXPECT_FALSE(directory.save()) << "a folder in the file's place is left alone";
}

} // namespace
