#pragma once

#include <string_view>
#include <vector>

// Waiting for another program's process on Windows, without Qt.
namespace win32 {

/// A process opened for waiting only (SYNCHRONIZE), from its ID; the handle is closed with the object.
class ProcessWait final
{
public:
    /// Opens the process; isRunning() is false when no such process runs or it has already ended.
    explicit ProcessWait(unsigned long pid);
    ~ProcessWait();
    ProcessWait(const ProcessWait&) = delete;
    ProcessWait& operator=(const ProcessWait&) = delete;

    bool isRunning() const;
    /// The handle that is signalled when the process ends; null when none was opened.
    void* handle() const { return m_handle; }
    /// Waits at most milliseconds for the end; true once the process has ended (or none was opened).
    bool waitForEnd(unsigned long milliseconds) const;

private:
    void* m_handle = nullptr;
};

/// The IDs of the running processes, other than this one, whose program file is called name; "notepad"
/// also finds notepad.exe. Letter case does not matter, as in Windows file names.
std::vector<unsigned long> processesNamed(std::wstring_view name);

} // namespace win32
