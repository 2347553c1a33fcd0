// The version document and an installed version's text: cut, converted and compared; a version's plain text
// converts back to the same version, and the comparison is a total order.
#include "app/versioncheck.h"
#include "fuzzcheck.h"

#include <compare>

namespace {

std::optional<VersionNumbers> local(const QString& text)
{
    const std::optional<VersionParts> parts = splitLocalVersion(text);
    return parts ? toNumbers(*parts) : std::nullopt;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString document = QString::fromUtf8(fuzzBytes(data, size));
    const VersionParts cut = cutRemoteVersion(document);
    check(cut.major.size() <= 4 && cut.minor.size() <= 4 && cut.revision.size() <= 4);
    const std::optional<VersionNumbers> remote = toNumbers(cut);
    const std::optional<VersionNumbers> installed = local(document);
    for (const std::optional<VersionNumbers>& version : {remote, installed}) {
        if (!version)
            continue;
        check(local(version->text()) == version);
        check((*version <=> *version) == std::strong_ordering::equal);
    }
    if (remote && installed) {
        const std::strong_ordering order = *remote <=> *installed;
        check((*installed <=> *remote) == (0 <=> order));
        check((order == 0) == (remote->text() == installed->text()));
    }
    return 0;
}
