// The Win32 facility functions under wine. With the argument "shutdown" it only starts the shutdown command
// and reports by its exit code whether that started; the script checks what the command received.
#include "check.h"
#include "platform/win32/win32dialup.h"
#include "platform/win32/win32power.h"
#include "platform/win32/win32restriction.h"
#include "platform/win32/win32system.h"

#include <windows.h>

#include <cwchar>
#include <optional>

namespace {

// Reads DisableTaskMgr from the user's policy key; it is std::nullopt when the value is absent or
// not a DWORD, so a missing value never compares equal to 0 or 1.
std::optional<DWORD> taskManagerPolicy()
{
    DWORD value = 0;
    DWORD size = sizeof value;
    if (RegGetValueW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\System",
            L"DisableTaskMgr", RRF_RT_REG_DWORD, nullptr, &value, &size)
        != ERROR_SUCCESS)
        return std::nullopt;
    return value;
}

void restrictionRule(Checks& checks)
{
    // WINDOWS\SYSTEM on any drive and WINNT\SYSTEM32 give the screen-saver flag; windows\system32,
    // the truncated SYSTE and empty text give the task manager policy.
    const struct
    {
        const wchar_t* systemDirectory;
        win32::Restriction expected;
    } cases[] = {
        {L"C:\\WINDOWS\\SYSTEM", win32::Restriction::ScreenSaverFlag},
        {L"D:\\WINDOWS\\SYSTEM", win32::Restriction::ScreenSaverFlag},
        {L"C:\\windows\\system32", win32::Restriction::TaskManagerPolicy},
        {L"C:\\WINNT\\SYSTEM32", win32::Restriction::ScreenSaverFlag},
        {L"C:\\WINDOWS\\SYSTE", win32::Restriction::TaskManagerPolicy},
        {L"", win32::Restriction::TaskManagerPolicy},
    };
    for (const auto& [directory, expected] : cases)
        checks.expect(win32::restrictionFor(directory) == expected, "restriction for " + utf8(directory));
    // Only checks that the real folder is found; which restriction it leads to depends on the
    // machine.
    checks.expect(!win32::systemDirectory().empty(), "system folder known");
}

// Lock, then unlock: afterwards the value must read 0 rather than be deleted, since an absent
// value gives nullopt, which differs from 0.
void taskManager(Checks& checks)
{
    checks.expect(win32::setTaskManagerDisabled(true), "DisableTaskMgr written on locking");
    checks.expect(taskManagerPolicy() == 1u, "DisableTaskMgr is 1 while locked");
    checks.expect(win32::setTaskManagerDisabled(false), "DisableTaskMgr written on unlocking");
    checks.expect(taskManagerPolicy() == 0u, "DisableTaskMgr stays, as 0, after unlocking");
}

/// Calls that wine only stubs: each must return, and its result is reported for the record.
void stubbedCalls(Checks& checks)
{
    // Prints a # line, which is neither ok nor FAILED, so a false result from a stub fails
    // nothing.
    const auto record
        = [](const char* call, bool result) { std::printf("# %s returned %s\n", call, result ? "true" : "false"); };
    record("SetSuspendState(1, 0, 0)", win32::hibernate());
    record("LockWorkStation()", win32::lockWorkStation());
    record("SystemParametersInfoW(SPI_SETSCREENSAVERRUNNING, TRUE)", win32::setScreenSaverRunning(true));
    record("SystemParametersInfoW(SPI_SETSCREENSAVERRUNNING, FALSE)", win32::setScreenSaverRunning(false));
    const std::optional<bool> open = win32::hasOpenConnection();
    // nullopt means the enumeration itself failed; otherwise the value tells whether a connection
    // is open.
    std::printf("# RasEnumConnectionsW: %s\n", !open ? "failed" : *open ? "a connection is open" : "no connection");
    // With no connection open, hanging up has nothing to fail on.
    if (open && !*open)
        checks.expect(win32::hangUpAll(), "hanging up with no connection succeeds");
    else
        record("RasHangUpW on every connection", win32::hangUpAll());
    // Reaching this line shows that every call above returned.
    checks.expect(true, "power, lock, screen-saver and dial-up calls returned");
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    // With the shutdown argument, only the command is started: no checks run and the exit code
    // alone reports whether it started.
    if (argc == 2 && std::wcscmp(argv[1], L"shutdown") == 0)
        return win32::startShutdownCommand() ? 0 : 1;
    Checks checks;
    restrictionRule(checks);
    taskManager(checks);
    stubbedCalls(checks);
    return checks.exitCode();
}
