#pragma once

#include <QString>

/// The program's own version information.
namespace OwnVersion {

constexpr int Major = CORVALA_VERSION_MAJOR;
constexpr int Minor = CORVALA_VERSION_MINOR;
constexpr int Revision = CORVALA_VERSION_PATCH;

/// Major, minor and revision in plain decimal, joined by dots.
inline QString text()
{
    return QString::number(Major) + u'.' + QString::number(Minor) + u'.' + QString::number(Revision);
}

inline QString copyright()
{
    return QStringLiteral("Copyright \u00A9 2026 the Corvala team");
}

} // namespace OwnVersion
