/*
 * Plays the end's sound through a shared player. When repeating, it restarts the sound each time
 * the player reports reaching the end. A timer bounds the repeating; when it fires, it stops the
 * repeat and closes the player. play cancels any earlier repeat before it starts.
 */
#include "countdown/soundrepeat.h"

#include "platform/soundplayer.h"
#include "platform/timer.h"

namespace {

constexpr int FullVolume = 100;

} // namespace

SoundRepeat::SoundRepeat(SoundPlayer& player, std::unique_ptr<Timer> limit)
    : m_player(player)
    , m_limit(std::move(limit))
{
    m_limit->setInterval(LongestRepeatMs);
    connect(&m_player, &SoundPlayer::statusUpdate, this, &SoundRepeat::statusUpdate);
    connect(m_limit.get(), &Timer::timeout, this, [this] {
        stop();
        m_player.close();
    });
}

SoundRepeat::~SoundRepeat() = default;

void SoundRepeat::play(const QString& path, bool repeat, int volume)
{
    stop();
    // Only a repeating sound takes the given volume; a single play is at full volume.
    m_player.setVolume(repeat ? volume : FullVolume);
    m_player.playFile(path);
    m_repeating = repeat;
    m_limit->setEnabled(repeat);
}

void SoundRepeat::stop()
{
    m_repeating = false;
    m_limit->setEnabled(false);
}

void SoundRepeat::statusUpdate()
{
    // A file that cannot be played has no length: it is not started again and again.
    if (m_repeating && m_player.length() > 0 && m_player.position() >= m_player.length())
        m_player.play();
}
