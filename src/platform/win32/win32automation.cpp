/*
 * Wraps COM for the automation layer: ComApartment initialises a single-threaded apartment for its
 * lifetime, and DispatchObject owns one IDispatch pointer, created by ProgID, and invokes property
 * gets, property puts and method calls on it by dispatch ID.
 */
#include "win32automation.h"

#include <objbase.h>

#include <vector>

namespace win32 {

ComApartment::ComApartment()
    : m_initialised(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
{ }

ComApartment::~ComApartment()
{
    if (m_initialised)
        CoUninitialize();
}

std::unique_ptr<DispatchObject> DispatchObject::create(const std::wstring& progId, HRESULT* error)
{
    CLSID classId {};
    HRESULT result = CLSIDFromProgID(progId.c_str(), &classId);
    IDispatch* dispatch = nullptr;
    if (SUCCEEDED(result))
        result = CoCreateInstance(classId, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER, IID_IDispatch,
            reinterpret_cast<void**>(&dispatch));
    // error receives the HRESULT of the last step tried, so a bad ProgID reports the lookup's
    // failure.
    if (error)
        *error = result;
    if (FAILED(result) || !dispatch)
        return nullptr;
    return std::unique_ptr<DispatchObject>(new DispatchObject(dispatch));
}

DispatchObject::~DispatchObject()
{
    m_dispatch->Release();
}

HRESULT DispatchObject::get(DISPID dispatchId, VARIANT* result)
{
    VariantInit(result);
    DISPPARAMS none {};
    return m_dispatch->Invoke(
        dispatchId, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none, result, nullptr, nullptr);
}

HRESULT DispatchObject::put(DISPID dispatchId, const VARIANT& value)
{
    VARIANT argument = value;
    // A property put must name its single argument DISPID_PROPERTYPUT.
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS parameters {&argument, &named, 1, 1};
    return m_dispatch->Invoke(
        dispatchId, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYPUT, &parameters, nullptr, nullptr, nullptr);
}

HRESULT DispatchObject::call(DISPID dispatchId, std::span<const VARIANT> arguments, VARIANT* result)
{
    // Invoke takes the arguments last first.
    std::vector<VARIANT> reversed(arguments.rbegin(), arguments.rend());
    // There are no named arguments, so every argument is positional; for example, (a, b) is passed
    // as [b, a].
    DISPPARAMS parameters {reversed.data(), nullptr, UINT(reversed.size()), 0};
    if (result)
        VariantInit(result);
    return m_dispatch->Invoke(
        dispatchId, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &parameters, result, nullptr, nullptr);
}

HRESULT DispatchObject::idOfName(const std::wstring& name, DISPID* dispatchId)
{
    std::wstring copy = name;
    LPOLESTR names[] = {copy.data()};
    return m_dispatch->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, dispatchId);
}

} // namespace win32
