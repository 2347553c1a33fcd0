/*
 * Turns the raw numbers of a version resource's fixed part into display texts. Each OS and type
 * code that is not listed gives "Unknown", and versionText formats the two 32-bit version words.
 */
#include "versiontexts.h"

#include <array>
#include <cwchar>

namespace finvex {

std::wstring fileOSText(std::uint32_t fileOS)
{
    switch (fileOS) {
    case 0x00010001:
        return L"DOS-Win16";
    case 0x00010004:
        return L"DOS-Win32";
    case 0x00020002:
        return L"OS/2-16 PM-16";
    case 0x00030003:
        return L"OS/2-16 PM-32";
    case 0x00040004:
        return L"NT-Win32";
    default:
        return L"Unknown";
    }
}

std::wstring fileTypeText(std::uint32_t fileType)
{
    switch (fileType) {
    case 1:
        return L"Application";
    case 2:
        return L"DLL";
    case 3:
        return L"Driver";
    case 4:
        return L"Font";
    case 5:
        return L"VxD";
    case 7:
        return L"Lib";
    default:
        return L"Unknown";
    }
}

// Driver subtypes index the table from 0, and font subtypes from 1. Type 4 with subtype 3 gives
// fonts[2], "TrueType Font"; type 4 with subtype 0, or any other type, gives "".
std::wstring fileSubTypeText(std::uint32_t fileType, std::uint32_t fileSubtype)
{
    static constexpr std::array<const wchar_t*, 11> drivers {L"Unknown", L"Printer drv", L"Keyboard drv",
        L"Language drv", L"Display drv", L"Mouse drv", L"Network drv", L"System drv", L"Installable", L"Sound drv",
        L"Comm drv"};
    static constexpr std::array<const wchar_t*, 3> fonts {L"Raster Font", L"Vector Font", L"TrueType Font"};
    if (fileType == 3 && fileSubtype < drivers.size())
        return drivers[fileSubtype];
    if (fileType == 4 && fileSubtype >= 1 && fileSubtype <= fonts.size())
        return fonts[fileSubtype - 1];
    return {};
}

std::wstring versionText(std::uint32_t mostSignificant, std::uint32_t leastSignificant)
{
    const unsigned msHigh = mostSignificant >> 16;
    const unsigned msLow = mostSignificant & 0xFFFF;
    const unsigned lsHigh = leastSignificant >> 16;
    const unsigned lsLow = leastSignificant & 0xFFFF;
    std::array<wchar_t, 32> text {};
    // With a zero upper LS half, the lower half is padded to four digits: MS 10 and 1, LS 0 and 5
    // give "10.01.0005". Otherwise both LS halves are padded to two digits each: MS 1 and 2, LS 12
    // and 7 give "1.02.1207".
    if (lsHigh == 0)
        std::swprintf(text.data(), text.size(), L"%u.%02u.%04u", msHigh, msLow, lsLow);
    else
        std::swprintf(text.data(), text.size(), L"%u.%02u.%02u%02u", msHigh, msLow, lsHigh, lsLow);
    return text.data();
}

} // namespace finvex
