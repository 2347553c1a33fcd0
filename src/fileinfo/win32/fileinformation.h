#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>

namespace finvex {

/// What the control knows of its file, read with the Win32 directory search and version API. Assigning a
/// file name clears everything and reads the file again; refresh() overwrites what it reads and keeps the rest.
class FileInformation final
{
public:
    const std::wstring& filename() const { return m_filename; }
    void setFilename(const std::wstring& filename);
    void refresh();

    bool versionInfoAvailable() const { return m_versionAvailable; }
    const std::wstring& fileOS() const { return m_fileOS; }
    const std::wstring& fileType() const { return m_fileType; }
    const std::wstring& fileSubType() const { return m_fileSubType; }
    const std::wstring& shortPathName() const { return m_shortPathName; }
    const std::wstring& language() const { return m_language; }
    /// One of the nine values of the string table, by its name; nullptr for another name.
    const std::wstring* stringValue(std::wstring_view name) const;

    std::wstring creationDate() const { return dateText(m_creation); }
    std::wstring creationTime() const { return timeText(m_creation); }
    std::wstring lastAccessDate() const { return dateText(m_lastAccess); }
    std::wstring lastAccessTime() const { return timeText(m_lastAccess); }
    std::wstring modifiedDate() const { return dateText(m_lastWrite); }
    std::wstring modifiedTime() const { return timeText(m_lastWrite); }

    /// The low 32 bits of the size as a signed number: larger files wrap.
    std::int32_t fileSize() const { return static_cast<std::int32_t>(m_sizeLow); }
    bool hasAttribute(DWORD attribute) const { return (m_attributes & attribute) != 0; }

private:
    static std::wstring dateText(const std::optional<SYSTEMTIME>& when);
    static std::wstring timeText(const std::optional<SYSTEMTIME>& when);
    void readVersion();

    std::wstring m_filename;
    DWORD m_attributes = 0;
    DWORD m_sizeHigh = 0;
    DWORD m_sizeLow = 0;
    std::optional<SYSTEMTIME> m_creation;
    std::optional<SYSTEMTIME> m_lastAccess;
    std::optional<SYSTEMTIME> m_lastWrite;
    std::wstring m_shortPathName;
    bool m_versionAvailable = false;
    std::wstring m_fileOS;
    std::wstring m_fileType;
    std::wstring m_fileSubType;
    std::wstring m_language;
    /// CompanyName, FileDescription, FileVersion, InternalName, LegalCopyright, LegalTrademarks,
    /// OriginalFilename, ProductName, ProductVersion: the order in which the string table is read.
    std::wstring m_strings[9];
};

} // namespace finvex
