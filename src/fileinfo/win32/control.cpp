/*
 * Implements IDispatch for the control over one FileInformation. GetIDsOfNames finds a member
 * case-insensitively in the members table and gives its dispatch id. Invoke checks the flags and
 * the argument count, then sends any property put to putFilename, Refresh to the file data, any
 * other method to the about box, and each get to get. get handles the fixed properties by id and
 * falls back to the string-table values by member name. The reference count starts at 1 and the
 * object deletes itself when the count reaches 0, while a process-wide counter tracks objects not
 * yet deleted.
 */
#include "control.h"

#include "aboutbox.h"
#include "fileinfo/members.h"
#include "module.h"

#include "finvex_h.h"

#include <cwctype>
#include <string>

namespace finvex {

std::atomic<long> Control::s_liveObjects {0};

namespace {

// A linear search of the members table; null for an id it lacks.
const Member* memberById(DISPID dispatchId)
{
    for (const Member& member : members) {
        if (member.dispatchId == dispatchId)
            return &member;
    }
    return nullptr;
}

// Compares character by character after towlower, widening each byte of the name: L"filename"
// matches "FileName", while L"File" stops short and fails the length check after the loop.
bool sameName(const wchar_t* asked, std::string_view name)
{
    std::size_t i = 0;
    for (; asked[i] != L'\0'; ++i) {
        if (i == name.size() || std::towlower(asked[i]) != std::towlower(wchar_t(name[i])))
            return false;
    }
    return i == name.size();
}

HRESULT setText(VARIANT* result, const std::wstring& text)
{
    // The BSTR belongs to the caller through the VARIANT; a failed allocation leaves it null and
    // reports E_OUTOFMEMORY.
    result->vt = VT_BSTR;
    result->bstrVal = SysAllocStringLen(text.data(), UINT(text.size()));
    return result->bstrVal ? S_OK : E_OUTOFMEMORY;
}

HRESULT setBoolean(VARIANT* result, bool value)
{
    result->vt = VT_BOOL;
    result->boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}

} // namespace

Control::Control()
{
    // Counts each constructed object until its destructor runs.
    ++s_liveObjects;
}

Control::~Control()
{
    --s_liveObjects;
}

HRESULT Control::QueryInterface(REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IDispatch || iid == DIID__vymFileInfo) {
        *object = static_cast<IDispatch*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG Control::AddRef()
{
    return ++m_references;
}

ULONG Control::Release()
{
    // The decremented count is kept in a local, so nothing of the object is read after the delete.
    const ULONG left = --m_references;
    if (left == 0)
        delete this;
    return left;
}

HRESULT Control::GetTypeInfoCount(UINT* count)
{
    if (!count)
        return E_POINTER;
    *count = 1;
    return S_OK;
}

HRESULT Control::GetTypeInfo(UINT index, LCID, ITypeInfo** info)
{
    if (!info)
        return E_POINTER;
    *info = nullptr;
    if (index != 0)
        return DISP_E_BADINDEX;
    ITypeLib* library = nullptr;
    // The type library is loaded from the module's own file on each call, without registration,
    // and released once the type info has been looked up.
    const HRESULT loaded = LoadTypeLibEx(modulePath().c_str(), REGKIND_NONE, &library);
    if (FAILED(loaded))
        return loaded;
    const HRESULT found = library->GetTypeInfoOfGuid(DIID__vymFileInfo, info);
    library->Release();
    return found;
}

HRESULT Control::GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID, DISPID* dispatchIds)
{
    if (iid != IID_NULL)
        return DISP_E_UNKNOWNINTERFACE;
    if (!names || !dispatchIds || count == 0)
        return E_INVALIDARG;
    // The members take no named arguments: only the first name can be known.
    for (UINT i = 0; i < count; ++i)
        dispatchIds[i] = DISPID_UNKNOWN;
    for (const Member& member : members) {
        if (names[0] && sameName(names[0], member.name)) {
            dispatchIds[0] = member.dispatchId;
            // A known first name with extra names still fills dispatchIds[0] but reports
            // DISP_E_UNKNOWNNAME.
            return count == 1 ? S_OK : DISP_E_UNKNOWNNAME;
        }
    }
    return DISP_E_UNKNOWNNAME;
}

HRESULT Control::Invoke(DISPID dispatchId, REFIID iid, LCID, WORD flags, DISPPARAMS* parameters, VARIANT* result,
    EXCEPINFO*, UINT* argumentError)
{
    if (iid != IID_NULL)
        return DISP_E_UNKNOWNINTERFACE;
    if (!parameters)
        return E_INVALIDARG;
    const Member* member = memberById(dispatchId);
    if (!member)
        return DISP_E_MEMBERNOTFOUND;

    if (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) {
        // Filename is the only member that can be put.
        if (dispatchId != dispidFilename)
            return DISP_E_MEMBERNOTFOUND;
        return putFilename(parameters, argumentError);
    }
    // No get or method takes arguments.
    if (parameters->cArgs != 0)
        return DISP_E_BADPARAMCOUNT;
    if (member->kind == MemberKind::Method) {
        if (!(flags & DISPATCH_METHOD))
            return DISP_E_MEMBERNOTFOUND;
        // Every method other than Refresh shows the about box.
        if (dispatchId == dispidRefresh)
            m_info.refresh();
        else
            showAboutBox();
        if (result)
            VariantInit(result);
        return S_OK;
    }
    if (!(flags & DISPATCH_PROPERTYGET))
        return DISP_E_MEMBERNOTFOUND;
    // Without a result slot a get succeeds and reads nothing.
    if (!result)
        return S_OK;
    VariantInit(result);
    return get(dispatchId, result);
}

HRESULT Control::putFilename(DISPPARAMS* parameters, UINT* argumentError)
{
    if (parameters->cArgs != 1 || !parameters->rgvarg)
        return DISP_E_BADPARAMCOUNT;
    // The single argument must be the named property-put value.
    if (parameters->cNamedArgs != 1 || !parameters->rgdispidNamedArgs
        || parameters->rgdispidNamedArgs[0] != DISPID_PROPERTYPUT)
        return DISP_E_PARAMNOTOPTIONAL;
    VARIANT text;
    VariantInit(&text);
    // Any argument that converts to a string is accepted, so the number 42 becomes the name "42";
    // argumentError 0 points at the only argument.
    if (FAILED(VariantChangeType(&text, &parameters->rgvarg[0], 0, VT_BSTR))) {
        if (argumentError)
            *argumentError = 0;
        return DISP_E_TYPEMISMATCH;
    }
    // A null BSTR becomes an empty name, which clears every value and reads no file.
    m_info.setFilename(std::wstring(text.bstrVal ? text.bstrVal : L"", SysStringLen(text.bstrVal)));
    // Frees the converted copy after its text has been taken into a std::wstring.
    VariantClear(&text);
    return S_OK;
}

HRESULT Control::get(DISPID dispatchId, VARIANT* result) const
{
    switch (dispatchId) {
    case 0x6803001C:
        return setBoolean(result, m_info.versionInfoAvailable());
    case 0x6803001B:
        return setText(result, m_info.fileOS());
    case 0x6803001A:
        return setText(result, m_info.fileType());
    case 0x68030019:
        return setText(result, m_info.fileSubType());
    case 0x68030017:
        return setText(result, m_info.shortPathName());
    case 0x68030013:
        return setText(result, m_info.language());
    case 0x6803000D:
        return setText(result, m_info.creationTime());
    case 0x6803000C:
        return setText(result, m_info.creationDate());
    case 0x6803000B:
        return setText(result, m_info.lastAccessTime());
    case 0x6803000A:
        return setText(result, m_info.lastAccessDate());
    case 0x68030009:
        return setText(result, m_info.modifiedTime());
    case 0x68030008:
        return setText(result, m_info.modifiedDate());
    case dispidFilename:
        return setText(result, m_info.filename());
    case 0x68030006:
        result->vt = VT_I4;
        // Only the low 32 bits of the size, as a signed number.
        result->lVal = m_info.fileSize();
        return S_OK;
    case 0x68030005:
        return setBoolean(result, m_info.hasAttribute(FILE_ATTRIBUTE_ARCHIVE));
    case 0x68030004:
        return setBoolean(result, m_info.hasAttribute(FILE_ATTRIBUTE_COMPRESSED));
    case 0x68030003:
        return setBoolean(result, m_info.hasAttribute(FILE_ATTRIBUTE_HIDDEN));
    case 0x68030002:
        return setBoolean(result, m_info.hasAttribute(FILE_ATTRIBUTE_SYSTEM));
    case 0x68030001:
        return setBoolean(result, m_info.hasAttribute(FILE_ATTRIBUTE_TEMPORARY));
    case 0x68030000:
        return setBoolean(result, m_info.hasAttribute(FILE_ATTRIBUTE_READONLY));
    default:
        break;
    }
    // The string-table members carry the names of their values.
    const Member* member = memberById(dispatchId);
    const std::wstring name(member->name.begin(), member->name.end());
    if (const std::wstring* value = m_info.stringValue(name))
        return setText(result, *value);
    return DISP_E_MEMBERNOTFOUND;
}

} // namespace finvex
