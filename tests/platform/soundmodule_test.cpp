/*
 * Loads sound backends with loadSoundBackend from a list of module paths, where a missing first
 * path is passed over. It plays a bundled file through QtSoundPlayer until its position reaches
 * its length.
 */
#include "platform/qtsoundplayer.h"
#include "platform/soundmodule.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

QtSoundPlayer::MakeBackend fromModules(const QStringList& modules)
{
    return [modules](SoundStatusUpdate update) { return loadSoundBackend(modules, update); };
}

const QString Module = QStringLiteral(CORVALA_SOUND_MODULE_FILE);

TEST(SoundModule, PlaysAFileToItsEndAndCloses)
{
    QtSoundPlayer player(fromModules({QStringLiteral("/no/such/module.so"), Module}));
    bool reachedEnd = false;
    QObject::connect(&player, &SoundPlayer::statusUpdate, &player, [&] {
        // The end counts as reached only once length is above 0 and position is at or past it.
        if (player.length() > 0 && player.position() >= player.length())
            reachedEnd = true;
    });
    player.playFile(QStringLiteral(CORVALA_DATA_DIR "/Bell.wav"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return reachedEnd; }, 15000));
    player.close();
    EXPECT_EQ(player.length(), 0);
}

TEST(SoundModule, AFileThatCannotBePlayedGivesNoSoundAndNoError)
{
    QtSoundPlayer player(fromModules({Module}));
    player.close();
    player.playFile(QStringLiteral("/no/such/sound.wav"));
    QTest::qWait(50);
    player.close();
    EXPECT_EQ(player.position(), 0);
}

TEST(SoundModule, ALibraryWithoutTheEntryGivesNoBackend)
{
    // Neither entry gives a backend: the first path does not exist, and libz.so.1 loads but lacks
    // the entry.
    EXPECT_EQ(loadSoundBackend({QStringLiteral("/no/such/module.so"), QStringLiteral("libz.so.1")}, [] {}), nullptr);
}

} // namespace
