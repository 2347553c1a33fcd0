#pragma once

#include "platform/soundbackend.h"
#include "platform/soundplayer.h"

#include <functional>
#include <memory>

/// Plays through the sound module's backend, made on the first open(), not with the program: most runs never play
/// a sound, and the media stack is the heaviest part of the program. Without the module nothing plays, as for a
/// file that cannot be played.
class QtSoundPlayer final : public SoundPlayer
{
    Q_OBJECT

public:
    using MakeBackend = std::function<std::unique_ptr<SoundBackend>(SoundStatusUpdate)>;

    explicit QtSoundPlayer(MakeBackend makeBackend = makeSoundBackend, QObject* parent = nullptr);
    ~QtSoundPlayer() override;

    void setFileName(const QString& path) override { m_fileName = path; }
    void open() override;
    void play() override;
    void close() override;
    void setVolume(int percent) override;
    qint64 position() const override;
    qint64 length() const override;

private:
    const MakeBackend m_makeBackend;
    std::unique_ptr<SoundBackend> m_backend;
    bool m_triedBackend = false;
    bool m_open = false;
    int m_volume = 100;
    QString m_fileName;
};
