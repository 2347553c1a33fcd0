/*
 * Tests the 17-line settings file format. SettingsFile::bytes turns a SettingsRecord into stored
 * bytes. SettingsFile::read turns split text lines back into a LoadedSettings, leaving a field
 * empty where its line was missing or refused. save and load do the same against a file on disk
 * and report each failure as its own result. Line n holds field n in LoadedSettings's order, from
 * seconds at 0 to messageColour at 16, and effect is stored one higher. Most read tests start from
 * the stored lines of everythingSet(9) with one line replaced, so every other field is known to be
 * valid.
 */
#include "settings/settingsfile.h"

#include "core/printers.h"
#include "core/textlines.h"
#include "settings/endeffect.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Only minutes, hours, effect and sound are set; the first test's expected bytes show how each
// unset field is written.
SettingsRecord hourAndHalfWithSound()
{
    SettingsRecord record;
    record.minutes = u"30"_s;
    record.hours = u"1"_s;
    record.effect = 0;
    record.soundPath = u"/opt/corvala/Bell.wav"_s;
    return record;
}

SettingsRecord everythingSet(int effect)
{
    SettingsRecord record;
    record.seconds = u"5"_s;
    record.minutes = u"59"_s;
    record.hours = u"99"_s;
    record.clockFont = u"DejaVu Sans"_s;
    record.effect = effect;
    record.soundPath = u"/sounds/gong.wav"_s;
    record.imagePath = u"/pictures/sea.jpg"_s;
    record.horizontal = 2;
    record.vertical = 3;
    record.imageBackground = 0x00123456;
    record.snapshot = 1;
    record.noUpdateCheck = 2;
    record.message = u"Time is up"_s;
    record.messageFont = u"DejaVu Serif"_s;
    record.messageSize = u"48"_s;
    record.messageBackground = 0x000000FF;
    record.messageColour = 0x00FFFF00;
    return record;
}

// Splits the stored bytes the way read receives them; a record that bytes refuses is split as
// empty bytes.
QStringList linesOf(const SettingsRecord& record)
{
    return splitTextLines(SettingsFile::bytes(record).value_or(QByteArray()));
}

/// Seventeen valid lines, with one replaced.
QStringList validLinesWith(int line, const QString& text)
{
    // Effect 9 keeps the message lines, so all 17 lines hold real values before one is replaced.
    QStringList lines = linesOf(everythingSet(9));
    lines[line] = text;
    return lines;
}

} // namespace

TEST(SettingsFileBytes, HourAndHalfWithTheSoundEffect)
{
    // Lines end in CR and only the last ends in CR LF. The unset seconds is written "0", the unset
    // clock font as "Digital Readout", effect 0 as "1", the empty picture path as a space, and the
    // five message lines as empty.
    EXPECT_EQ(SettingsFile::bytes(hourAndHalfWithSound()),
        QByteArray("0\r30\r1\rDigital Readout\r1\r/opt/corvala/Bell.wav\r \r0\r0\r0\r0\r0\r\r\r\r\r\r\n"));
}

TEST(SettingsFileBytes, PathsAndMessageLinesAreKeptOnlyForTheirEffect)
{
    struct Case
    {
        int effect;
        QString sound;
        QString picture;
        bool messageKept;
    };
    // Effect -1 is stored as "0" and keeps neither path. Only effect 0 keeps the sound, only 5 the
    // picture and only 9 the message lines; every other path becomes a space and the message lines
    // become empty.
    const Case cases[] = {
        {-1, u" "_s, u" "_s, false},
        {0, u"/sounds/gong.wav"_s, u" "_s, false},
        {1, u" "_s, u" "_s, false},
        {5, u" "_s, u"/pictures/sea.jpg"_s, false},
        {9, u" "_s, u" "_s, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.effect);
        const QStringList lines = linesOf(everythingSet(c.effect));
        ASSERT_EQ(lines.size(), 17);
        EXPECT_EQ(lines[4], QString::number(c.effect + 1));
        EXPECT_EQ(lines[5], c.sound);
        EXPECT_EQ(lines[6], c.picture);
        const QStringList message = lines.mid(12);
        EXPECT_EQ(message,
            c.messageKept ? QStringList({u"Time is up"_s, u"DejaVu Serif"_s, u"48"_s, u"255"_s, u"16776960"_s})
                          : QStringList(5, QString()));
    }
}

