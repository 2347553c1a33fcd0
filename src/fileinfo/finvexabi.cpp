/*
 * Implements the C interface over one VymFileInfo per handle. finvex_create allocates the handle
 * and finvex_release deletes it; finvex_get reads through getProperty, finvex_put writes only the
 * filename, and finvex_call runs Refresh or the about box. Texts leave as new UTF-16 buffers that
 * the caller gives back through finvex_free_string. Argument checks return their codes before any
 * work, and the work runs inside guarded, so a standard exception becomes FINVEX_E_FAILED.
 */
#include "finvex.h"

#include "dispatch.h"
#include "frmabout.h"
#include "members.h"

#include <QApplication>

#include <cstring>
#include <exception>

struct finvex_object
{
    finvex::VymFileInfo control;
};

namespace {

uint16_t* newString(const QString& text, int32_t* length)
{
    // One unit more than the text holds, for the terminator; an empty text gives a buffer holding
    // only the zero.
    auto* result = new uint16_t[text.size() + 1];
    std::memcpy(result, text.utf16(), sizeof(uint16_t) * text.size());
    result[text.size()] = 0;
    *length = static_cast<int32_t>(text.size());
    return result;
}

void toVariant(const QVariant& value, finvex_variant* result)
{
    *result = finvex_variant {FINVEX_VT_EMPTY, 0, nullptr, 0};
    switch (value.typeId()) {
    case QMetaType::Bool:
        result->type = FINVEX_VT_BOOL;
        // True crosses as -1 and false as 0, the automation convention the header states.
        result->number = value.toBool() ? -1 : 0;
        break;
    case QMetaType::Int:
        result->type = FINVEX_VT_I4;
        result->number = value.toInt();
        break;
    case QMetaType::QString:
        result->type = FINVEX_VT_BSTR;
        result->text = newString(value.toString(), &result->length);
        break;
    // Any other type leaves the variant empty.
    default:
        break;
    }
}

/// Runs a member's work so that nothing thrown crosses the C interface.
template<typename Work> int32_t guarded(Work work)
{
    try {
        return work();
    } catch (const std::exception&) {
        return FINVEX_E_FAILED;
    }
}

} // namespace

finvex_object* finvex_create(const char* progId)
{
    // Only the library's own ProgID creates a control, and a null ProgID is refused before strcmp
    // reads it.
    if (!progId || std::strcmp(progId, finvex::progId) != 0)
        return nullptr;
    try {
        return new finvex_object;
    } catch (const std::exception&) {
        return nullptr;
    }
}

int32_t finvex_get(finvex_object* object, int32_t dispatchId, finvex_variant* result)
{
    if (!object || !result)
        return FINVEX_E_ARGUMENTS;
    return guarded([&] {
        const std::optional<QVariant> value = finvex::getProperty(object->control, dispatchId);
        if (!value)
            return FINVEX_E_MEMBER;
        toVariant(*value, result);
        return FINVEX_OK;
    });
}

int32_t finvex_put(finvex_object* object, int32_t dispatchId, const finvex_variant* value)
{
    if (!object || !value)
        return FINVEX_E_ARGUMENTS;
    if (dispatchId != finvex::dispidFilename)
        return FINVEX_E_MEMBER;
    // A zero length with a null text passes and sets an empty filename; a positive length needs a
    // buffer.
    if (value->type != FINVEX_VT_BSTR || value->length < 0 || (value->length > 0 && !value->text))
        return FINVEX_E_TYPE;
    return guarded([&] {
        object->control.setFilename(QString::fromUtf16(reinterpret_cast<const char16_t*>(value->text), value->length));
        return FINVEX_OK;
    });
}

int32_t finvex_call(
    finvex_object* object, int32_t dispatchId, const finvex_variant*, int32_t count, finvex_variant* result)
{
    if (!object)
        return FINVEX_E_ARGUMENTS;
    if (dispatchId != finvex::dispidRefresh && dispatchId != finvex::dispidAbout)
        return FINVEX_E_MEMBER;
    if (count != 0)
        return FINVEX_E_ARGUMENTS;
    // The result is cleared before the work runs, so it stays empty whatever the outcome.
    if (result)
        *result = finvex_variant {FINVEX_VT_EMPTY, 0, nullptr, 0};
    return guarded([&] {
        if (dispatchId == finvex::dispidRefresh) {
            object->control.Refresh();
            return FINVEX_OK;
        }
        // The about box needs a running widget application; a console client has none.
        if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
            return FINVEX_E_FAILED;
        finvex::showAboutBox();
        return FINVEX_OK;
    });
}

void finvex_free_string(uint16_t* text)
{
    delete[] text;
}

void finvex_release(finvex_object* object)
{
    delete object;
}
