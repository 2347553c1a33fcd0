/*
 * Finds running processes by program file name and waits for one to end. processesNamed walks a
 * process snapshot and compares each program file, ignoring letter case, with the name alone or
 * the name plus ".exe". ProcessWait owns a handle that is only good for waiting; a process that
 * could not be opened reads as not running and as already ended.
 */
#include "platform/win32/win32process.h"

#include <windows.h>

#include <tlhelp32.h>

namespace win32 {

namespace {

// TRUE makes the ordinal comparison ignore letter case.
bool sameName(std::wstring_view a, std::wstring_view b)
{
    return CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(), static_cast<int>(b.size()), TRUE)
        == CSTR_EQUAL;
}

// Example: "NOTEPAD.EXE" and "notepad" have 11 == 7 + 4 characters, "NOTEPAD" matches the name and
// ".EXE" the extension, so it counts.
bool programCalled(std::wstring_view file, std::wstring_view name)
{
    // An empty name would otherwise match any file called ".exe".
    if (name.empty())
        return false;
    if (sameName(file, name))
        return true;
    constexpr std::wstring_view extension = L".exe";
    return file.size() == name.size() + extension.size() && sameName(file.substr(0, name.size()), name)
        && sameName(file.substr(name.size()), extension);
}

} // namespace

ProcessWait::ProcessWait(unsigned long pid)
{
    // Waiting needs no other right, so the process of another user can be waited for too.
    m_handle = OpenProcess(SYNCHRONIZE, FALSE, pid);
}

ProcessWait::~ProcessWait()
{
    if (m_handle)
        CloseHandle(m_handle);
}

bool ProcessWait::isRunning() const
{
    // A zero timeout only polls: a timeout means the process has not yet been signalled, so it
    // still runs.
    return m_handle && WaitForSingleObject(m_handle, 0) == WAIT_TIMEOUT;
}

bool ProcessWait::waitForEnd(unsigned long milliseconds) const
{
    // Any result other than a timeout counts as ended.
    return !m_handle || WaitForSingleObject(m_handle, milliseconds) != WAIT_TIMEOUT;
}

std::vector<unsigned long> processesNamed(std::wstring_view name)
{
    std::vector<unsigned long> found;
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return found;
    const DWORD own = GetCurrentProcessId();
    PROCESSENTRY32W entry {};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry)) {
        // Skipping this program's own ID keeps it out of the result even when it runs under the
        // same name.
        if (entry.th32ProcessID != own && programCalled(entry.szExeFile, name))
            found.push_back(entry.th32ProcessID);
    }
    // The snapshot is closed on both the filled and the empty walk.
    CloseHandle(snapshot);
    return found;
}

} // namespace win32
