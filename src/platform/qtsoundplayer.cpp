#include "qtsoundplayer.h"

#include <QUrl>

QtSoundPlayer::QtSoundPlayer(QObject* parent)
    : SoundPlayer(parent)
{
    m_player.setAudioOutput(&m_output);
    connect(&m_player, &QMediaPlayer::positionChanged, this, [this] {
        if (m_open)
            emit statusUpdate();
    });
    connect(&m_player, &QMediaPlayer::mediaStatusChanged, this, &QtSoundPlayer::onMediaStatus);
}

void QtSoundPlayer::open()
{
    m_atEnd = false;
    m_open = true;
    m_player.setSource(QUrl::fromLocalFile(m_fileName));
}

void QtSoundPlayer::play()
{
    if (!m_open)
        return;
    m_atEnd = false;
    m_player.setPosition(0);
    m_player.play();
}

void QtSoundPlayer::close()
{
    m_open = false;
    m_atEnd = false;
    m_player.stop();
    m_player.setSource(QUrl());
}

qint64 QtSoundPlayer::position() const
{
    // The player rewinds when it reaches the end; report the end as reached.
    return m_atEnd ? length() : m_player.position();
}

qint64 QtSoundPlayer::length() const
{
    return m_player.duration();
}

void QtSoundPlayer::onMediaStatus(QMediaPlayer::MediaStatus status)
{
    if (!m_open)
        return;
    if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia)
        m_atEnd = true;
    emit statusUpdate();
}
