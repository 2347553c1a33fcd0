/*
 * Chooses which system restriction suits this system and switches either one on or off.
 */
#include "win32restriction.h"

#include <windows.h>

namespace win32 {

Restriction restrictionFor(std::wstring_view systemDirectory)
{
    // The choice rests on the length alone: any other length, including the empty folder of a
    // failed query, selects the task-manager policy.
    return systemDirectory.size() == 17 ? Restriction::ScreenSaverFlag : Restriction::TaskManagerPolicy;
}

bool setTaskManagerDisabled(bool disabled)
{
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\System", 0,
            nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr)
        != ERROR_SUCCESS)
        return false;
    const DWORD value = disabled ? 1 : 0;
    // The key is closed whether or not the value was written.
    const LONG result
        = RegSetValueExW(key, L"DisableTaskMgr", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
    RegCloseKey(key);
    return result == ERROR_SUCCESS;
}

bool setScreenSaverRunning(bool running)
{
    // Receives the previous state, which nothing needs.
    UINT previous = 0;
    return SystemParametersInfoW(SPI_SETSCREENSAVERRUNNING, running ? TRUE : FALSE, &previous, 0) != FALSE;
}

} // namespace win32
