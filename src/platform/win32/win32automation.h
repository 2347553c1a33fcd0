#pragma once

#include <oaidl.h>

#include <memory>
#include <span>
#include <string>

// Automation objects created by ProgID and driven by dispatch identifiers, through COM, without Qt.
namespace win32 {

/// COM for the calling thread (a single-threaded apartment), for as long as this lives.
class ComApartment final
{
public:
    ComApartment();
    ~ComApartment();
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

private:
    bool m_initialised;
};

class DispatchObject final
{
public:
    /// CLSIDFromProgID and CoCreateInstance; nullptr when either fails, with the reason in *error.
    static std::unique_ptr<DispatchObject> create(const std::wstring& progId, HRESULT* error = nullptr);
    ~DispatchObject();
    DispatchObject(const DispatchObject&) = delete;
    DispatchObject& operator=(const DispatchObject&) = delete;

    /// Each is one IDispatch::Invoke; the result is the HRESULT it returned. A result variant is the caller's
    /// to clear.
    HRESULT get(DISPID dispatchId, VARIANT* result);
    HRESULT put(DISPID dispatchId, const VARIANT& value);
    /// The arguments in their order of declaration.
    HRESULT call(DISPID dispatchId, std::span<const VARIANT> arguments, VARIANT* result);
    /// GetIDsOfNames for one name.
    HRESULT idOfName(const std::wstring& name, DISPID* dispatchId);

private:
    explicit DispatchObject(IDispatch* dispatch)
        : m_dispatch(dispatch)
    { }

    IDispatch* m_dispatch;
};

} // namespace win32