TEST(SettingsFileBytes, AnEmptyPathIsStoredAsASpace)
{
    SettingsRecord record = hourAndHalfWithSound();
    record.soundPath.clear();
    EXPECT_EQ(linesOf(record)[5], u" "_s);
}

TEST(SettingsFileBytes, AValueWithALineBreakIsNotStored)
{
    // Both CR and LF are refused, because either would split the value into two lines when it is
    // read back.
    for (const QString& message : {u"two\rlines"_s, u"two\nlines"_s}) {
        SettingsRecord record = everythingSet(9);
        record.message = message;
        EXPECT_FALSE(SettingsFile::bytes(record).has_value());
    }
}

TEST(SettingsFileRead, GivesBackEverySavedValue)
{
    for (const int effect : {0, 5, 9}) {
        SCOPED_TRACE(effect);
        const SettingsRecord saved = everythingSet(effect);
        const LoadedSettings loaded = SettingsFile::read(linesOf(saved));
        EXPECT_EQ(loaded.seconds, 5);
        EXPECT_EQ(loaded.minutes, 59);
        EXPECT_EQ(loaded.hours, 99);
        EXPECT_EQ(loaded.clockFont, saved.clockFont);
        EXPECT_EQ(loaded.effect, effect);
        // A path dropped on saving comes back as the space it was stored as, not as an empty
        // string.
        EXPECT_EQ(loaded.soundPath, effect == 0 ? saved.soundPath : u" "_s);
        EXPECT_EQ(loaded.imagePath, effect == 5 ? saved.imagePath : u" "_s);
        EXPECT_EQ(loaded.horizontal, 2);
        EXPECT_EQ(loaded.vertical, 3);
        EXPECT_EQ(loaded.imageBackground, 0x00123456u);
        EXPECT_EQ(loaded.snapshot, 1);
        EXPECT_EQ(loaded.noUpdateCheck, 2);
        if (effect == 9) {
            EXPECT_EQ(loaded.message, saved.message);
            EXPECT_EQ(loaded.messageFont, saved.messageFont);
            EXPECT_EQ(loaded.messageSize, saved.messageSize);
            EXPECT_EQ(loaded.messageBackground, saved.messageBackground);
            EXPECT_EQ(loaded.messageColour, saved.messageColour);
        } else {
            // Empty message lines empty the texts and leave the font and colours as they are.
            EXPECT_EQ(loaded.message, QString());
            EXPECT_EQ(loaded.messageSize, QString());
            EXPECT_FALSE(loaded.messageFont);
            EXPECT_FALSE(loaded.messageBackground);
            EXPECT_FALSE(loaded.messageColour);
        }
    }
}

TEST(SettingsFileRead, ALineFeedInsideATextValueComesBackAsABlank)
{
    // Every line starts as "0", which each numeric field accepts. The texts with LF then check
    // that each LF becomes one space, so two in a row become two spaces.
    QStringList lines(17, u"0"_s);
    lines[3] = u"Digital\nReadout"_s;
    lines[5] = u"/sounds/\ngong.wav"_s;
    lines[6] = u"/pictures/\n\nsky.png"_s;
    lines[12] = u"Time\nis up\n"_s;
    lines[13] = u"DejaVu\nSans"_s;
    lines[14] = u"4\n8"_s;
    const LoadedSettings loaded = SettingsFile::read(lines);
    EXPECT_EQ(loaded.clockFont, u"Digital Readout"_s);
    EXPECT_EQ(loaded.soundPath, u"/sounds/ gong.wav"_s);
    EXPECT_EQ(loaded.imagePath, u"/pictures/  sky.png"_s);
    EXPECT_EQ(loaded.message, u"Time is up "_s);
    EXPECT_EQ(loaded.messageFont, u"DejaVu Sans"_s);
    EXPECT_EQ(loaded.messageSize, u"4 8"_s);
}

TEST(SettingsFileRead, CrLfLinesWrittenByHandReadTheSame)
{
    const QByteArray saved = SettingsFile::bytes(everythingSet(9)).value();
    QByteArray byHand = saved;
    // Rewrites every line end as CR LF. The first replace stops the final CR LF from turning into
    // CR LF LF.
    byHand.replace("\r\n", "\r").replace("\r", "\r\n");
    const LoadedSettings fromSaved = SettingsFile::read(splitTextLines(saved));
    const LoadedSettings fromHand = SettingsFile::read(splitTextLines(byHand));
    // splitTextLines must give the same lines for both forms, so read sees no difference between
    // them.
    EXPECT_EQ(splitTextLines(byHand), splitTextLines(saved));
    EXPECT_EQ(fromHand.message, fromSaved.message);
    EXPECT_EQ(fromHand.messageColour, fromSaved.messageColour);
}

