/*
 * Plays one sound file through MCI commands given as parameter structures. open closes any earlier
 * file, opens the new one and sets millisecond time, so position and length read in milliseconds.
 * play starts from the beginning without waiting. A zero device ID stands for nothing open; status
 * queries then give 0.
 */
#include "platform/win32/win32sound.h"

#include <windows.h>

#include <mmsystem.h>

#include <algorithm>

namespace win32 {

namespace {

MCIERROR send(MCIDEVICEID device, UINT message, DWORD_PTR flags, void* parameters)
{
    // MCI takes its parameter block as a pointer-sized integer.
    return mciSendCommandW(device, message, flags, reinterpret_cast<DWORD_PTR>(parameters));
}

} // namespace

MciSound::~MciSound()
{
    close();
}

unsigned long MciSound::open(const std::wstring& path)
{
    // Closing first frees the earlier device before m_device is overwritten.
    close();
    // The path goes in as a parameter, never into a command string, so no file name can change the command.
    MCI_OPEN_PARMSW open {};
    open.lpstrElementName = path.c_str();
    if (const MCIERROR error = send(0, MCI_OPEN, MCI_OPEN_ELEMENT | MCI_WAIT, &open))
        return error;
    // The ID is stored only after the open succeeded, so a failed open leaves the object closed.
    m_device = open.wDeviceID;
    MCI_SET_PARMS format {};
    format.dwTimeFormat = MCI_FORMAT_MILLISECONDS;
    if (const MCIERROR error = send(m_device, MCI_SET, MCI_SET_TIME_FORMAT | MCI_WAIT, &format)) {
        // A device whose time format could not be set is closed, so an open device always reads in
        // milliseconds.
        close();
        return error;
    }
    return 0;
}

unsigned long MciSound::play()
{
    if (!m_device)
        return MCIERR_INVALID_DEVICE_ID;
    MCI_PLAY_PARMS play {};
    play.dwFrom = 0;
    // Without MCI_WAIT the command returns as soon as playback has started.
    return send(m_device, MCI_PLAY, MCI_FROM, &play);
}

void MciSound::close()
{
    if (!m_device)
        return;
    MCI_GENERIC_PARMS close {};
    send(m_device, MCI_CLOSE, MCI_WAIT, &close);
    // Zeroing the ID makes a second close do nothing.
    m_device = 0;
}

unsigned long MciSound::status(unsigned long item) const
{
    if (!m_device)
        return 0;
    MCI_STATUS_PARMS status {};
    status.dwItem = item;
    // A failed query gives 0, so isPlaying is then false.
    if (send(m_device, MCI_STATUS, MCI_STATUS_ITEM | MCI_WAIT, &status))
        return 0;
    return static_cast<unsigned long>(status.dwReturn);
}

long long MciSound::position() const
{
    return status(MCI_STATUS_POSITION);
}

long long MciSound::length() const
{
    return status(MCI_STATUS_LENGTH);
}

bool MciSound::isPlaying() const
{
    return status(MCI_STATUS_MODE) == MCI_MODE_PLAY;
}

void setSoundVolume(int percent)
{
    // Example: 50 gives 50 * 65535 / 100 = 32767 for each channel.
    const auto channel = static_cast<DWORD>(std::clamp(percent, 0, 100) * 0xFFFF / 100);
    // The low word sets the left channel and the high word the right, here both alike.
    waveOutSetVolume(nullptr, channel | (channel << 16));
}

bool hasSoundDevice()
{
    return waveOutGetNumDevs() > 0;
}

} // namespace win32
