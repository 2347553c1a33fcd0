// The sound player's MCI calls under wine. Opening, the length, closing and the errors are checked always;
// playback only where a sound device exists (wine plays through PulseAudio, a null sink in the tests). With the
// argument "playback" a missing device is a failure.
#include "check.h"
#include "platform/win32/win32sound.h"

#include <windows.h>

#include <cstdint>
#include <cwchar>
#include <string>

namespace {

constexpr unsigned long FileNotFound = 275;

// Appends the low `bytes` bytes of value, least significant first, as RIFF fields need; for
// example, put(out, 16, 4) appends 10 00 00 00 in hex.
void put(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>(value >> (8 * i) & 0xFF);
}

/// One second of a square wave, 8 kHz, 8 bits, mono.
std::wstring writeWave(const std::wstring& folder)
{
    constexpr std::uint32_t rate = 8000;
    std::string wave = "RIFF";
    // RIFF size counts everything after this field: 4 for "WAVE", 8+16 for the fmt chunk and 8 for
    // the data header make 36, plus the 8000 sample bytes.
    put(wave, 36 + rate, 4);
    wave += "WAVEfmt ";
    put(wave, 16, 4);
    put(wave, 1, 2); // PCM
    put(wave, 1, 2); // mono
    put(wave, rate, 4);
    // Byte rate equals the sample rate, because each sample is one channel of one byte; block
    // align below is 1.
    put(wave, rate, 4);
    put(wave, 1, 2);
    put(wave, 8, 2);
    wave += "data";
    put(wave, rate, 4);
    for (std::uint32_t i = 0; i < rate; ++i)
        wave += static_cast<char>(i / 10 % 2 ? 0xC0 : 0x40);
    const std::wstring path = folder + L"corvala-sound-test.wav";
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    WriteFile(file, wave.data(), static_cast<DWORD>(wave.size()), &written, nullptr);
    CloseHandle(file);
    return path;
}

// Polls every 20 ms until the condition holds (true) or the deadline has passed with it still
// false (false); the condition is tested before each deadline check.
template<typename Condition> bool within(DWORD milliseconds, Condition condition)
{
    const ULONGLONG end = GetTickCount64() + milliseconds;
    while (!condition()) {
        if (GetTickCount64() > end)
            return false;
        Sleep(20);
    }
    return true;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    const bool mustPlay = argc > 1 && std::wcscmp(argv[1], L"playback") == 0;
    Checks checks;
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    const std::wstring wave = writeWave(temp);

    win32::MciSound sound;
    // A failed open must return this code and leave the player closed, so the following calls have
    // nothing to act on.
    checks.expect(sound.open(std::wstring(temp) + L"no-such-sound.wav") == FileNotFound, "a missing file: error 275");
    checks.expect(!sound.isOpen(), "nothing open after a failed open");
    checks.expect(sound.play() != 0, "play without an open file fails");
    checks.expect(sound.position() == 0 && sound.length() == 0, "no position or length without an open file");

    const unsigned long opened = sound.open(wave);
    checks.expect(opened == 0, "the wave opens", "MCI error " + std::to_string(opened));
    const long long length = sound.length();
    // 8000 samples at 8000 Hz last 1000 ms; the check allows 50 ms either way.
    checks.expect(length >= 950 && length <= 1050, "its length is one second", std::to_string(length) + " ms");
    checks.expect(sound.position() == 0, "the position starts at 0");
    // Opening while a file is open must succeed without an explicit close.
    checks.expect(sound.open(wave) == 0 && sound.isOpen(), "opening again replaces the open file");
    sound.close();
    checks.expect(!sound.isOpen(), "closed");
    sound.close();
    checks.expect(!sound.isOpen(), "closing twice is harmless");

    // Without a device the playback half is skipped, unless "playback" was given, which makes that
    // a failure; the temporary wave is deleted on both paths.
    if (!win32::hasSoundDevice()) {
        if (mustPlay)
            checks.expect(false, "a sound device is there");
        else
            std::printf("# no sound device: playback not tested\n");
        DeleteFileW(wave.c_str());
        return checks.exitCode();
    }
    checks.expect(sound.open(wave) == 0, "the wave opens for playback");
    const ULONGLONG started = GetTickCount64();
    checks.expect(sound.play() == 0, "play starts");
    // Play must not block: it returns well within 500 ms although the sound lasts a second.
    checks.expect(GetTickCount64() - started < 500, "play returns at once");
    checks.expect(within(3000, [&] { return sound.position() > 0; }), "the position rises");
    checks.expect(within(8000, [&] { return !sound.isPlaying(); }), "playback stops by itself");
    // Stopping must come from reaching the end, so the final position must lie within 100 ms of
    // the length.
    checks.expect(sound.position() >= length - 100, "the position reached the end",
        std::to_string(sound.position()) + " of " + std::to_string(length));
    checks.expect(
        sound.play() == 0 && within(3000, [&] { return sound.isPlaying(); }), "it plays again from the start");
    sound.close();
    checks.expect(!sound.isOpen() && !sound.isPlaying(), "closing stops playback");
    DeleteFileW(wave.c_str());
    return checks.exitCode();
}
