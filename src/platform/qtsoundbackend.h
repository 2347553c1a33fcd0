/*
 * Declares the Qt Multimedia backend; it owns the player for its whole life, and its two flags
 * record whether a medium is open and whether its end has been reported.
 */
#pragma once

#include "platform/soundbackend.h"

#include <QMediaPlayer>

#include <memory>

/// Plays through Qt Multimedia.
class QtSoundBackend final : public SoundBackend
{
public:
    explicit QtSoundBackend(SoundStatusUpdate statusUpdate);

    void open(const QString& path) override;
    void play() override;
    void close() override;
    void setVolume(int percent) override;
    qint64 position() const override;
    qint64 length() const override;

private:
    void onMediaStatus(QMediaPlayer::MediaStatus status);

    const SoundStatusUpdate m_statusUpdate;
    const std::unique_ptr<QMediaPlayer> m_player;
    bool m_open = false;
    bool m_atEnd = false;
};
