#pragma once

#include "platform/soundplayer.h"

#include <QAudioOutput>
#include <QMediaPlayer>

class QtSoundPlayer final : public SoundPlayer
{
    Q_OBJECT

public:
    explicit QtSoundPlayer(QObject* parent = nullptr);

    void setFileName(const QString& path) override { m_fileName = path; }
    void open() override;
    void play() override;
    void close() override;
    qint64 position() const override;
    qint64 length() const override;

private:
    void onMediaStatus(QMediaPlayer::MediaStatus status);

    QMediaPlayer m_player;
    QAudioOutput m_output;
    QString m_fileName;
    bool m_open = false;
    bool m_atEnd = false;
};