TEST(SettingsFileRead, ValuesThatDoNotConvertOrAreRefusedKeepTheirSetting)
{
    struct Case
    {
        int line;
        QString text;
    };
    // Each text is outside its field's range, not a whole number in the accepted form, or empty on
    // a line that needs a value. read must leave exactly that field empty and fill all the others.
    const Case cases[] = {
        {0, u"ten"_s},
        {0, u"60"_s},
        {0, u"-1"_s},
        {1, u""_s},
        {2, u"100"_s},
        {2, u"1.5"_s},
        {4, u"11"_s},
        {4, u"-1"_s},
        {4, u"sound"_s},
        {7, u"4"_s},
        {8, u"-1"_s},
        {9, u"16777216"_s},
        {9, u"-5"_s},
        {10, u"3"_s},
        {11, u"yes"_s},
        {13, u""_s},
        {15, u""_s},
        {16, u"white"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.line << " \"" << c.text.toStdString() << '"');
        const LoadedSettings loaded = SettingsFile::read(validLinesWith(c.line, c.text));
        // kept[n] is true when field n came back empty, so only the replaced line should be true.
        const bool kept[] = {!loaded.seconds, !loaded.minutes, !loaded.hours, !loaded.clockFont, !loaded.effect,
            !loaded.soundPath, !loaded.imagePath, !loaded.horizontal, !loaded.vertical, !loaded.imageBackground,
            !loaded.snapshot, !loaded.noUpdateCheck, !loaded.message, !loaded.messageFont, !loaded.messageSize,
            !loaded.messageBackground, !loaded.messageColour};
        for (int line = 0; line < 17; ++line)
            EXPECT_EQ(kept[line], line == c.line) << "line " << line;
    }
}

TEST(SettingsFileRead, EffectZeroIsNoEffectAndBoundsAreTaken)
{
    // A stored "0" reads as effect -1 and "10" as 9. Hours 99, seconds 59 and colour 16777215
    // (0x00FFFFFF) are the highest values accepted.
    EXPECT_EQ(SettingsFile::read(validLinesWith(4, u"0"_s)).effect, -1);
    EXPECT_EQ(SettingsFile::read(validLinesWith(4, u"10"_s)).effect, 9);
    EXPECT_EQ(SettingsFile::read(validLinesWith(2, u"99"_s)).hours, 99);
    EXPECT_EQ(SettingsFile::read(validLinesWith(0, u"59"_s)).seconds, 59);
    EXPECT_EQ(SettingsFile::read(validLinesWith(16, u"16777215"_s)).messageColour, 0x00FFFFFFu);
}

TEST(SettingsFileRead, AShortFileGivesNothingForItsMissingLines)
{
    const LoadedSettings loaded = SettingsFile::read({u"7"_s, u"8"_s, u"2"_s, u"DejaVu Sans"_s, u"2"_s});
    EXPECT_EQ(loaded.seconds, 7);
    EXPECT_EQ(loaded.effect, 1);
    EXPECT_FALSE(loaded.soundPath);
    EXPECT_FALSE(loaded.imagePath);
    EXPECT_FALSE(loaded.horizontal);
    EXPECT_FALSE(loaded.message);
    EXPECT_FALSE(loaded.messageColour);
}

TEST(SettingsFileOnDisk, SaveThenLoadAndNoFile)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"CORVALA.INI"_s);
    // With no file yet, load gives nothing rather than defaults.
    EXPECT_FALSE(SettingsFile::load(path).has_value());

    ASSERT_EQ(SettingsFile::save(path, hourAndHalfWithSound()), SettingsFile::SaveResult::Saved);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file holds exactly the bytes that bytes() produced, with no extra header or line end.
    EXPECT_EQ(file.readAll(), SettingsFile::bytes(hourAndHalfWithSound()));
    EXPECT_EQ(SettingsFile::load(path)->minutes, 30);
}

