/*
 * Maps each dispatch identifier to one getter of VymFileInfo and wraps its result in a QVariant.
 * The switch is the whole table: a getter is readable through the C interface only if its
 * identifier has a case here. Any other identifier gives nullopt, which the C layer reports as a
 * member error.
 */
#include "dispatch.h"

namespace finvex {

std::optional<QVariant> getProperty(const VymFileInfo& control, qint32 dispatchId)
{
    // Each case returns at once, so no case falls through to the next.
    switch (dispatchId) {
    case 0x6803001C:
        return control.VersionInfoAvailable();
    case 0x6803001B:
        return control.FileOS();
    case 0x6803001A:
        return control.FileType();
    case 0x68030019:
        return control.FileSubType();
    case 0x68030018:
        return control.CompanyName();
    case 0x68030017:
        return control.ShortPathName();
    case 0x68030016:
        return control.FileDescription();
    case 0x68030015:
        return control.FileVersion();
    case 0x68030014:
        return control.InternalName();
    case 0x68030013:
        return control.Language();
    case 0x68030012:
        return control.LegalCopyright();
    case 0x68030011:
        return control.LegalTrademarks();
    case 0x68030010:
        return control.OriginalFilename();
    case 0x6803000F:
        return control.ProductName();
    case 0x6803000E:
        return control.ProductVersion();
    case 0x6803000D:
        return control.CreationTime();
    case 0x6803000C:
        return control.CreationDate();
    case 0x6803000B:
        return control.LastAccessTime();
    case 0x6803000A:
        return control.LastAccessDate();
    case 0x68030009:
        return control.ModifiedTime();
    case 0x68030008:
        return control.ModifiedDate();
    case 0x68030007:
        return control.Filename();
    case 0x68030006:
        return control.FileSize();
    case 0x68030005:
        return control.IsArchive();
    case 0x68030004:
        return control.IsCompressed();
    case 0x68030003:
        return control.IsHidden();
    case 0x68030002:
        return control.IsSystem();
    case 0x68030001:
        return control.IsTemporary();
    case 0x68030000:
        return control.IsReadOnly();
    // An unknown identifier is not an error at this level; finvex_get turns it into
    // FINVEX_E_MEMBER.
    default:
        return std::nullopt;
    }
}

} // namespace finvex
