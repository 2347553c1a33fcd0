#include "qtsoundplayer.h"

#include "core/regularfile.h"

#include <QAudioOutput>
#include <QUrl>

QtSoundPlayer::QtSoundPlayer(QObject* parent)
    : SoundPlayer(parent)
{ }

QMediaPlayer& QtSoundPlayer::player()
{
    if (!m_player) {
        m_player = new QMediaPlayer(this);
        m_player->setAudioOutput(new QAudioOutput(m_player));
        connect(m_player, &QMediaPlayer::positionChanged, this, [this] {
            if (m_open)
                emit statusUpdate();
        });
        connect(m_player, &QMediaPlayer::mediaStatusChanged, this, &QtSoundPlayer::onMediaStatus);
    }
    return *m_player;
}

void QtSoundPlayer::open()
{
    m_atEnd = false;
    m_open = true;
    if (isRegularFile(m_fileName)) {
        player().setSource(QUrl::fromLocalFile(m_fileName));
        return;
    }
    // As for a file that does not play; the player's own reader would wait on a FIFO.
    player().setSource(QUrl());
    QMetaObject::invokeMethod(
        this, [this] { onMediaStatus(QMediaPlayer::InvalidMedia); }, Qt::QueuedConnection);
}

void QtSoundPlayer::play()
{
    if (!m_open)
        return;
    m_atEnd = false;
    m_player->setPosition(0);
    m_player->play();
}

void QtSoundPlayer::close()
{
    m_open = false;
    m_atEnd = false;
    // Nothing was ever opened: there is nothing to stop, and no reason to load the media stack.
    if (!m_player)
        return;
    m_player->stop();
    m_player->setSource(QUrl());
}

qint64 QtSoundPlayer::position() const
{
    // The player rewinds when it reaches the end; report the end as reached.
    return m_atEnd ? length() : (m_player ? m_player->position() : 0);
}

qint64 QtSoundPlayer::length() const
{
    return m_player ? m_player->duration() : 0;
}

void QtSoundPlayer::onMediaStatus(QMediaPlayer::MediaStatus status)
{
    if (!m_open)
        return;
    if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia)
        m_atEnd = true;
    emit statusUpdate();
}
