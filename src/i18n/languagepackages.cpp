/*
 * Finds and checks the language packages under "Lang". The language changer uses isInLanguages to
 * keep browsing inside that folder, packageForLocale to choose a package from the desktop's
 * languages, flagPicture to build a flag path from a driver line, and filesMatching and copyWhole
 * to read a package's files and copy its driver.
 */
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
    // The check works on whole path parts: with languages "/p/Lang", "/p/Lang/It" passes,
    // "/p/Language" fails because of the '/' that is added, and "/p/Lang/../x" cleans to "/p/x"
    // and fails.
    return clean == languages || clean.startsWith(languages + u'/');
}

namespace {

// Packages are tried in name order, ignoring letter case. A folder without a driver is skipped. A
// package matches when its folder name or its first driver's fifth line is the language's native
// or English name.
std::optional<QString> packageFor(const QString& languages, QLocale::Language language)
{
    if (language == QLocale::C || language == QLocale::AnyLanguage)
        return std::nullopt;
    const QStringList names = {QLocale(language).nativeLanguageName(), QLocale::languageToString(language)};
    const QDir folder(languages);
    // Links are not followed, as the changer's folder list does not follow them.
    const QStringList packages
        = folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : packages) {
        const QString package = folder.filePath(name);
        const QStringList drivers = filesMatching(package, u"*.drv"_s);
        if (drivers.isEmpty())
            continue;
        QStringList said = {name};
        if (const std::optional<QStringList> lines = readTextLines(QDir(package).filePath(drivers.first())))
            said.append(lines->value(4).trimmed());
        for (const QString& one : said)
            if (names.contains(one, Qt::CaseInsensitive))
                return package;
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> packageForLocale(const QString& languages, const QLocale& locale)
{
    // Each preferred UI language is tried in turn, so the first one that has a package wins;
    // English is tried only after all of them fail.
    for (const QString& preferred : locale.uiLanguages())
        if (std::optional<QString> package = packageFor(languages, QLocale(preferred).language()))
            return package;
    return packageFor(languages, QLocale::English);
}

std::optional<QString> flagPicture(const QString& languages, const QString& package)
{
    // Empty names, "." and "..", and any name with a separator or drive colon are refused, so the
    // result is always a file in a direct subfolder of languages.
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
    // Nothing is written unless the whole source was read within maxBytes.
    return bytes && writeFileWhole(target, *bytes);
}
