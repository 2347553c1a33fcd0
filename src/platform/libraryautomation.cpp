/*
 * Turns a ProgID into a live control. create() looks the ProgID up in the registration file,
 * accepts only a bare library name and places it beside that file, loads the library with
 * QLibrary, resolves all six finvex entry points and then asks the library for the object. Each
 * LibraryObject holds its object handle together with a shared ControlLibrary, so the entry points
 * it calls outlive every object made from them. Reads, writes and calls convert Qt values to
 * finvex variants and back. A string the library returns is copied, then freed through the
 * library's own function.
 */
#include "libraryautomation.h"

#include "core/regularfile.h"
#include "core/textlines.h"
#include "fileinfo/finvex.h"
#include "platform/registrationfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>

namespace {

/// The loaded library and its entry points; shared by its objects, so it stays loaded while one lives.
struct ControlLibrary
{
    QLibrary library;
    decltype(&finvex_create) create = nullptr;
    decltype(&finvex_get) get = nullptr;
    decltype(&finvex_put) put = nullptr;
    decltype(&finvex_call) call = nullptr;
    decltype(&finvex_free_string) freeString = nullptr;
    decltype(&finvex_release) release = nullptr;

    // Stops at the first name that is missing, so a library lacking any of the six functions is
    // rejected before create() is ever called.
    bool resolve()
    {
        const auto entry = [&](auto& function, const char* name) {
            // The lambda's parameter is a reference to the pointer member, so remove_reference
            // gives the function pointer type to cast the untyped address to.
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(library.resolve(name));
            return function != nullptr;
        };
        return entry(create, "finvex_create") && entry(get, "finvex_get") && entry(put, "finvex_put")
            && entry(call, "finvex_call") && entry(freeString, "finvex_free_string")
            && entry(release, "finvex_release");
    }
};

class LibraryObject final : public AutomationObject
{
public:
    LibraryObject(std::shared_ptr<ControlLibrary> library, finvex_object* object)
        : m_library(std::move(library))
        , m_object(object)
    { }
    // Releasing the handle here is why copying is deleted: two copies would release the same
    // handle twice.
    ~LibraryObject() override { m_library->release(m_object); }
    LibraryObject(const LibraryObject&) = delete;
    LibraryObject& operator=(const LibraryObject&) = delete;

    std::optional<QVariant> get(int dispatchId) override
    {
        // take() runs only when the library reports FINVEX_OK, so a failed read never reads or
        // frees the result.
        finvex_variant result {};
        if (m_library->get(m_object, dispatchId, &result) != FINVEX_OK)
            return std::nullopt;
        return take(result);
    }

    bool put(int dispatchId, const QVariant& value) override
    {
        // The text is made before the variant because a string variant points into it, and it must
        // live until put returns.
        const QString text = value.toString();
        finvex_variant argument {};
        if (!toVariant(value, text, argument))
            return false;
        return m_library->put(m_object, dispatchId, &argument) == FINVEX_OK;
    }

    std::optional<QVariant> call(int dispatchId, const QVariantList& arguments) override
    {
        // Every argument text is built first and kept in texts, whose buffers the string variants
        // point into until the call returns. One unsupported argument type ends the whole call
        // before the library sees it.
        QStringList texts;
        for (const QVariant& argument : arguments)
            texts << argument.toString();
        std::vector<finvex_variant> variants(arguments.size());
        for (qsizetype index = 0; index < arguments.size(); ++index) {
            if (!toVariant(arguments[index], texts[index], variants[index]))
                return std::nullopt;
        }
        finvex_variant result {};
        if (m_library->call(m_object, dispatchId, variants.data(), static_cast<int32_t>(variants.size()), &result)
            != FINVEX_OK)
            return std::nullopt;
        return take(result);
    }

private:
    /// The variant for a value; a text points into text, which must outlive the variant.
    static bool toVariant(const QVariant& value, const QString& text, finvex_variant& variant)
    {
        switch (value.typeId()) {
        case QMetaType::Bool:
            // True goes out as -1 and false as 0; on the way back, take() treats any nonzero
            // number as true.
            variant = {FINVEX_VT_BOOL, value.toBool() ? -1 : 0, nullptr, 0};
            return true;
        case QMetaType::Int:
            variant = {FINVEX_VT_I4, value.toInt(), nullptr, 0};
            return true;
        // A string passes without a copy: the variant points at text's UTF-16 buffer, with its
        // length in code units, so "abc" gives 3.
        case QMetaType::QString:
            // The library only reads an argument's text.
            variant = {FINVEX_VT_BSTR, 0, const_cast<uint16_t*>(reinterpret_cast<const uint16_t*>(text.utf16())),
                static_cast<int32_t>(text.size())};
            return true;
        default:
            // Any other type, such as a double or a list, makes the caller fail without reaching
            // the library.
            return false;
        }
    }

