/*
 * Converts between wide text and COM variants for the win32 tests: utf8 turns UTF-16 into UTF-8,
 * printedValue renders a variant as text, and textVariant builds a BSTR variant that the caller
 * must clear.
 */
#include "variants.h"

#include "check.h"

#include <windows.h>

std::string utf8(const std::wstring& text)
{
    if (text.empty())
        return {};
    // The first call measures and the second fills; the explicit length keeps any terminator out
    // of the result.
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string result(std::size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), result.data(), size, nullptr, nullptr);
    return result;
}

std::string printedValue(const VARIANT& value)
{
    switch (value.vt) {
    case VT_BOOL:
        return value.boolVal ? "True" : "False";
    case VT_I4:
        return std::to_string(value.lVal);
    case VT_BSTR:
        // A null BSTR prints as empty, and the explicit length keeps embedded null characters.
        return utf8(std::wstring(value.bstrVal ? value.bstrVal : L"", SysStringLen(value.bstrVal)));
    default:
        return "<type " + std::to_string(value.vt) + ">";
    }
}

VARIANT textVariant(const std::wstring& text)
{
    VARIANT variant;
    VariantInit(&variant);
    variant.vt = VT_BSTR;
    variant.bstrVal = SysAllocStringLen(text.data(), UINT(text.size()));
    return variant;
}
