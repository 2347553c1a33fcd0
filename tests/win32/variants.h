#pragma once

#include <oaidl.h>

#include <string>

/// A variant as finvex-info prints a value: True/False, a decimal number or the text itself (UTF-8).
std::string printedValue(const VARIANT& value);
/// A variant holding a copy of the text; the caller clears it.
VARIANT textVariant(const std::wstring& text);
