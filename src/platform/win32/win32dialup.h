#pragma once

#include <optional>

// The dial-up connections of Remote Access Service, without Qt.
namespace win32 {

/// Whether any RAS connection is open (RasEnumConnectionsW); nothing when the call fails.
std::optional<bool> hasOpenConnection();
/// Hangs up every open RAS connection (RasHangUpW). False when listing or a hang-up failed.
bool hangUpAll();

} // namespace win32
