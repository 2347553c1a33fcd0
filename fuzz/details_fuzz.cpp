// The product-details file (*.rlv): its lines as the splash takes them, and the version address it names.
#include "app/versioncheck.h"
#include "fuzzcheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    StringTable table = driverTable(splitTextLines(fuzzBytes(data, size)));
    // The examined program and the product text, as the splash takes them.
    for (const qsizetype n : {5, 6, 7})
        table.line(n);
    if (const std::optional<QUrl> address = versionAddress(table.line(9))) {
        check(address->isValid());
        check(address->scheme() == u"http" || address->scheme() == u"https");
    }
    return 0;
}
