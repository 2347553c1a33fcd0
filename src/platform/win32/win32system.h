#pragma once

#include <string>
#include <string_view>

namespace win32 {

/// The system folder (GetSystemDirectoryW); empty when the call fails.
std::wstring systemDirectory();

} // namespace win32
