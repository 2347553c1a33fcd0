#include "platform/qtsoundplayer.h"

#include <QMediaPlayer>
#include <QTest>

#include <gtest/gtest.h>

TEST(QtSoundPlayer, PlaysAFileToItsEndAndCloses)
{
    QtSoundPlayer player;
    bool reachedEnd = false;
    QObject::connect(&player, &SoundPlayer::statusUpdate, &player, [&] {
        if (player.length() > 0 && player.position() >= player.length())
            reachedEnd = true;
    });
    player.playFile(QStringLiteral(CORVALA_DATA_DIR "/Bell.wav"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return reachedEnd; }, 15000));
    player.close();
    EXPECT_EQ(player.length(), 0);
}

TEST(QtSoundPlayer, AFileThatCannotBePlayedGivesNoSoundAndNoError)
{
    QtSoundPlayer player;
    player.close();
    player.playFile(QStringLiteral("/no/such/sound.wav"));
    QTest::qWait(50);
    player.close();
    EXPECT_EQ(player.position(), 0);
}

TEST(QtSoundPlayer, TheMediaStackLoadsOnlyWhenAFileOpens)
{
    QtSoundPlayer player;
    player.setFileName(QStringLiteral(CORVALA_DATA_DIR "/Bell.wav"));
    player.close();
    player.play();
    EXPECT_EQ(player.position(), 0);
    EXPECT_EQ(player.length(), 0);
    EXPECT_TRUE(player.findChildren<QMediaPlayer*>().isEmpty());
    player.open();
    EXPECT_EQ(player.findChildren<QMediaPlayer*>().size(), 1);
    player.close();
}
