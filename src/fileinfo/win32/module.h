#pragma once

#include <windows.h>

#include <string>

namespace finvex {

/// The DLL's own module handle, set when the DLL is loaded.
HINSTANCE moduleHandle();
/// The DLL's full path: what the registration names and where the type library is read from.
std::wstring modulePath();

} // namespace finvex
