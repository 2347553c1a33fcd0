/*
 * Turns version texts into comparable numbers and checks the version document's address. The
 * installed version is split at its dots and the fetched document is cut at fixed positions; both
 * give VersionParts, which toNumbers converts part by part through toInteger16, so any one failing
 * part leaves no version at all.
 */
#include "versioncheck.h"

#include <QLocale>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

QString VersionNumbers::text() const
{
    return u"%1.%2.%3"_s.arg(major).arg(minor).arg(revision);
}

std::optional<VersionParts> splitLocalVersion(const QString& text)
{
    const qsizetype first = text.indexOf(u'.');
    if (first < 0)
        return std::nullopt;
    const qsizetype second = text.indexOf(u'.', first + 1);
    if (second < 0)
        return std::nullopt;
    return VersionParts {text.left(first), text.mid(first + 1, second - first - 1), text.mid(second + 1)};
}

VersionParts cutRemoteVersion(const QString& document)
{
    // The characters at positions 4 and 9 are skipped as separators: "0012.0003.0017" gives
    // "0012", "0003" and "0017", while a document shorter than 11 characters leaves an empty
    // revision that will not convert.
    return {document.mid(0, 4), document.mid(5, 4), document.mid(10, 4)};
}

std::optional<qint16> toInteger16(const QString& text)
{
    bool ok = false;
    // The C locale makes a dot the decimal sign whatever the user's locale, so " 2.5 " reads as
    // 2.5 and is rounded to 2.
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    // The default rounding mode rounds halves to the even neighbour.
    const double rounded = std::nearbyint(value);
    // Only -32768 to 32767 fits; "40000" gives nothing rather than a wrapped number.
    if (rounded < std::numeric_limits<qint16>::min() || rounded > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return static_cast<qint16>(rounded);
}

std::optional<VersionNumbers> toNumbers(const VersionParts& parts)
{
    const std::optional<qint16> major = toInteger16(parts.major);
    const std::optional<qint16> minor = toInteger16(parts.minor);
    const std::optional<qint16> revision = toInteger16(parts.revision);
    if (!major || !minor || !revision)
        return std::nullopt;
    return VersionNumbers {*major, *minor, *revision};
}

std::optional<QUrl> versionAddress(const QString& line)
{
    const QUrl address(line.trimmed(), QUrl::StrictMode);
    if (!address.isValid() || (address.scheme() != u"https" && address.scheme() != u"http"))
        return std::nullopt;
    return address;
}
