/*
 * Plays one medium through a QMediaPlayer it owns, and calls the status update on position and
 * media-status changes while a medium is open. open sets the source, play rewinds and starts, and
 * close stops and clears it. m_open gates every update, and m_atEnd pins the reported position to
 * the length once playback ends or the medium fails.
 */
#include "qtsoundbackend.h"

#include "core/regularfile.h"

#include <QAudio>
#include <QAudioOutput>
#include <QUrl>

QtSoundBackend::QtSoundBackend(SoundStatusUpdate statusUpdate)
    : m_statusUpdate(std::move(statusUpdate))
    , m_player(std::make_unique<QMediaPlayer>())
{
    // The output is parented to the player, so it is deleted with the player.
    m_player->setAudioOutput(new QAudioOutput(m_player.get()));
    QObject::connect(m_player.get(), &QMediaPlayer::positionChanged, m_player.get(), [this] {
        if (m_open)
            m_statusUpdate();
    });
    QObject::connect(m_player.get(), &QMediaPlayer::mediaStatusChanged, m_player.get(),
        [this](QMediaPlayer::MediaStatus status) { onMediaStatus(status); });
}

void QtSoundBackend::open(const QString& path)
{
    m_atEnd = false;
    m_open = true;
    if (isRegularFile(path)) {
        m_player->setSource(QUrl::fromLocalFile(path));
        return;
    }
    // As for a file that does not play; the player's own reader would wait on a FIFO.
    m_player->setSource(QUrl());
    // Queued so that the end is reported after open returns, as a real player's status change
    // would be.
    QMetaObject::invokeMethod(
        m_player.get(), [this] { onMediaStatus(QMediaPlayer::InvalidMedia); }, Qt::QueuedConnection);
}

void QtSoundBackend::play()
{
    if (!m_open)
        return;
    m_atEnd = false;
    m_player->setPosition(0);
    m_player->play();
}

void QtSoundBackend::close()
{
    m_open = false;
    m_atEnd = false;
    m_player->stop();
    m_player->setSource(QUrl());
}

void QtSoundBackend::setVolume(int percent)
{
    // For example, 50 becomes 0.5 on the heard scale and is then converted to the linear gain the
    // output takes.
    const float heard = static_cast<float>(percent) / 100.0F;
    m_player->audioOutput()->setVolume(
        QAudio::convertVolume(heard, QAudio::LogarithmicVolumeScale, QAudio::LinearVolumeScale));
}

qint64 QtSoundBackend::position() const
{
    // The player rewinds when it reaches the end; report the end as reached.
    return m_atEnd ? length() : m_player->position();
}

qint64 QtSoundBackend::length() const
{
    return m_player->duration();
}

void QtSoundBackend::onMediaStatus(QMediaPlayer::MediaStatus status)
{
    if (!m_open)
        return;
    if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia)
        m_atEnd = true;
    m_statusUpdate();
}
