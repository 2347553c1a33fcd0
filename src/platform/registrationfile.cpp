/*
 * Scans a registration text line by line for the first "ProgID=library" entry whose key equals
 * progId.
 */
#include "platform/registrationfile.h"

QString registeredLibraryName(QByteArrayView contents, const QString& progId)
{
    qsizetype start = 0;
    while (start < contents.size()) {
        qsizetype end = contents.indexOf('\n', start);
        if (end < 0)
            end = contents.size();
        const QString line = QString::fromUtf8(contents.sliced(start, end - start)).trimmed();
        start = end + 1;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // A line that starts with '=' has an empty key and is skipped.
        if (equals > 0 && line.left(equals).trimmed() == progId)
            return line.mid(equals + 1).trimmed();
    }
    return {};
}
