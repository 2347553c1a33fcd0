// Feeds arbitrary bytes to the version-resource reader as a whole file, and to the version block queries.
#include "fileinfo/versionblock.h"
#include "fileinfo/versionresource.h"
#include "fuzzcheck.h"

using namespace Qt::StringLiterals;

namespace {

void query(const QByteArray& data)
{
    const finvex::VersionBlock block(data);
    block.fixedInfo();
    if (const std::optional<finvex::Translation> translation = block.translation()) {
        const QString table = u"%1%2"_s.arg(translation->language, 4, 16, QLatin1Char('0'))
                                  .arg(translation->codePage, 4, 16, QLatin1Char('0'));
        for (const QString& name : {u"CompanyName"_s, u"FileVersion"_s, u"ProductName"_s})
            block.stringValue(table, name);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    finvex::MemorySource source(bytes);
    if (const std::optional<QByteArray> block = finvex::readVersionBlock(source, 0x0409)) {
        // A block is never longer than its length field allows, nor than the file.
        check(block->size() <= 0xFFFF && block->size() <= bytes.size());
        query(*block);
    }
    query(bytes);
    return 0;
}
