// A language driver: every line taken and shown as the windows take and show them, and the package its line 5
// names, which must never lead out of "Lang".
#include "fuzzcheck.h"
#include "i18n/languagepackages.h"

#include <QDir>

using namespace Qt::StringLiterals;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QStringList lines = splitTextLines(fuzzBytes(data, size));
    StringTable table = driverTable(lines);
    QString previous;
    for (qsizetype n = -1; n <= table.count() + 1; ++n) {
        const QString text = table.line(n);
        // A missing line gives the line taken before it.
        const bool inTable = n >= 0 && n < table.count();
        check(inTable ? text == (lines.at(n).isEmpty() ? u" "_s : lines.at(n)) : text == previous);
        if (inTable)
            checkShownAsWritten(text);
        previous = text;
    }

    const QString languages = languagesFolder(u"/program"_s);
    if (const std::optional<QString> flag = flagPicture(languages, table.line(5))) {
        check(isInLanguages(languages, *flag));
        check(QDir::cleanPath(*flag).count(u'/') == languages.count(u'/') + 2);
    }
    return 0;
}
