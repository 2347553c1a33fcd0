#include "i18n/languagepackages.h"

#include "core/regularfile.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

using namespace Qt::StringLiterals;

QString languagesFolder(const QString& programFolder)
{
    return QDir::cleanPath(QDir(programFolder).absoluteFilePath(u"Lang"_s));
}

bool isInLanguages(const QString& languages, const QString& path)
{
    const QString clean = QDir::cleanPath(path);
    return clean == languages || clean.startsWith(languages + u'/');
}

std::optional<QString> flagPicture(const QString& languages, const QString& package)
{
    if (package.isEmpty() || package == u".."_s || package == u"."_s || package.contains(u'/')
        || package.contains(u'\\') || package.contains(u':'))
        return std::nullopt;
    return QDir(languages).filePath(package + u'/' + package + u"_2.jpg"_s);
}

QStringList filesMatching(const QString& folder, const QString& pattern)
{
    // Without QDir::CaseSensitive the name filter ignores letter case: "*.drv" also finds "LANGUAGE.DRV".
    return QDir(folder).entryList({pattern}, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

bool copyWhole(const QString& source, const QString& target)
{
    QFile in(source);
    if (!isRegularFile(source) || !in.open(QIODevice::ReadOnly))
        return false;
    QSaveFile out(target);
    // Unbuffered, as in writeFileWhole: a refused write must fail before commit() can rename the file.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    // In pieces, so that a huge file picked by mistake costs no more memory than a driver.
    QByteArray piece(64 * 1024, Qt::Uninitialized);
    while (true) {
        const qint64 read = in.read(piece.data(), piece.size());
        if (read == 0)
            return out.commit();
        if (read < 0 || out.write(piece.constData(), read) != read) {
            out.cancelWriting();
            return false;
        }
    }
}
