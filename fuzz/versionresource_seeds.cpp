// Writes seed files for versionresource_fuzz into the folder given: PE and ELF files of both kinds, with and
// without the block's optional parts.
#include "fileinfo/pefixture.h"
#include "fileinfo/versionblock.h"

#include <QDir>
#include <QFile>

#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char** argv)
{
    // The folder is the one and only argument; any other count prints the usage and exits with 2.
    if (argc != 2) {
        std::fputs("usage: versionresource_seeds FOLDER\n", stderr);
        return 2;
    }
    // The folder is not created here: if it is missing, QFile::open fails and the program returns
    // 1.
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    finvex::FixedFileInfo fixed;
    fixed.fileVersionMS = 0x00040003;
    fixed.fileVersionLS = 2006;
    fixed.fileOS = 0x00040004;
    fixed.fileType = 3;
    fixed.fileSubtype = 4;
    // The full content has fixed information, a translation and three strings; most seeds are
    // built from it.
    const finvex::VersionBlockContent full {fixed, finvex::Translation {0x0409, 0x04B0},
        {{u"CompanyName"_s, u"Acme"_s}, {u"FileVersion"_s, u"4.03.2006"_s}, {u"ProductName"_s, u"Gadget"_s}}};
    // Each name becomes a file name; the seeds cover 32- and 64-bit PE, no translation and no
    // strings, no fixed information, ELF with false for 32 bits or the default for 64, and a bare
    // block.
    const std::pair<const char*, QByteArray> seeds[] = {
        {"pe32", makePe(finvex::makeVersionBlock(full))},
        {"pe64", makePe(finvex::makeVersionBlock(full), {.pe64 = true})},
        {"notranslation", makePe(finvex::makeVersionBlock({fixed, std::nullopt, {}}))},
        {"nofixed", makePe(finvex::makeVersionBlock({std::nullopt, full.translation, full.strings}))},
        {"elf32", makeElf(finvex::makeVersionBlock(full), false)},
        {"elf64", makeElf(finvex::makeVersionBlock(full))},
        {"block", finvex::makeVersionBlock(full)},
    };
    for (const auto& [name, bytes] : seeds) {
        QFile file(folder.filePath(QLatin1StringView(name)));
        // A failed open or a short write stops at once with 1, so the seeds written before it stay
        // in the folder.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return 1;
    }
    return 0;
}
