// controls.reg: the library a registration file names for the control's ProgID, as one trimmed line's text.
#include "fuzzcheck.h"
#include "platform/registrationfile.h"

using namespace Qt::StringLiterals;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString library = registeredLibraryName(fuzzBytes(data, size), u"Finvex.vymFileInfo"_s);
    check(library == library.trimmed());
    check(!library.contains(u'\n'));
    return 0;
}
