#include "platform/win32/mcisoundplayer.h"

#include "core/regularfile.h"

#include <QDir>

namespace {

constexpr int StatusIntervalMs = 250;

} // namespace

MciSoundPlayer::MciSoundPlayer(QObject* parent)
    : SoundPlayer(parent)
{
    m_status.setInterval(StatusIntervalMs);
    connect(&m_status, &QTimer::timeout, this, &SoundPlayer::statusUpdate);
}

void MciSoundPlayer::open()
{
    m_open = true;
    m_playing = false;
    // A file that cannot be opened plays nothing and reports itself at its end, so that the caller closes it.
    if (isRegularFile(m_fileName))
        m_sound.open(QDir::toNativeSeparators(m_fileName).toStdWString());
    else
        m_sound.close();
    m_status.start();
}

void MciSoundPlayer::play()
{
    if (m_open)
        m_playing = m_sound.play() == 0;
}

void MciSoundPlayer::close()
{
    m_status.stop();
    m_open = false;
    m_playing = false;
    m_sound.close();
}

void MciSoundPlayer::setVolume(int percent)
{
    win32::setSoundVolume(percent);
}

qint64 MciSoundPlayer::position() const
{
    // Once playback has stopped by itself the end is reached, whatever position the device reports.
    if (m_playing && !m_sound.isPlaying())
        return length();
    return m_sound.position();
}

qint64 MciSoundPlayer::length() const
{
    return m_sound.length();
}
