// The in-process server's entry points: class factory, registration and unloading.
#include "control.h"
#include "fileinfo/members.h"
#include "module.h"

#include <initguid.h>
#include <olectl.h>

#include "finvex_h.h"

#include <array>
#include <atomic>
#include <string>

namespace finvex {

namespace {

// Set by DllMain on process attach; moduleHandle returns it and modulePath asks GetModuleFileNameW
// for its path.
HINSTANCE s_module = nullptr;
// Raised and lowered by LockServer and read only by DllCanUnloadNow, which refuses to unload while
// it is above zero.
std::atomic<long> s_serverLocks {0};

// A single static instance, handed out by DllGetClassObject, builds Control objects and holds the
// module's server locks.
class ClassFactory final : public IClassFactory
{
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override
    {
        if (!object)
            return E_POINTER;
        if (iid == IID_IUnknown || iid == IID_IClassFactory) {
            *object = static_cast<IClassFactory*>(this);
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    // One factory for the life of the module: counting its references would add nothing.
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    // Aggregation is refused. QueryInterface gives the caller its reference, and the following
    // Release gives up the one held since construction, so a failed query leaves no object behind
    // and *object stays null.
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** object) override
    {
        if (!object)
            return E_POINTER;
        *object = nullptr;
        if (outer)
            return CLASS_E_NOAGGREGATION;
        // nothrow new turns an allocation failure into E_OUTOFMEMORY, so no exception leaves this
        // COM method.
        Control* control = new (std::nothrow) Control();
        if (!control)
            return E_OUTOFMEMORY;
        const HRESULT result = control->QueryInterface(iid, object);
        control->Release();
        return result;
    }
    HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override
    {
        lock ? ++s_serverLocks : --s_serverLocks;
        return S_OK;
    }
};

ClassFactory s_factory;

// StringFromGUID2 writes the braced form, 38 characters plus the terminator, so 40 characters hold
// it.
std::wstring guidText(REFGUID guid)
{
    std::array<wchar_t, 40> text {};
    StringFromGUID2(guid, text.data(), int(text.size()));
    return text.data();
}

// Creates path and any missing parents under root, then writes one REG_SZ value; a null name sets
// the key's default value. The size counts the terminator: "1.0" is 4 characters, 8 bytes.
bool setValue(HKEY root, const std::wstring& path, const wchar_t* name, const std::wstring& value)
{
    HKEY key = nullptr;
    if (RegCreateKeyExW(root, path.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) != ERROR_SUCCESS)
        return false;
    const LONG result = RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
        DWORD((value.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
    return result == ERROR_SUCCESS;
}

// Built once, on the first call, from the progId array without its last element, the terminator,
// so the text can be joined with "\\CLSID".
const std::wstring& progIdText()
{
    static const std::wstring text(std::begin(progId), std::end(progId) - 1);
    return text;
}

// "CLSID\{...}" under HKEY_CLASSES_ROOT. Registration and unregistration both build it here, so
// they always address the same key.
std::wstring classKey()
{
    return L"CLSID\\" + guidText(CLSID_vymFileInfo);
}

} // namespace

HINSTANCE moduleHandle()
{
    return s_module;
}

std::wstring modulePath()
{
    // Example: a 300-character path fills the 260-character buffer and GetModuleFileNameW returns
    // 260, so the buffer grows to 520 and the next call returns 300, which fits.
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(s_module, path.data(), DWORD(path.size()));
        // A return of 0 is a failure, and the result is then an empty path.
        if (length == 0)
            return {};
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

} // namespace finvex

using namespace finvex;

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) {
        s_module = module;
        // Thread attach and detach calls are not needed, so they are turned off.
        DisableThreadLibraryCalls(module);
    }
    return TRUE;
}

STDAPI DllGetClassObject(REFCLSID classId, REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    // Only the one class is served, and only through its single factory.
    if (classId != CLSID_vymFileInfo)
        return CLASS_E_CLASSNOTAVAILABLE;
    return s_factory.QueryInterface(iid, object);
}

STDAPI DllCanUnloadNow()
{
    return Control::liveObjects() == 0 && s_serverLocks == 0 ? S_OK : S_FALSE;
}

STDAPI DllRegisterServer()
{
    std::wstring path = modulePath();
    const std::wstring clsid = guidText(CLSID_vymFileInfo);
    const std::wstring key = classKey();
    // The && chain stops at the first failed write; keys written before it remain, and the result
    // is SELFREG_E_CLASS.
    const bool written = setValue(HKEY_CLASSES_ROOT, progIdText(), nullptr, L"vymFileInfo")
        && setValue(HKEY_CLASSES_ROOT, progIdText() + L"\\CLSID", nullptr, clsid)
        && setValue(HKEY_CLASSES_ROOT, key, nullptr, progIdText())
        && setValue(HKEY_CLASSES_ROOT, key + L"\\ProgID", nullptr, progIdText())
        && setValue(HKEY_CLASSES_ROOT, key + L"\\InprocServer32", nullptr, path)
        && setValue(HKEY_CLASSES_ROOT, key + L"\\InprocServer32", L"ThreadingModel", L"Apartment")
        && setValue(HKEY_CLASSES_ROOT, key + L"\\TypeLib", nullptr, guidText(LIBID_Finvex))
        && setValue(HKEY_CLASSES_ROOT, key + L"\\Version", nullptr, L"1.0")
        && setValue(HKEY_CLASSES_ROOT, key + L"\\Control", nullptr, L"");
    if (!written)
        return SELFREG_E_CLASS;
    ITypeLib* library = nullptr;
    // REGKIND_NONE loads the type library from this module without registering it; RegisterTypeLib
    // then records it under this path.
    if (FAILED(LoadTypeLibEx(path.c_str(), REGKIND_NONE, &library)))
        return SELFREG_E_TYPELIB;
    const HRESULT registered = RegisterTypeLib(library, path.data(), nullptr);
    library->Release();
    return SUCCEEDED(registered) ? S_OK : SELFREG_E_TYPELIB;
}

STDAPI DllUnregisterServer()
{
    // What is already gone counts as removed.
    const auto removed = [](const std::wstring& path) {
        const LSTATUS result = RegDeleteTreeW(HKEY_CLASSES_ROOT, path.c_str());
        return result == ERROR_SUCCESS || result == ERROR_FILE_NOT_FOUND;
    };
    // The ProgID tree goes first; if removing it fails, the class key is left in place. The type
    // library is unregistered either way, but a class failure is reported ahead of a library
    // failure.
    const bool classesRemoved = removed(progIdText()) && removed(classKey());
    const HRESULT library = UnRegisterTypeLib(LIBID_Finvex, 1, 0, LANG_NEUTRAL, SYS_WIN64);
    // These two errors count as removed, like a missing key above.
    const bool libraryRemoved
        = SUCCEEDED(library) || library == TYPE_E_REGISTRYACCESS || library == TYPE_E_CANTLOADLIBRARY;
    if (!classesRemoved)
        return SELFREG_E_CLASS;
    return libraryRemoved ? S_OK : SELFREG_E_TYPELIB;
}
