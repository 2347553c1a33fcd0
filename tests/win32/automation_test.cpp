// finvex.dll through COM, as the program drives it: created by ProgID, late bound by dispatch identifier.
// Argument: the path of finvex.dll, whose own version resource is the file read.
#include "check.h"
#include "fileinfo/members.h"
#include "platform/win32/win32automation.h"
#include "variants.h"

#include <windows.h>

#include <cstdio>

namespace {

// Formats an HRESULT as eight upper-case hexadecimal digits, e.g. E_INVALIDARG as 0x80070057; 16
// bytes hold the ten characters and the terminator.
std::string hex(HRESULT result)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%08lX", static_cast<unsigned long>(result));
    return text;
}

// Returns the property's printed text, clearing the VARIANT once its text is taken.
std::string read(win32::DispatchObject& control, DISPID dispatchId)
{
    VARIANT value;
    const HRESULT result = control.get(dispatchId, &value);
    // A failure shows as its HRESULT, which no value of the control looks like.
    std::string text = SUCCEEDED(result) ? printedValue(value) : hex(result);
    VariantClear(&value);
    return text;
}

// Writes text to a property and returns the put's HRESULT; the VARIANT is freed whatever that
// result.
HRESULT assign(win32::DispatchObject& control, DISPID dispatchId, const std::wstring& text)
{
    VARIANT value = textVariant(text);
    const HRESULT result = control.put(dispatchId, value);
    VariantClear(&value);
    return result;
}

// The name is resolved first, so an unknown name is reported as such rather than as a wrong value;
// the value is then compared as printed text.
void expectValue(Checks& checks, win32::DispatchObject& control, const std::string& name, const std::string& expected)
{
    DISPID dispatchId = DISPID_UNKNOWN;
    const std::wstring wideName(name.begin(), name.end());
    if (!checks.expect(SUCCEEDED(control.idOfName(wideName, &dispatchId)), "name " + name, "unknown"))
        return;
    const std::string value = read(control, dispatchId);
    checks.expect(value == expected, name + " is " + expected, "got " + value);
}