    QVariant take(finvex_variant& result) const
    {
        switch (result.type) {
        case FINVEX_VT_BOOL:
            return result.number != 0;
        case FINVEX_VT_I4:
            return result.number;
        case FINVEX_VT_BSTR: {
            // A negative length becomes an empty text. The text is copied into the QString before
            // the library frees its buffer.
            const QString text
                = QString::fromUtf16(reinterpret_cast<const char16_t*>(result.text), std::max(result.length, 0));
            m_library->freeString(result.text);
            return text;
        }
        default:
            // An unknown result type becomes an invalid QVariant, which the caller still receives
            // as a successful result.
            return QVariant();
        }
    }

    std::shared_ptr<ControlLibrary> m_library;
    finvex_object* m_object;
};

/// A library name without any folder part, so that the registration file names only a library beside it.
bool isBareFileName(const QString& name)
{
    // Rejects the empty name, the two dot names and anything with a slash, backslash or colon. So
    // "ctl.so" passes, while "../ctl.so", "sub/ctl.so" and "C:ctl.dll" do not.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") && !name.contains(u'/')
        && !name.contains(u'\\') && !name.contains(u':');
}

/// The library registered for progId, as an absolute path; empty when none is.
QString registeredLibrary(const QString& registrationFile, const QString& progId)
{
    // When readFileBytes gives nothing, no library counts as registered.
    const std::optional<QByteArray> registration = readFileBytes(registrationFile, MaxFewLinesBytes);
    if (!registration)
        return {};
    const QString library = registeredLibraryName(*registration, progId);
    if (!isBareFileName(library))
        return {};
    // Resolved against the registration file's own folder, not the working directory: "ctl.so"
    // next to /opt/x/controls.reg becomes /opt/x/ctl.so.
    return QFileInfo(registrationFile).absoluteDir().absoluteFilePath(library);
}

} // namespace

std::unique_ptr<LibraryAutomation> LibraryAutomation::installed()
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QString beside = programDir.filePath(QStringLiteral("controls.reg"));
    // A controls.reg beside the executable wins. Only when there is none does the file in the
    // folder that CORVALA_CONTROLS_FROM_BINARY names under the program folder get used, whether it
    // exists or not.
    if (QFileInfo::exists(beside))
        return std::make_unique<LibraryAutomation>(beside);
    return std::make_unique<LibraryAutomation>(QDir(programDir.filePath(QStringLiteral(CORVALA_CONTROLS_FROM_BINARY)))
                                                   .filePath(QStringLiteral("controls.reg")));
}

std::unique_ptr<AutomationObject> LibraryAutomation::create(const QString& progId)
{
    const QString path = registeredLibrary(m_registrationFile, progId);
    if (path.isEmpty())
        return nullptr;
    auto library = std::make_shared<ControlLibrary>();
    library->library.setFileName(path);
    if (!library->library.load() || !library->resolve())
        return nullptr;
    // The ProgID reaches the library as UTF-8; a null handle ends with no object.
    finvex_object* object = library->create(progId.toUtf8().constData());
    if (!object)
        return nullptr;
    return std::make_unique<LibraryObject>(std::move(library), object);
}
