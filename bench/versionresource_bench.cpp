// Reads the version block of a 1 MiB and a 64 MiB PE file whose resources sit at the end: the reader seeks to
// the headers and the block, so the time per call follows the resource size, not the file size.
#include "fileinfo/pefixture.h"
#include "fileinfo/versionblock.h"
#include "fileinfo/versionresource.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

using Clock = std::chrono::steady_clock;

/// Microseconds per read of the file's version block, averaged over the given number of reads.
double microsecondsPerRead(const QString& path, int reads)
{
    const Clock::time_point start = Clock::now();
    for (int read = 0; read < reads; ++read) {
        finvex::FileSource source;
        if (!source.open(path) || !finvex::readVersionBlock(source, 0x0409)) {
            std::fprintf(stderr, "no version block in %s\n", qPrintable(path));
            return -1;
        }
    }
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / reads;
}

} // namespace

int main()
{
    QTemporaryDir folder;
    finvex::FixedFileInfo fixed;
    fixed.fileVersionMS = 0x00040003;
    fixed.fileVersionLS = 2006;
    const QByteArray block = finvex::makeVersionBlock({fixed, finvex::Translation {0x0409, 0x04B0},
        {{u"CompanyName"_s, u"Acme"_s}, {u"FileVersion"_s, u"4.03.2006"_s}, {u"ProductName"_s, u"Gadget"_s}}});

    constexpr int reads = 2000;
    std::printf("%-10s %12s %16s\n", "file", "bytes", "us per read");
    for (const qint64 mebibytes : {1, 64}) {
        const QByteArray pe = makePe(block, {.padding = mebibytes * 1024 * 1024 - 0x200 - 0x58 - block.size()});
        const QString path = folder.filePath(u"%1MiB.dll"_s.arg(mebibytes));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(pe) != pe.size())
            return 1;
        file.close();
        microsecondsPerRead(path, 10); // warm the page cache
        std::printf("%-10s %12lld %16.2f\n", qPrintable(u"%1 MiB"_s.arg(mebibytes)), static_cast<long long>(pe.size()),
            microsecondsPerRead(path, reads));
    }
    return 0;
}
