#include "i18n/languagepackages.h"

#include "core/regularfile.h"
#include "core/textlines.h"

#include <QDir>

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

bool copyWhole(const QString& source, const QString& target, qint64 maxBytes)
{
    const std::optional<QByteArray> bytes = readFileBytes(source, maxBytes);
    return bytes && writeFileWhole(target, *bytes);
}
