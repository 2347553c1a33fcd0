#pragma once

#include "platform/soundplayer.h"
#include "platform/win32/win32sound.h"

#include <QTimer>

/// Plays through the Windows multimedia API (MCI). While a file is open, the status is reported four times a
/// second.
class MciSoundPlayer final : public SoundPlayer
{
    Q_OBJECT

public:
    explicit MciSoundPlayer(QObject* parent = nullptr);

    void setFileName(const QString& path) override { m_fileName = path; }
    void open() override;
    void play() override;
    void close() override;
    void setVolume(int percent) override;
    qint64 position() const override;
    qint64 length() const override;

private:
    win32::MciSound m_sound;
    QString m_fileName;
    bool m_open = false;
    bool m_playing = false;
    QTimer m_status;
};
