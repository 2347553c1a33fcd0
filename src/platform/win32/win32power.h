#pragma once

// The machine's power and session calls on Windows, one system call each, without Qt.
namespace win32 {

/// Starts "shutdown -s -f -t 00" from the system folder, its window minimised, without waiting for it.
/// False when it could not be started.
bool startShutdownCommand();
/// SetSuspendState(1, 0, 0): hibernate. False when the system refused or lacks the call.
bool hibernate();
/// LockWorkStation. False when the system refused.
bool lockWorkStation();
/// SetThreadExecutionState: keeps the system from sleeping while idle (a sleep the user asks for still comes),
/// or lets it sleep again. Holds for the calling thread.
void keepAwake(bool awake);

} // namespace win32