/// Only a file with normal attributes is read on assignment; Refresh reads any file the search finds.
void notFoundByAssignment(Checks& checks, win32::DispatchObject& control, const std::wstring& dll)
{
    const std::wstring folder = dll.substr(0, dll.find_last_of(L'\\'));
    const std::wstring hidden = folder + L"\\hidden-copy.dll";
    const std::wstring system = folder + L"\\system-copy.dll";
    // FALSE lets an existing copy of the same name be overwritten.
    CopyFileW(dll.c_str(), hidden.c_str(), FALSE);
    CopyFileW(dll.c_str(), system.c_str(), FALSE);
    SetFileAttributesW(hidden.c_str(), FILE_ATTRIBUTE_HIDDEN);
    SetFileAttributesW(system.c_str(), FILE_ATTRIBUTE_SYSTEM);
    // wine keeps these attributes in extended attributes, which not every file system has.
    const bool attributesKept = (GetFileAttributesW(hidden.c_str()) & FILE_ATTRIBUTE_HIDDEN)
        && (GetFileAttributesW(system.c_str()) & FILE_ATTRIBUTE_SYSTEM);
    if (!attributesKept)
        std::printf("# this file system keeps no hidden or system attribute: those cases are left out\n");
    // A case whose run flag is false is skipped, so the hidden and system copies are tested only
    // where their attributes were kept.
    const struct
    {
        const char* what;
        std::wstring path;
        bool run;
    } cases[] = {{"a folder", folder, true}, {"a hidden file", hidden, attributesKept},
        {"a system file", system, attributesKept}, {"an empty name", L"", true}};
    for (const auto& [what, path, run] : cases) {
        if (!run)
            continue;
        // Assigning the DLL first loads real values, so each case proves the next assignment
        // clears them rather than finding them empty from the start.
        assign(control, finvex::dispidFilename, dll);
        assign(control, finvex::dispidFilename, path);
        const std::string size = read(control, 0x68030006);
        const std::string shortPath = read(control, 0x68030017);
        const std::string version = read(control, finvex::dispidFileVersion);
        // Nothing read means a size of 0 and empty texts; the detail joins the three reads with
        // bars to show which one was not.
        checks.expect(size == "0" && shortPath.empty() && version.empty(), std::string("nothing read for ") + what,
            size + "|" + shortPath + "|" + version);
    }
    // Assigning the hidden copy alone reads nothing; Refresh must then read it and give the
    // build's CORVALA_VERSION. Without kept attributes this check passes unconditionally.
    assign(control, finvex::dispidFilename, hidden);
    control.call(finvex::dispidRefresh, {}, nullptr);
    checks.expect(!attributesKept
            || (read(control, 0x68030003) == "True" && read(control, finvex::dispidFileVersion) == CORVALA_VERSION),
        "Refresh reads a hidden file");
    // Normal attributes are restored before both copies are removed.
    SetFileAttributesW(hidden.c_str(), FILE_ATTRIBUTE_NORMAL);
    SetFileAttributesW(system.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileW(hidden.c_str());
    DeleteFileW(system.c_str());
}

/// The DLL may be unloaded once no object of it lives, and not before.
void unloading(Checks& checks)
{
    // The live object keeps the DLL loaded, so GetModuleHandleW finds the module by name.
    std::unique_ptr<win32::DispatchObject> object = win32::DispatchObject::create(L"Finvex.vymFileInfo");
    const HMODULE module = GetModuleHandleW(L"finvex.dll");
    using CanUnload = HRESULT(STDAPICALLTYPE*)();
    const auto canUnload = module
        ? reinterpret_cast<CanUnload>(reinterpret_cast<void*>(GetProcAddress(module, "DllCanUnloadNow")))
        : nullptr;
    if (!checks.expect(object && canUnload, "DllCanUnloadNow exported"))
        return;
    // S_FALSE means the DLL must stay loaded; once the object is released S_OK is expected. This
    // needs wmain to have released its own control before calling here.
    checks.expect(canUnload() == S_FALSE, "not unloadable while an object lives");
    object.reset();
    checks.expect(canUnload() == S_OK, "unloadable once no object lives");
}

/// Malformed calls, as a careless client could make them, are refused with an automation error.
void malformedCalls(Checks& checks)
{
    // Uses the raw IDispatch so each case controls the flags and the DISPPARAMS exactly.
    CLSID classId {};
    IDispatch* dispatch = nullptr;
    if (FAILED(CLSIDFromProgID(L"Finvex.vymFileInfo", &classId))
        || FAILED(CoCreateInstance(
            classId, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, reinterpret_cast<void**>(&dispatch)))) {
        checks.expect(false, "created for malformed calls");
        return;
    }
    VARIANT number;
    VariantInit(&number);
    number.vt = VT_I4;
    number.lVal = 7;
    VARIANT noObject;
    VariantInit(&noObject);
    noObject.vt = VT_DISPATCH;
    noObject.pdispVal = nullptr;
    // DISPPARAMS fields are argument array, named-argument identifiers, argument count and named
    // count: missingArgument names the property-put argument but supplies no array, and
    // unnamedValue has a value but no name.
    DISPID put = DISPID_PROPERTYPUT;
    DISPPARAMS noArguments {nullptr, nullptr, 0, 0};
    DISPPARAMS missingArgument {nullptr, &put, 1, 1};
    DISPPARAMS unnamedValue {&number, nullptr, 1, 0};
    DISPPARAMS objectValue {&noObject, &put, 1, 1};
    DISPPARAMS extraArgument {&number, nullptr, 1, 0};
    const struct
    {
        const char* what;
        WORD flags;
        DISPPARAMS* parameters;
        HRESULT expected;
    } cases[] = {
        {"no parameters at all", DISPATCH_PROPERTYGET, nullptr, E_INVALIDARG},
        {"a write without its value", DISPATCH_PROPERTYPUT, &missingArgument, DISP_E_BADPARAMCOUNT},
        {"a write without the property-put name", DISPATCH_PROPERTYPUT, &unnamedValue, DISP_E_PARAMNOTOPTIONAL},
        {"a write of a value with no text", DISPATCH_PROPERTYPUT, &objectValue, DISP_E_TYPEMISMATCH},
        {"a read with an argument", DISPATCH_PROPERTYGET, &extraArgument, DISP_E_BADPARAMCOUNT},
        {"a read called as a method only", DISPATCH_METHOD, &noArguments, DISP_E_MEMBERNOTFOUND},
    };
    // Every case targets Filename; the result VARIANT is cleared in case a refused call still
    // filled it.
    for (const auto& [what, flags, parameters, expected] : cases) {
        VARIANT result;
        VariantInit(&result);
        UINT argumentError = 0;
        const HRESULT got = dispatch->Invoke(
            finvex::dispidFilename, IID_NULL, LOCALE_USER_DEFAULT, flags, parameters, &result, nullptr, &argumentError);
        VariantClear(&result);
        checks.expect(got == expected, std::string("refused: ") + what, hex(got));
    }
    VARIANT result;
    VariantInit(&result);
    // Invoke accepts only IID_NULL as its interface identifier, so IID_IDispatch must give
    // DISP_E_UNKNOWNINTERFACE.
    checks.expect(dispatch->Invoke(finvex::dispidFilename, IID_IDispatch, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET,
                      &noArguments, &result, nullptr, nullptr)
            == DISP_E_UNKNOWNINTERFACE,
        "refused: an interface identifier other than IID_NULL");
    dispatch->Release();
}

} // namespace

