/*
 * Asks Windows for the system folder into a buffer of MAX_PATH characters.
 */
#include "win32system.h"

#include <windows.h>

namespace win32 {

std::wstring systemDirectory()
{
    std::wstring path(MAX_PATH, L'\0');
    const UINT length = GetSystemDirectoryW(path.data(), UINT(path.size()));
    // A length at or beyond the buffer size means the buffer was too small; that also gives empty.
    if (length == 0 || length >= path.size())
        return {};
    path.resize(length);
    return path;
}

} // namespace win32
