#pragma once

#include <QString>

#include <functional>
#include <memory>

/// One medium played through Qt Multimedia, behind a plain interface: it lives in the sound module, which the
/// program loads on the first open, so that the program itself links no media library.
class SoundBackend
{
public:
    virtual ~SoundBackend() = default;

    /// Opens the file for play(); a file that cannot be played reports its end, as one played to its end does.
    virtual void open(const QString& path) = 0;
    virtual void play() = 0;
    virtual void close() = 0;
    /// 0 to 100, as the loudness is heard.
    virtual void setVolume(int percent) = 0;
    virtual qint64 position() const = 0;
    virtual qint64 length() const = 0;
};

/// Called on the UI thread while a medium is open.
using SoundStatusUpdate = std::function<void()>;

/// A backend from the installed sound module, which calls statusUpdate while a medium is open; nullptr when the
/// module cannot be loaded.
std::unique_ptr<SoundBackend> makeSoundBackend(SoundStatusUpdate statusUpdate);
