// The process watch's system calls under wine: a child of this program is found by its name, waited for, and
// seen to end. With the argument "child" the program only waits to be ended.
#include "check.h"
#include "platform/win32/win32process.h"

#include <windows.h>

#include <algorithm>
#include <cwchar>
#include <string>

namespace {

bool contains(const std::vector<unsigned long>& pids, unsigned long pid)
{
    return std::find(pids.begin(), pids.end(), pid) != pids.end();
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc > 1 && std::wcscmp(argv[1], L"child") == 0) {
        Sleep(60000);
        return 0;
    }
    Checks checks;
    // An identifier that no process holds must not count as running.
    checks.expect(!win32::ProcessWait(0xFFFFFFF0).isRunning(), "no process with an unused ID");

    // The child is this same executable, so its image name is process_test.exe, which the names
    // below search for.
    wchar_t self[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    // The path is quoted so that spaces in it survive, and argv[1] of the child becomes "child".
    std::wstring commandLine = L"\"" + std::wstring(self) + L"\" child";
    STARTUPINFOW startup {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION child {};
    if (!checks.expect(
            CreateProcessW(self, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &child),
            "child started"))
        return checks.exitCode();
    // Only the process handle is needed later, for TerminateProcess, so the thread handle is
    // closed at once.
    CloseHandle(child.hThread);

    // The wait is set up while the child still runs, so that it can later observe the end.
    const win32::ProcessWait wait(child.dwProcessId);
    checks.expect(wait.isRunning(), "the child runs");
    // A zero timeout returns at once, and it must report no end while the child sleeps.
    checks.expect(!wait.waitForEnd(0), "the child has not ended");

    // Matching ignores case and an absent ".exe", but prefixes, a cut-off extension and the empty
    // name must not match.
    const struct
    {
        const wchar_t* name;
        bool found;
    } names[] = {
        {L"process_test.exe", true},
        {L"PROCESS_TEST", true},
        {L"process_test", true},
        {L"process_tes", false},
        {L"process_test.ex", false},
        {L"", false},
    };
    for (const auto& [name, found] : names) {
        const std::vector<unsigned long> pids = win32::processesNamed(name);
        checks.expect(contains(pids, child.dwProcessId) == found, "the child by the name \"" + utf8(name) + "\"");
        // The parent runs the same image, yet its own identifier must never be returned.
        checks.expect(!contains(pids, GetCurrentProcessId()), "never this process by \"" + utf8(name) + "\"");
    }

    TerminateProcess(child.hProcess, 0);
    // Our handle is closed before waiting, so seeing the end rests on the wait object alone.
    CloseHandle(child.hProcess);
    checks.expect(wait.waitForEnd(10000), "the end of the child is seen");
    checks.expect(!wait.isRunning(), "the child no longer runs");
    // A wait created after the process ended reports it as not running.
    checks.expect(!win32::ProcessWait(child.dwProcessId).isRunning(), "an ended process is not waited for");
    return checks.exitCode();
}
