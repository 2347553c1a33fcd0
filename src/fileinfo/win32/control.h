#pragma once

#include "fileinformation.h"

#include <oaidl.h>

#include <atomic>

namespace finvex {

/// The vymFileInfo control as an automation object: IDispatch over the control's members, each at its fixed
/// dispatch identifier, with late binding by name.
class Control final : public IDispatch
{
public:
    Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(
        REFIID iid, LPOLESTR* names, UINT count, LCID locale, DISPID* dispatchIds) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID dispatchId, REFIID iid, LCID locale, WORD flags, DISPPARAMS* parameters,
        VARIANT* result, EXCEPINFO* exception, UINT* argumentError) override;

    /// Live objects of this class in the process, for DllCanUnloadNow.
    static long liveObjects() { return s_liveObjects; }

private:
    ~Control();

    HRESULT get(DISPID dispatchId, VARIANT* result) const;
    HRESULT putFilename(DISPPARAMS* parameters, UINT* argumentError);

    std::atomic<ULONG> m_references {1};
    FileInformation m_info;
    static std::atomic<long> s_liveObjects;
};

} // namespace finvex
