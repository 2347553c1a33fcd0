#pragma once

#include <cstdint>
#include <string>

namespace finvex {

/// The texts the control gives for the fields of a version resource's fixed part.
std::wstring fileOSText(std::uint32_t fileOS);
std::wstring fileTypeText(std::uint32_t fileType);
/// Empty where the type has no subtype text.
std::wstring fileSubTypeText(std::uint32_t fileType, std::uint32_t fileSubtype);
/// "4.03.2006" from MS = 4, 3 and LS = 0, 2006; "1.02.0304" from MS = 1, 2 and LS = 3, 4.
std::wstring versionText(std::uint32_t mostSignificant, std::uint32_t leastSignificant);

} // namespace finvex
