/*
 * Checks how Settings reads and writes CORVALA.INI, a run of fields separated by carriage returns.
 * The file is read once when Settings is built and is written only by save(). A missing or damaged
 * file gives the default values, and some fields never reach the file. The CountStart tests then
 * cover startRefusal, which names the language line of the warning that blocks a start, and how a
 * running Count takes options applied later.
 */
#include "settings/settings.h"

#include "core/printers.h"
#include "countdown/count.h"
#include "fakes/fakes.h"
#include "settings/endeffect.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// 10 s, the sound effect without a path, and the message lines a message effect would keep.
constexpr char TenSecondsOfSound[] = "10\r0\r0\rDigital Readout\r1\r \r \r0\r0\r0\r0\r1\r\r\r\r\r\r\n";

// Each test gets a new temporary folder. write() and bytes() go straight to its CORVALA.INI,
// bypassing Settings.
class SettingsTest : public ::testing::Test
{
protected:
    QString file() const { return QDir(folder.path()).filePath(u"CORVALA.INI"_s); }
    void write(const QByteArray& bytes) const
    {
        QFile out(file());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    QByteArray bytes() const
    {
        QFile in(file());
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    QTemporaryDir folder;
};

TEST_F(SettingsTest, AreReadOnceAndWrittenOnlyBySave)
{
    write(TenSecondsOfSound);
    Settings settings(folder.path());
    EXPECT_EQ(settings.values().seconds, u"10"_s);
    EXPECT_EQ(endEffectAt(settings.values().effect), EndEffect::Sound);

    write("20\r0\r0\rDigital Readout\r2\r \r \r0\r0\r0\r0\r1\r\r\r\r\r\r\n");
    EXPECT_EQ(settings.values().seconds, u"10"_s) << "a file changed behind the program is not read again";

    SettingsRecord changed = settings.values();
    changed.minutes = u"5"_s;
    changed.programToRun = u"/usr/bin/true"_s;
    changed.passwordOn = true;
    changed.password = u"secret"_s;
    settings.setValues(changed);
    EXPECT_TRUE(bytes().startsWith("20\r")) << "setting the values writes nothing";

    ASSERT_EQ(settings.save(), SettingsFile::SaveResult::Saved);
    // save() writes the values held in memory, so the file starts with the 10 seconds read at
    // first and the 5 minutes just set, not the 20 written behind it.
    EXPECT_TRUE(bytes().startsWith("10\r5\r0\r"));
    EXPECT_FALSE(bytes().contains("secret")) << "the password never reaches the file";
    EXPECT_FALSE(bytes().contains("/usr/bin/true"));
    EXPECT_EQ(settings.values().password, u"secret"_s) << "what only the options hold stays for this run";
    EXPECT_EQ(settings.values().programToRun, u"/usr/bin/true"_s);

    // reset() returns to Settings::defaults() and also clears the lock.
    settings.reset();
    EXPECT_EQ(settings.values().seconds, Settings::defaults().seconds);
    EXPECT_EQ(settings.values().effect, Settings::defaults().effect);
    EXPECT_FALSE(settings.values().passwordOn);
}

TEST_F(SettingsTest, AMissingOrDamagedFileGivesTheDesignValues)
{
    Settings missing(folder.path());
    EXPECT_EQ(missing.values().seconds, Settings::defaults().seconds);
    EXPECT_EQ(missing.values().messageFont, u"MS Sans Serif"_s);

    // A file that stops after the fifth field still loads, and the sound path it leaves unnamed is
    // filled in from the folder.
    write("10\r0\r0\rDigital Readout\r1\r\n");
    Settings shortFile(folder.path());
    EXPECT_EQ(shortFile.values().soundPath, QDir::toNativeSeparators(QDir(folder.path()).filePath(u"Bell.wav"_s)))
        << "the sound effect presets the sound that comes with the program when the file names none";

    // A word where the seconds belong damages the file, so its values give way to the defaults.
    write("sixty\r0\r0\rDigital Readout\r42\r");
    Settings damaged(folder.path());
    EXPECT_EQ(damaged.values().seconds, Settings::defaults().seconds);
    EXPECT_EQ(damaged.values().effect, Settings::defaults().effect);
    EXPECT_EQ(damaged.values().clockFont, u"Digital Readout"_s);
}

TEST(CountStart, IsRefusedWithTheOptionsWarningLine)
{
    struct Case
    {
        const char* what;
        std::optional<EndEffect> effect;
        bool passwordOn;
        QString password;
        QString picture;
        QString program;
        std::optional<int> line;
    };
    // line is the language line of the warning that refuses the start, or nullopt when the count
    // may start.
    const Case cases[] = {
        {"a sound", EndEffect::Sound, false, {}, {}, {}, std::nullopt},
        {"no effect", std::nullopt, false, {}, {}, {}, std::nullopt},
        {"a lock without a password", EndEffect::Sound, true, {}, {}, {}, 58},
        {"a lock with a password", EndEffect::Sound, true, u"pw"_s, {}, {}, std::nullopt},
        {"no picture", EndEffect::Picture, false, {}, {}, {}, 185},
        {"the blank the file keeps for no picture", EndEffect::Picture, false, {}, u" "_s, {}, 185},
        {"a picture", EndEffect::Picture, false, {}, u"sea.jpg"_s, {}, std::nullopt},
        {"no program", EndEffect::Program, false, {}, {}, {}, 64},
        {"a program", EndEffect::Program, false, {}, {}, u"true"_s, std::nullopt},
    };
    for (const Case& c : cases) {
        SettingsRecord values;
        values.effect = positionOf(c.effect);
        values.passwordOn = c.passwordOn;
        values.password = c.password;
        values.imagePath = c.picture;
        values.programToRun = c.program;
        EXPECT_EQ(startRefusal(values), c.line) << c.what;
    }
}

TEST(CountStart, OptionsAppliedLaterKeepTheDurationAndAnOpenedLockIsForgotten)
{
    SettingsRecord started;
    started.minutes = u"10"_s;
    started.effect = positionOf(EndEffect::Message);
    started.passwordOn = true;
    started.password = u"pw"_s;
    // The count starts from an empty record, and the second argument to start() marks it as
    // started by command, which is checked below.
    Count count(std::make_unique<ManualTimer>(1000), SettingsRecord());
    ASSERT_TRUE(count.start(started, true));

    SettingsRecord options;
    options.minutes = u"1"_s;
    options.effect = positionOf(EndEffect::Blink);
    options.passwordOn = true;
    options.password = u"pw"_s;
    // Applying options during the count takes the new effect but keeps the 10-minute duration it
    // was started with, ignoring the 1 minute given here.
    count.applyOptions(options);
    EXPECT_EQ(count.durationClock(), u"00:10:00"_s);
    EXPECT_EQ(count.effect(), EndEffect::Blink);
    EXPECT_TRUE(count.startedByCommand());

    // Forgetting the password clears both the lock flag and the password in the record the count
    // was started with.
    count.forgetPassword();
    EXPECT_FALSE(count.startedWith().passwordOn);
    EXPECT_TRUE(count.startedWith().password.isEmpty());
}

} // namespace
