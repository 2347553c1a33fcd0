#pragma once

#include <string_view>

// The system restriction that the password lock applies while it is on, without Qt.
namespace win32 {

enum class Restriction
{
    /// DisableTaskMgr under the user's system policies.
    TaskManagerPolicy,
    /// SPI_SETSCREENSAVERRUNNING.
    ScreenSaverFlag,
};

/// The screen-saver flag on the old family, whose system folder has exactly 17 characters (C:\WINDOWS\SYSTEM),
/// the task-manager policy on every other.
Restriction restrictionFor(std::wstring_view systemDirectory);

/// Writes DisableTaskMgr (REG_DWORD, 1 or 0) under HKCU\Software\Microsoft\Windows\CurrentVersion\Policies\System,
/// creating the key where needed; the value is never deleted. False when the key or value could not be written.
bool setTaskManagerDisabled(bool disabled);
/// SystemParametersInfoW(SPI_SETSCREENSAVERRUNNING, on, &previous, 0). False when the system refused.
bool setScreenSaverRunning(bool running);

} // namespace win32