TEST(SettingsFileOnDisk, LinesEndedByAnEditorReadTheSame)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"CORVALA.INI"_s);
    const QByteArray saved = SettingsFile::bytes(everythingSet(9)).value();
    for (const char* lineEnd : {"\r\n", "\n"}) {
        QByteArray byHand = saved;
        // CR LF and bare LF line ends must load the same values as the CR ends that save writes.
        byHand.replace("\r\n", "\r").replace("\r", lineEnd);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(byHand);
        file.close();
        const std::optional<LoadedSettings> loaded = SettingsFile::load(path);
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->seconds, everythingSet(9).seconds.toInt()) << lineEnd;
        EXPECT_EQ(loaded->message, everythingSet(9).message) << lineEnd;
        EXPECT_EQ(loaded->messageColour, everythingSet(9).messageColour) << lineEnd;
    }
}

TEST(SettingsFileOnDisk, ASaveThatCannotBeWrittenLeavesTheFileAsItWas)
{
    QTemporaryDir folder;
    // The folder "missing" does not exist, so the write fails and save reports NotWritten.
    EXPECT_EQ(SettingsFile::save(folder.filePath(u"missing/CORVALA.INI"_s), hourAndHalfWithSound()),
        SettingsFile::SaveResult::NotWritten);

    const QString path = folder.filePath(u"CORVALA.INI"_s);
    ASSERT_EQ(SettingsFile::save(path, hourAndHalfWithSound()), SettingsFile::SaveResult::Saved);
    SettingsRecord broken = everythingSet(9);
    broken.message = u"a\rb"_s;
    // A message with a CR is refused before anything is written, so the earlier save with minutes
    // 30 still loads.
    EXPECT_EQ(SettingsFile::save(path, broken), SettingsFile::SaveResult::ValueNotStorable);
    EXPECT_EQ(SettingsFile::load(path)->minutes, 30);
}

TEST(SettingsFileOnDisk, OnlyARecordThatFitsTheReadersCapIsSaved)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"CORVALA.INI"_s);
    SettingsRecord record = everythingSet(positionOf(EndEffect::Message));
    record.message.clear();
    // room is the number of one-byte characters the message can take before the stored bytes reach
    // MaxFewLinesBytes. A message of exactly room characters is saved and read back whole.
    const qsizetype room = MaxFewLinesBytes - SettingsFile::bytes(record).value().size();

    record.message = QString(room, u'x');
    ASSERT_EQ(SettingsFile::save(path, record), SettingsFile::SaveResult::Saved);
    ASSERT_TRUE(SettingsFile::load(path));
    EXPECT_EQ(SettingsFile::load(path)->message, record.message);

    const QByteArray kept = SettingsFile::bytes(record).value();
    // One character over the room, or a long message of non-ASCII characters, gives TooLarge and
    // leaves the file as it was last saved.
    for (const QString& message : {QString(room + 1, u'x'), QString(25'000, u'\u20AC')}) {
        record.message = message;
        EXPECT_EQ(SettingsFile::save(path, record), SettingsFile::SaveResult::TooLarge);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), kept);
    }
}

TEST(SettingsFileOnDisk, AFileOverItsCapIsUnreadable)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"CORVALA.INI"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 64 KiB plus one byte makes the file larger than load accepts, so it gives nothing.
    file.write(QByteArray(64 * 1024 + 1, '1'));
    file.close();
    EXPECT_FALSE(SettingsFile::load(path).has_value());
}

TEST(SettingsFileOnDisk, ASaveRemovesTheTemporariesOfAnInterruptedOne)
{
    QTemporaryDir folder;
    // Only the same base name in the same case, then a dot and exactly six letters or digits,
    // counts as a leftover. A three-letter suffix, seven digits, another case or base name, or a
    // hyphen all keep the file.
    const QStringList stale = {u"CORVALA.INI.a1B2c3"_s, u"CORVALA.INI.XXXXXX"_s};
    const QStringList kept = {u"CORVALA.INI.bak"_s, u"CORVALA.INI.1234567"_s, u"corvala.ini.abcdef"_s,
        u"SKIN.INI.abcdef"_s, u"CORVALA.INI.ab-def"_s};
    for (const QString& name : stale + kept) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    ASSERT_EQ(
        SettingsFile::save(folder.filePath(u"CORVALA.INI"_s), hourAndHalfWithSound()), SettingsFile::SaveResult::Saved);
    QStringList expected = kept + QStringList {u"CORVALA.INI"_s};
    expected.sort();
    // After saving, the folder holds the kept files and the settings file, with no leftover and no
    // temporary from this save.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files, QDir::Name), expected);
}
