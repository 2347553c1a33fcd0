#pragma once

#include <string>

// One sound file played through the Windows multimedia API (MCI), without Qt.
namespace win32 {

/// A sound file opened on the MCI device its extension names. Every call returns at once: playback runs in
/// the system. The device is closed with the object.
class MciSound final
{
public:
    MciSound() = default;
    ~MciSound();
    MciSound(const MciSound&) = delete;
    MciSound& operator=(const MciSound&) = delete;

    /// Opens path in place of any open file; 0 when opened, else MCI's error number (275: no such file).
    unsigned long open(const std::wstring& path);
    /// Starts playback from the beginning; 0 when started, else MCI's error number.
    unsigned long play();
    /// Stops playback and frees the device; harmless when nothing is open.
    void close();

    bool isOpen() const { return m_device != 0; }
    /// In milliseconds; 0 when nothing is open.
    long long position() const;
    long long length() const;
    /// True while the device plays.
    bool isPlaying() const;

private:
    unsigned long status(unsigned long item) const;

    unsigned int m_device = 0;
};

/// Whether the system has a device to play waves on.
bool hasSoundDevice();

/// The loudness of the program's sounds, 0 to 100 of the device's.
void setSoundVolume(int percent);

} // namespace win32
