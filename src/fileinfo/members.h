/*
 * Describes the control's dispatch interface at compile time: each member's name, dispatch
 * identifier and kind, plus separate constants for the identifiers that code uses directly. The
 * array's declared size must agree with its entries. More than 31 initializers fail to compile.
 * Fewer would leave trailing entries value-initialized, with an empty name and identifier 0.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace finvex {

// Tells properties apart by the type of value they hold, and marks Refresh and About as callable
// members.
enum class MemberKind
{
    Boolean,
    Text,
    Integer,
    Method,
};

// name views a string literal, so an entry owns no storage and the whole table can stay constexpr.
struct Member
{
    std::string_view name;
    std::int32_t dispatchId;
    MemberKind kind;
};

/// The members of the control's dispatch interface in their order; the dispatch identifiers are its contract.
inline constexpr std::array<Member, 31> members {{
    {"VersionInfoAvailable", 0x6803001C, MemberKind::Boolean},
    {"FileOS", 0x6803001B, MemberKind::Text},
    {"FileType", 0x6803001A, MemberKind::Text},
    {"FileSubType", 0x68030019, MemberKind::Text},
    {"CompanyName", 0x68030018, MemberKind::Text},
    {"ShortPathName", 0x68030017, MemberKind::Text},
    {"FileDescription", 0x68030016, MemberKind::Text},
    {"FileVersion", 0x68030015, MemberKind::Text},
    {"InternalName", 0x68030014, MemberKind::Text},
    {"Language", 0x68030013, MemberKind::Text},
    {"LegalCopyright", 0x68030012, MemberKind::Text},
    {"LegalTrademarks", 0x68030011, MemberKind::Text},
    {"OriginalFilename", 0x68030010, MemberKind::Text},
    {"ProductName", 0x6803000F, MemberKind::Text},
    {"ProductVersion", 0x6803000E, MemberKind::Text},
    {"Refresh", 0x60030025, MemberKind::Method},
    {"CreationTime", 0x6803000D, MemberKind::Text},
    {"CreationDate", 0x6803000C, MemberKind::Text},
    {"LastAccessTime", 0x6803000B, MemberKind::Text},
    {"LastAccessDate", 0x6803000A, MemberKind::Text},
    {"ModifiedTime", 0x68030009, MemberKind::Text},
    {"ModifiedDate", 0x68030008, MemberKind::Text},
    {"Filename", 0x68030007, MemberKind::Text},
    {"FileSize", 0x68030006, MemberKind::Integer},
    {"IsArchive", 0x68030005, MemberKind::Boolean},
    {"IsCompressed", 0x68030004, MemberKind::Boolean},
    {"IsHidden", 0x68030003, MemberKind::Boolean},
    {"IsSystem", 0x68030002, MemberKind::Boolean},
    {"IsTemporary", 0x68030001, MemberKind::Boolean},
    {"IsReadOnly", 0x68030000, MemberKind::Boolean},
    {"About", -552, MemberKind::Method},
}};

// These four repeat the identifiers of the Filename, FileVersion, Refresh and About entries above,
// and must be changed together with them.
inline constexpr std::int32_t dispidFilename = 0x68030007;
inline constexpr std::int32_t dispidFileVersion = 0x68030015;
inline constexpr std::int32_t dispidRefresh = 0x60030025;
inline constexpr std::int32_t dispidAbout = -552;

// A plain char array, so it can be passed wherever a NUL-terminated C string is expected.
inline constexpr const char progId[] = "Finvex.vymFileInfo";

} // namespace finvex
