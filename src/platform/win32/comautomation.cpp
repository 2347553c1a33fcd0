/*
 * Adapts IDispatch objects made by ProgID to the program's AutomationObject interface. Values
 * cross as VARIANTs: toVariant builds a Boolean, a 32-bit integer or a BSTR from a QVariant, and
 * take reads one back and clears it. Each VARIANT made here is cleared after the call that used
 * it, so no string allocated for an argument outlives the call.
 */
#include "comautomation.h"

#include <vector>

namespace {

/// Texts, Booleans and 32-bit numbers: what the controls' members take and give.
std::optional<VARIANT> toVariant(const QVariant& value)
{
    VARIANT variant;
    VariantInit(&variant);
    switch (value.typeId()) {
    case QMetaType::Bool:
        variant.vt = VT_BOOL;
        variant.boolVal = value.toBool() ? VARIANT_TRUE : VARIANT_FALSE;
        return variant;
    case QMetaType::Int:
        variant.vt = VT_I4;
        variant.lVal = value.toInt();
        return variant;
    case QMetaType::QString: {
        const QString text = value.toString();
        variant.vt = VT_BSTR;
        // The length is passed explicitly, so a text with embedded nulls keeps them; a failed
        // allocation gives nothing rather than a null string.
        variant.bstrVal = SysAllocStringLen(reinterpret_cast<const OLECHAR*>(text.utf16()), UINT(text.size()));
        if (!variant.bstrVal)
            return std::nullopt;
        return variant;
    }
    default:
        return std::nullopt;
    }
}

/// Takes the value out of the variant and clears it.
QVariant take(VARIANT& variant)
{
    QVariant value;
    switch (variant.vt) {
    case VT_BOOL:
        value = variant.boolVal != VARIANT_FALSE;
        break;
    case VT_I4:
        value = int(variant.lVal);
        break;
    case VT_BSTR:
        value = QString::fromWCharArray(variant.bstrVal, qsizetype(SysStringLen(variant.bstrVal)));
        break;
    // Any other type, VT_EMPTY included, gives an invalid QVariant, but the variant is still
    // cleared.
    default:
        break;
    }
    VariantClear(&variant);
    return value;
}

class ComAutomationObject final : public AutomationObject
{
public:
    explicit ComAutomationObject(std::unique_ptr<win32::DispatchObject> object)
        : m_object(std::move(object))
    { }

    std::optional<QVariant> get(int dispatchId) override
    {
        VARIANT result;
        if (FAILED(m_object->get(dispatchId, &result)))
            return std::nullopt;
        return take(result);
    }

    bool put(int dispatchId, const QVariant& value) override
    {
        std::optional<VARIANT> argument = toVariant(value);
        if (!argument)
            return false;
        const HRESULT result = m_object->put(dispatchId, *argument);
        // The argument is cleared whether or not the put succeeded, which frees its string.
        VariantClear(&*argument);
        return SUCCEEDED(result);
    }

    std::optional<QVariant> call(int dispatchId, const QVariantList& arguments) override
    {
        std::vector<VARIANT> variants;
        bool converted = true;
        for (const QVariant& argument : arguments) {
            const std::optional<VARIANT> variant = toVariant(argument);
            // One argument of an unsupported type stops the conversion; the call is then not made
            // and reports a type mismatch.
            if (!variant) {
                converted = false;
                break;
            }
            variants.push_back(*variant);
        }
        VARIANT result;
        const HRESULT called = converted ? m_object->call(dispatchId, variants, &result) : DISP_E_TYPEMISMATCH;
        // Arguments already converted are freed on both paths.
        for (VARIANT& variant : variants)
            VariantClear(&variant);
        if (FAILED(called))
            return std::nullopt;
        return take(result);
    }

private:
    std::unique_ptr<win32::DispatchObject> m_object;
};

} // namespace

std::unique_ptr<AutomationObject> ComAutomation::create(const QString& progId)
{
    // A ProgID that is unregistered, or whose object cannot be made, gives nullptr.
    std::unique_ptr<win32::DispatchObject> object = win32::DispatchObject::create(progId.toStdWString());
    if (!object)
        return nullptr;
    return std::make_unique<ComAutomationObject>(std::move(object));
}