// The order matters: Filename is assigned before the value table, the missing file then checks
// clearing, and control is released before unloading, which needs no object alive.
int wmain(int argc, wchar_t** argv)
{
    Checks checks;
    if (argc != 2) {
        std::fputs("usage: automation_test FINVEX.DLL\n", stderr);
        return 2;
    }
    const std::wstring dll = argv[1];
    const win32::ComApartment apartment;

    HRESULT error = S_OK;
    // error receives the failure of creation and is shown as the detail when the real ProgID
    // cannot be created.
    checks.expect(!win32::DispatchObject::create(L"Finvex.NoSuchControl", &error), "unknown ProgID is not created");
    std::unique_ptr<win32::DispatchObject> control = win32::DispatchObject::create(L"Finvex.vymFileInfo", &error);
    if (!checks.expect(control != nullptr, "created by ProgID", hex(error)))
        return checks.exitCode();

    // Late binding by name gives the fixed identifiers, whatever the letter case.
    const struct
    {
        const wchar_t* name;
        DISPID expected;
    } names[] = {
        {L"Filename", finvex::dispidFilename},
        {L"FILEVERSION", finvex::dispidFileVersion},
        {L"refresh", finvex::dispidRefresh},
        {L"About", finvex::dispidAbout},
        {L"IsReadOnly", 0x68030000},
    };
    for (const auto& [name, expected] : names) {
        DISPID found = DISPID_UNKNOWN;
        const HRESULT result = control->idOfName(name, &found);
        checks.expect(SUCCEEDED(result) && found == expected, "identifier of " + utf8(name), hex(result));
    }
    DISPID unknown = 0;
    // An unknown name must give DISP_E_UNKNOWNNAME specifically, not just any failure.
    checks.expect(control->idOfName(L"NoSuchMember", &unknown) == DISP_E_UNKNOWNNAME, "unknown name is refused");

    // Before any file every text is empty, the six times too.
    checks.expect(read(*control, finvex::dispidFileVersion).empty(), "no version before a file");
    for (const DISPID time : {0x6803000D, 0x6803000C, 0x6803000B, 0x6803000A, 0x68030009, 0x68030008})
        checks.expect(read(*control, time).empty(), "no time before a file: " + hex(time));

    checks.expect(SUCCEEDED(assign(*control, finvex::dispidFilename, dll)), "Filename assigned by identifier");
    checks.expect(read(*control, finvex::dispidFilename) == utf8(dll), "Filename reads back");
    // FileSize is expected to match the low 32 bits of the size the file system reports.
    WIN32_FILE_ATTRIBUTE_DATA attributes {};
    GetFileAttributesExW(dll.c_str(), GetFileExInfoStandard, &attributes);
    // Pairs of member name and printed value; the control's booleans print as True and False.
    const std::string expected[][2] = {
        {"VersionInfoAvailable", "True"},
        {"FileVersion", CORVALA_VERSION},
        {"ProductVersion", CORVALA_VERSION},
        {"ProductName", "Finvex"},
        {"OriginalFilename", "finvex.dll"},
        {"InternalName", "finvex"},
        {"LegalTrademarks", ""},
        {"FileOS", "NT-Win32"},
        {"FileType", "DLL"},
        {"FileSubType", ""},
        {"FileSize", std::to_string(attributes.nFileSizeLow)},
        {"IsHidden", "False"},
        {"IsSystem", "False"},
    };
    for (const auto& [name, value] : expected)
        expectValue(checks, *control, name, value);
    // The date and short path depend on the machine, so only their presence is checked.
    checks.expect(!read(*control, 0x68030008).empty(), "modified date read");
    checks.expect(!read(*control, 0x68030017).empty(), "short path read");

    // Automation errors: a read-only member refuses a write and keeps its value; an unknown member is refused.
    checks.expect(assign(*control, finvex::dispidFileVersion, L"9.9") == DISP_E_MEMBERNOTFOUND,
        "read-only member refuses a write");
    checks.expect(read(*control, finvex::dispidFileVersion) == CORVALA_VERSION, "refused write changed nothing");
    VARIANT value;
    // An identifier that belongs to no member gets the same DISP_E_MEMBERNOTFOUND as a write to a
    // read-only one.
    checks.expect(control->get(0x68030099, &value) == DISP_E_MEMBERNOTFOUND, "unknown member is refused");
    checks.expect(control->call(finvex::dispidRefresh, {}, nullptr) == S_OK, "Refresh called");
    // A single argument to Refresh must be refused by count.
    checks.expect(
        control->call(finvex::dispidRefresh, std::span<const VARIANT>(&value, 1), nullptr) == DISP_E_BADPARAMCOUNT,
        "Refresh takes no arguments");

    // A second file clears everything the first left.
    checks.expect(SUCCEEDED(assign(*control, finvex::dispidFilename, dll + L".missing")), "missing file assigned");
    for (const char* name : {"FileVersion", "ProductName", "ModifiedDate", "ModifiedTime", "ShortPathName"})
        expectValue(checks, *control, name, "");
    expectValue(checks, *control, "VersionInfoAvailable", "False");
    expectValue(checks, *control, "FileSize", "0");
    notFoundByAssignment(checks, *control, dll);
    malformedCalls(checks);
    control.reset();
    unloading(checks);
    return checks.exitCode();
}
