#include "aboutbox.h"

#include "module.h"
#include "resource.h"

#include <windows.h>

#include <shellapi.h>

#include <array>

namespace finvex {

namespace {

RECT childRect(HWND dialog, int id)
{
    RECT rect {};
    GetWindowRect(GetDlgItem(dialog, id), &rect);
    // A RECT holds two POINTs, so mapping two points turns the screen corners into dialog client
    // coordinates.
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

/// The width a static text needs in the dialog's font.
int textWidth(HWND dialog, int id)
{
    const HWND control = GetDlgItem(dialog, id);
    std::array<wchar_t, 256> text {};
    const int length = GetWindowTextW(control, text.data(), int(text.size()));
    const HDC context = GetDC(control);
    // The control's own font is selected before measuring and the previous one restored
    // afterwards, so the width matches the drawn text; only the first 255 characters are read.
    const HGDIOBJ previous = SelectObject(context, reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0)));
    SIZE size {};
    GetTextExtentPoint32W(context, text.data(), length, &size);
    SelectObject(context, previous);
    ReleaseDC(control, context);
    return size.cx;
}

/// As wide as the copyright line needs, whatever the other lines; the OK button centred.
void layOut(HWND dialog)
{
    const RECT picture = childRect(dialog, IDC_ABOUT_PICTURE);
    const RECT copyright = childRect(dialog, IDC_ABOUT_COPYRIGHT);
    const int clientWidth
        = copyright.left + textWidth(dialog, IDC_ABOUT_COPYRIGHT) + (picture.right - picture.left) / 2;
    for (const int id : {IDC_ABOUT_NAME, IDC_ABOUT_COPYRIGHT, IDC_ABOUT_RIGHTS, IDC_ABOUT_VERSION, IDC_ABOUT_LINK}) {
        const RECT rect = childRect(dialog, id);
        // Each line gets its text width plus 2 pixels; its height and position stay.
        SetWindowPos(GetDlgItem(dialog, id), nullptr, 0, 0, textWidth(dialog, id) + 2, rect.bottom - rect.top,
            SWP_NOMOVE | SWP_NOZORDER);
    }
    const RECT ok = childRect(dialog, IDOK);
    RECT client {};
    GetClientRect(dialog, &client);
    RECT window {};
    GetWindowRect(dialog, &window);
    // The frame is the window width minus the client width, so adding it back makes the client
    // exactly clientWidth wide.
    const int frame = (window.right - window.left) - (client.right - client.left);
    const int width = clientWidth + frame;
    const int height = window.bottom - window.top;
    SetWindowPos(dialog, nullptr, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
        (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height, SWP_NOZORDER);
    // OK is centred in the new client width at its old height: a client of 276 and a button 75
    // wide give x = 138 - 37 = 101.
    SetWindowPos(GetDlgItem(dialog, IDOK), nullptr, clientWidth / 2 - (ok.right - ok.left) / 2, ok.top, 0, 0,
        SWP_NOSIZE | SWP_NOZORDER);
}

void openLink(HWND dialog)
{
    std::array<wchar_t, 256> link {};
    // The link's displayed text is the target; an empty text opens nothing.
    if (GetDlgItemTextW(dialog, IDC_ABOUT_LINK, link.data(), int(link.size())) > 0)
        ShellExecuteW(nullptr, nullptr, link.data(), nullptr, nullptr, SW_SHOWNORMAL);
}

INT_PTR CALLBACK aboutProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        SendDlgItemMessageW(
            dialog, IDC_ABOUT_PICTURE, STM_SETICON, reinterpret_cast<WPARAM>(LoadIconW(nullptr, IDI_INFORMATION)), 0);
        layOut(dialog);
        return TRUE;
    case WM_CTLCOLORSTATIC:
        // The link looks like one.
        if (reinterpret_cast<HWND>(lParam) == GetDlgItem(dialog, IDC_ABOUT_LINK)) {
            SetTextColor(reinterpret_cast<HDC>(wParam), RGB(0, 0, 255));
            SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
            // Returning the button-face brush is what makes the colours set above take effect,
            // with the background matching the dialog.
            return reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_BTNFACE));
        }
        return FALSE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDC_ABOUT_LINK && HIWORD(wParam) == STN_CLICKED) {
            openLink(dialog);
            return TRUE;
        }
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            // Both buttons end the dialog with the same result, IDOK.
            EndDialog(dialog, IDOK);
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

} // namespace

void showAboutBox()
{
    DialogBoxParamW(moduleHandle(), MAKEINTRESOURCEW(IDD_ABOUT), GetActiveWindow(), aboutProcedure, 0);
}

} // namespace finvex
