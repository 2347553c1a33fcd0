// The type library embedded in finvex.dll states every member at its dispatch identifier, with its help string.
// Argument: the path of finvex.dll.
#include "check.h"
#include "fileinfo/members.h"

#include <windows.h>

#include <oleauto.h>

#include <cstdio>
#include <map>

namespace {

// The expected help text of each member, compared character for character; a member missing from
// the map is expected to have an empty help string.
const std::map<std::string_view, std::wstring> helpStrings {
    {"VersionInfoAvailable", L"Returns whether or the version information is available"},
    {"FileOS", L"Returns the OS associated with the file"},
    {"FileType", L"Returns the type of file"},
    {"FileSubType", L"Returns the files sub-type"},
    {"CompanyName", L"Returns the company name of the file"},
    {"FileDescription", L"Returns the description of a file"},
    {"FileVersion", L"Returns the version of the file"},
    {"Language", L"Returns the language associated with the file"},
    {"LegalCopyright", L"Returns the copyright information associated with the file"},
    {"LegalTrademarks", L"Returns the trademark(s) associated with the file"},
    {"ProductName", L"Returns the product name associated with the file"},
    {"ProductVersion", L"Returns the version of the product"},
    {"LastAccessTime", L"Returns the time when the file was last accessed"},
    {"LastAccessDate", L"Returns the date when the file was last accessed"},
    {"ModifiedTime", L"Returns the time when the file was modified"},
    {"ModifiedDate", L"Returns the date when the file was modified"},
    {"Filename", L"Returns/sets the filename to retrieve information from"},
    {"FileSize", L"Returns the size of the file"},
    {"IsArchive", L"Returns whether or not the files attribute is set to Archive"},
    {"IsCompressed", L"Returns whether or not the files attribute is set to Compressed"},
    {"IsHidden", L"Returns whether or not the files attribute is set to Hidden"},
    {"IsSystem", L"Returns whether or not the files attribute is set to System"},
    {"IsTemporary", L"Returns whether or not the files attribute is set to Temporary"},
    {"IsReadOnly", L"Returns whether or not the files attribute is set to ReadOnly"},
    {"About", L"Displays program version and copyright information"},
};

/// The type description of the dispatch interface named _vymFileInfo; nullptr when the library lacks it.
ITypeInfo* dispatchInterface(ITypeLib* library)
{
    // Walks the type descriptions by index, reads each one's name, and returns the first named
    // _vymFileInfo; the caller owns the returned reference and releases it.
    for (UINT i = 0; i < library->GetTypeInfoCount(); ++i) {
        BSTR name = nullptr;
        // Entries whose documentation cannot be read are skipped rather than ending the search.
        if (FAILED(library->GetDocumentation(INT(i), &name, nullptr, nullptr, nullptr)))
            continue;
        const bool found = name && std::wstring(name) == L"_vymFileInfo";
        // The name is freed on every iteration, whether it matched or not.
        SysFreeString(name);
        ITypeInfo* info = nullptr;
        if (found && SUCCEEDED(library->GetTypeInfo(i, &info)))
            return info;
    }
    return nullptr;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    Checks checks;
    if (argc != 2) {
        std::fputs("usage: typelibrary_test FINVEX.DLL\n", stderr);
        return 2;
    }
    ITypeLib* library = nullptr;
    // REGKIND_NONE loads the library from the DLL without registering it, so the test leaves the
    // registry unchanged.
    if (!checks.expect(SUCCEEDED(LoadTypeLibEx(argv[1], REGKIND_NONE, &library)), "type library embedded"))
        return checks.exitCode();
    ITypeInfo* info = dispatchInterface(library);
    if (checks.expect(info != nullptr, "dispatch interface _vymFileInfo described")) {
        for (const finvex::Member& member : finvex::members) {
            const std::string name(member.name);
            // Each char is widened unchanged, which is enough for member names in ASCII.
            std::wstring wideName(name.begin(), name.end());
            LPOLESTR names[] = {wideName.data()};
            MEMBERID id = MEMBERID_NIL;
            // Maps the single name to its member identifier; a failure means the interface does
            // not describe the member.
            const bool described = SUCCEEDED(info->GetIDsOfNames(names, 1, &id));
            checks.expect(described && id == member.dispatchId, name + " at its dispatch identifier");
            BSTR help = nullptr;
            // Help is read only for a described member; otherwise help stays null and is compared
            // as empty text.
            if (described)
                info->GetDocumentation(id, nullptr, &help, nullptr, nullptr);
            const std::wstring helpText = help ? help : L"";
            SysFreeString(help);
            const auto expected = helpStrings.find(member.name);
            const std::wstring wanted = expected == helpStrings.end() ? std::wstring() : expected->second;
            // The detail shows the help text actually found, converted to UTF-8.
            checks.expect(helpText == wanted, name + " help string", utf8(helpText));
        }
        // Releases the reference returned by dispatchInterface, and then the library itself.
        info->Release();
    }
    library->Release();
    return checks.exitCode();
}
