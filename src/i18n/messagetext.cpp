/*
 * Looks up message texts, falling back to the English driver built into the program's resources.
 */
#include "i18n/messagetext.h"

#include "core/stringtable.h"
#include "core/textlines.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

const QStringList& englishDriver()
{
    // Read once, on first use. If the resource cannot be read, the list is empty and every
    // englishLine gives "".
    static const QStringList lines = readTextLines(u":/i18n/English.drv"_s).value_or(QStringList());
    return lines;
}

} // namespace

QString englishLine(int line)
{
    const QStringList& lines = englishDriver();
    return line >= 0 && line < lines.size() ? lines.at(line) : QString();
}

QString messageText(StringTable& driver, int line)
{
    return driver.select(line) ? driver.text() : englishLine(line);
}
