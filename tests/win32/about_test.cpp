// The control's About member opens the library's about box modally and returns once it is closed. A thread
// timer, run by the dialog's own message loop, looks at the box and closes it with its OK button.
#include "check.h"
#include "fileinfo/members.h"
#include "platform/win32/win32automation.h"

#include <windows.h>

#include <array>

namespace {

// Shared with the timer callback, which has no other way to report; wmain reads seen after About
// returns to tell whether the callback ever found the box.
Checks checks;
bool seen = false;

// GetWindowRect gives screen coordinates; mapping from the desktop (null) into the dialog converts
// both corners, which are the two POINTs a RECT holds.
RECT clientRect(HWND dialog, HWND child)
{
    RECT rect {};
    GetWindowRect(child, &rect);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// Runs on each 50 ms tick; until a dialog of class #32770 with that title exists it returns and
// waits. Once found, it kills the timer first so a later tick cannot handle the box again.
void CALLBACK lookAndClose(HWND, UINT, UINT_PTR timer, DWORD)
{
    const HWND dialog = FindWindowW(L"#32770", L"About Finvex");
    if (!dialog)
        return;
    KillTimer(nullptr, timer);
    seen = true;
    std::array<wchar_t, 64> name {};
    bool hasName = false;
    // The lambda captures nothing, so it reports through LPARAM, which carries the address of
    // hasName; returning TRUE visits every child.
    EnumChildWindows(
        dialog,
        [](HWND child, LPARAM found) {
            std::array<wchar_t, 64> text {};
            GetWindowTextW(child, text.data(), int(text.size()));
            if (std::wstring(text.data()) == L"Finvex")
                *reinterpret_cast<bool*>(found) = true;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&hasName));
    checks.expect(hasName, "the box names the library");
    GetWindowTextW(dialog, name.data(), int(name.size()));
    const HWND ok = GetDlgItem(dialog, IDOK);
    RECT client {};
    GetClientRect(dialog, &client);
    const RECT button = clientRect(dialog, ok);
    // Centre of OK in client coordinates, allowed one pixel off half the client width: a button
    // from 100 to 175 has centre 137, which passes for a client 275 or 276 wide.
    const int centre = (button.left + button.right) / 2;
    checks.expect(ok != nullptr && std::abs(centre - client.right / 2) <= 1, "OK is centred",
        std::to_string(centre) + " in " + std::to_string(client.right));
    // Acts as a click on OK, ending the modal loop so the About call in wmain can return.
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(ok));
}

} // namespace

int wmain()
{
    const win32::ComApartment apartment;
    const std::unique_ptr<win32::DispatchObject> control = win32::DispatchObject::create(L"Finvex.vymFileInfo");
    if (!checks.expect(control != nullptr, "created by ProgID"))
        return checks.exitCode();
    // A timer with no window is run by any message loop on this thread, including the modal loop
    // About enters, so the callback fires while the call below is still blocked.
    SetTimer(nullptr, 0, 50, lookAndClose);
    const HRESULT result = control->call(finvex::dispidAbout, {}, nullptr);
    checks.expect(result == S_OK, "About returns when the box is closed");
    checks.expect(seen, "About showed the box");
    return checks.exitCode();
}
