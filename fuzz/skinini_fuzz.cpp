// SKIN.INI: the skin it names (its last line), which must never lead out of "skins".
#include "fuzzcheck.h"
#include "skins/skinfiles.h"

#include <QDir>

using namespace Qt::StringLiterals;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QStringList lines = splitFewLines(fuzzBytes(data, size));
    const QString name = lines.isEmpty() ? QString() : lines.last();
    if (const std::optional<QString> folder = skinFolder(u"/program"_s, name)) {
        const QString clean = QDir::cleanPath(*folder);
        check(clean == u"/program/skins"_s || clean.startsWith(u"/program/skins/"_s));
        check(clean.count(u'/') <= 3);
    }
    return 0;
}
