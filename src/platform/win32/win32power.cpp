#include "win32power.h"

#include "win32system.h"

#include <windows.h>

#include <powrprof.h>

#include <string>

namespace win32 {

bool startShutdownCommand()
{
    // The program is named by its full path in the system folder: no search of the current folder or PATH.
    const std::wstring program = systemDirectory() + L"\\shutdown.exe";
    std::wstring commandLine = L"shutdown -s -f -t 00";
    STARTUPINFOW startup {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWMINIMIZED;
    PROCESS_INFORMATION process {};
    if (!CreateProcessW(
            program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return false;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

bool hibernate()
{
    return SetSuspendState(TRUE, FALSE, FALSE) != FALSE;
}

bool lockWorkStation()
{
    return LockWorkStation() != FALSE;
}

void keepAwake(bool awake)
{
    SetThreadExecutionState(awake ? ES_CONTINUOUS | ES_SYSTEM_REQUIRED : ES_CONTINUOUS);
}

} // namespace win32
