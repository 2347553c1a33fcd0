/*
 * Checks how QtSoundPlayer builds its backend lazily through the factory it is given. Calls made
 * before any playFile create nothing, and the first playFile creates the backend once for the
 * player's life. A factory that gives null leaves the player silent, with one status report.
 */
#include "platform/qtsoundplayer.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

/// A backend that records what it was asked.
class RecordingBackend final : public SoundBackend
{
public:
    void open(const QString& path) override { opened.append(path); }
    void play() override { ++plays; }
    void close() override { ++closes; }
    void setVolume(int percent) override { volume = percent; }
    qint64 position() const override { return 0; }
    qint64 length() const override { return 0; }

    QStringList opened;
    int plays = 0;
    int closes = 0;
    // -1 marks a volume never set.
    int volume = -1;
};

TEST(QtSoundPlayer, MakesItsBackendOnTheFirstOpenOnly)
{
    int made = 0;
    RecordingBackend* backend = nullptr;
    // Counts how often the factory runs and keeps a plain pointer to what it made, while the
    // player holds ownership.
    QtSoundPlayer player([&](SoundStatusUpdate) {
        ++made;
        auto created = std::make_unique<RecordingBackend>();
        backend = created.get();
        return created;
    });
    player.setFileName(QStringLiteral("bell.wav"));
    player.close();
    player.play();
    EXPECT_EQ(player.position(), 0);
    EXPECT_EQ(player.length(), 0);
    // setFileName, close and play before any playFile make no backend, and position and length
    // read 0.
    EXPECT_EQ(made, 0);

    player.setVolume(30);
    player.playFile(QStringLiteral("one.wav"));
    player.close();
    player.playFile(QStringLiteral("two.wav"));
    EXPECT_EQ(made, 1);
    ASSERT_TRUE(backend);
    EXPECT_EQ(backend->opened, QStringList({QStringLiteral("one.wav"), QStringLiteral("two.wav")}));
    EXPECT_EQ(backend->plays, 2);
    EXPECT_EQ(backend->closes, 1);
    EXPECT_EQ(backend->volume, 30) << "a volume set before the backend is made reaches it";
    player.setVolume(100);
    EXPECT_EQ(backend->volume, 100);
}

TEST(QtSoundPlayer, WithoutABackendNothingPlaysAndTheOpenReportsOnce)
{
    int made = 0;
    QtSoundPlayer player([&](SoundStatusUpdate) {
        ++made;
        // No backend: the factory result is null.
        return nullptr;
    });
    int updates = 0;
    QObject::connect(&player, &SoundPlayer::statusUpdate, &player, [&] { ++updates; });
    player.playFile(QStringLiteral("bell.wav"));
    // The waits let queued status reports arrive before they are counted.
    QTest::qWait(20);
    player.playFile(QStringLiteral("bell.wav"));
    player.close();
    QTest::qWait(20);
    EXPECT_EQ(made, 1) << "a missing module is looked for once";
    EXPECT_EQ(updates, 1) << "a report comes only while the medium is open";
    EXPECT_EQ(player.position(), 0);
    EXPECT_EQ(player.length(), 0);
}

} // namespace
