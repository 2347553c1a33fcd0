#include "fileinformation.h"

#include "versiontexts.h"

#include <array>
#include <cstring>
#include <cwchar>
#include <vector>

namespace finvex {

namespace {

constexpr std::array<const wchar_t*, 9> stringNames {L"CompanyName", L"FileDescription", L"FileVersion",
    L"InternalName", L"LegalCopyright", L"LegalTrademarks", L"OriginalFilename", L"ProductName", L"ProductVersion"};
constexpr std::size_t fileVersionIndex = 2;
constexpr std::size_t productVersionIndex = 8;

/// The file's directory entry; nothing when the search finds none.
std::optional<WIN32_FIND_DATAW> findFile(const std::wstring& name)
{
    WIN32_FIND_DATAW data {};
    const HANDLE search = FindFirstFileW(name.c_str(), &data);
    if (search == INVALID_HANDLE_VALUE)
        return std::nullopt;
    FindClose(search);
    return data;
}

/// A UTC file time as local calendar fields without milliseconds; nothing for a time the file lacks.
std::optional<SYSTEMTIME> localTime(const FILETIME& utc)
{
    FILETIME local {};
    SYSTEMTIME fields {};
    if ((utc.dwLowDateTime == 0 && utc.dwHighDateTime == 0) || !FileTimeToLocalFileTime(&utc, &local)
        || !FileTimeToSystemTime(&local, &fields))
        return std::nullopt;
    fields.wMilliseconds = 0;
    return fields;
}

/// A value of the version block; nothing when the query fails or finds a value of length 0.
std::optional<std::pair<const void*, UINT>> queryValue(const std::vector<BYTE>& block, const std::wstring& path)
{
    void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(block.data(), path.c_str(), &value, &length) || value == nullptr || length == 0)
        return std::nullopt;
    return std::make_pair(static_cast<const void*>(value), length);
}

} // namespace

void FileInformation::setFilename(const std::wstring& filename)
{
    *this = FileInformation();
    m_filename = filename;
    // Only a file with normal attributes counts as found: not a folder, not a hidden or system file.
    constexpr DWORD notNormal = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    const std::optional<WIN32_FIND_DATAW> found = filename.empty() ? std::nullopt : findFile(filename);
    if (found && (found->dwFileAttributes & notNormal) == 0)
        refresh();
}

void FileInformation::refresh()
{
    if (m_filename.empty())
        return;
    const std::optional<WIN32_FIND_DATAW> found = findFile(m_filename);
    if (!found)
        return;
    m_attributes = found->dwFileAttributes;
    m_sizeHigh = found->nFileSizeHigh;
    m_sizeLow = found->nFileSizeLow;
    m_creation = localTime(found->ftCreationTime);
    m_lastAccess = localTime(found->ftLastAccessTime);
    m_lastWrite = localTime(found->ftLastWriteTime);
    std::array<wchar_t, MAX_PATH> shortPath {};
    const DWORD length = GetShortPathNameW(m_filename.c_str(), shortPath.data(), DWORD(shortPath.size()));
    // A longer path reports the size it needs and leaves the buffer unfilled.
    if (length > 0 && length < shortPath.size())
        m_shortPathName.assign(shortPath.data(), length);
    readVersion();
}

void FileInformation::readVersion()
{
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(m_filename.c_str(), &ignored);
    std::vector<BYTE> block(size);
    if (size == 0 || !GetFileVersionInfoW(m_filename.c_str(), 0, size, block.data())) {
        m_versionAvailable = false;
        return;
    }
    m_versionAvailable = true;

    const auto root = queryValue(block, L"\\");
    if (root && root->second >= sizeof(VS_FIXEDFILEINFO)) {
        VS_FIXEDFILEINFO fixed {};
        std::memcpy(&fixed, root->first, sizeof fixed);
        if (fixed.dwSignature == VS_FFI_SIGNATURE) {
            m_strings[fileVersionIndex] = versionText(fixed.dwFileVersionMS, fixed.dwFileVersionLS);
            m_strings[productVersionIndex] = versionText(fixed.dwProductVersionMS, fixed.dwProductVersionLS);
            m_fileOS = fileOSText(fixed.dwFileOS);
            m_fileType = fileTypeText(fixed.dwFileType);
            if (std::wstring subType = fileSubTypeText(fixed.dwFileType, fixed.dwFileSubtype); !subType.empty())
                m_fileSubType = std::move(subType);
        }
    }

    const auto translation = queryValue(block, L"\\VarFileInfo\\Translation");
    if (!translation || translation->second < 2 * sizeof(WORD))
        return;
    WORD entry[2] {};
    std::memcpy(entry, translation->first, sizeof entry);
    std::array<wchar_t, 16> table {};
    std::swprintf(table.data(), table.size(), L"%04X%04X", unsigned(entry[0]), unsigned(entry[1]));

    std::array<wchar_t, 256> language {};
    const DWORD languageLength = VerLanguageNameW(entry[0], language.data(), DWORD(language.size()));
    // Wine counts the terminator in the length; the name ends at it either way.
    if (languageLength > 0 && languageLength <= language.size())
        m_language.assign(language.data(), wcsnlen(language.data(), languageLength));

    for (std::size_t i = 0; i < stringNames.size(); ++i) {
        const auto found
            = queryValue(block, L"\\StringFileInfo\\" + std::wstring(table.data()) + L"\\" + stringNames[i]);
        if (!found)
            continue;
        // The value ends at its terminator, and never after the length the block gives it.
        const auto* text = static_cast<const wchar_t*>(found->first);
        m_strings[i].assign(text, wcsnlen(text, found->second));
    }
}

const std::wstring* FileInformation::stringValue(std::wstring_view name) const
{
    for (std::size_t i = 0; i < stringNames.size(); ++i) {
        if (name == stringNames[i])
            return &m_strings[i];
    }
    return nullptr;
}

std::wstring FileInformation::dateText(const std::optional<SYSTEMTIME>& when)
{
    if (!when)
        return {};
    std::array<wchar_t, 8> separator {};
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDATE, separator.data(), int(separator.size())) <= 1)
        separator = {L'/'};
    std::array<wchar_t, 32> text {};
    std::swprintf(text.data(), text.size(), L"%02u%ls%02u%ls%04u", unsigned(when->wMonth), separator.data(),
        unsigned(when->wDay), separator.data(), unsigned(when->wYear));
    return text.data();
}

std::wstring FileInformation::timeText(const std::optional<SYSTEMTIME>& when)
{
    if (!when)
        return {};
    std::array<wchar_t, 64> text {};
    // No flags and no format: the user's long time format.
    const int length = GetTimeFormatEx(LOCALE_NAME_USER_DEFAULT, 0, &*when, nullptr, text.data(), int(text.size()));
    return length > 0 ? std::wstring(text.data()) : std::wstring();
}

} // namespace finvex
