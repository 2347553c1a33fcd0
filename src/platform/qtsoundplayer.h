#pragma once

#include "platform/soundplayer.h"

#include <QMediaPlayer>

class QAudioOutput;

/// Plays through Qt Multimedia. The media stack loads on the first open(), not with the program: most runs
/// never play a sound.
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
    QMediaPlayer& player();
    void onMediaStatus(QMediaPlayer::MediaStatus status);

    QMediaPlayer* m_player = nullptr;
    QString m_fileName;
    bool m_open = false;
    bool m_atEnd = false;
};
