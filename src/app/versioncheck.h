#pragma once

#include <QString>
#include <QUrl>

#include <compare>
#include <optional>

/// The three texts a version is made of, before they are converted to numbers.
struct VersionParts
{
    QString major;
    QString minor;
    QString revision;
};

/// A version as numbers; ordered by major, then minor, then revision.
struct VersionNumbers
{
    qint16 major = 0;
    qint16 minor = 0;
    qint16 revision = 0;

    auto operator<=>(const VersionNumbers&) const = default;
    /// "major.minor.revision" in plain decimal.
    QString text() const;
};

/// Splits an installed program's version text at its first two dots; the revision keeps any further dots.
/// Nothing when the text has fewer than two dots.
std::optional<VersionParts> splitLocalVersion(const QString& text);

/// Cuts a version document at its fixed positions: characters 1-4, 6-9 and 11-14 (fewer when it is shorter).
VersionParts cutRemoteVersion(const QString& document);

/// A part as a 16-bit signed number: surrounding blanks allowed, a fraction rounded half to even.
/// Nothing for a text that is no number or lies outside the 16-bit range.
std::optional<qint16> toInteger16(const QString& text);

/// Nothing when any part fails to convert.
std::optional<VersionNumbers> toNumbers(const VersionParts& parts);

/// The address of the version document as the details file writes it: a valid http or https address,
/// blanks around allowed. Nothing for any other text, so that the check never opens another kind of address.
std::optional<QUrl> versionAddress(const QString& line);
