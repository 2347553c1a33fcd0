#pragma once

#include <QLocale>
#include <QString>

namespace finvex {

/// The English name of a Windows language identifier, as the system's language-name call gives it;
/// empty for an identifier the table does not know.
QString languageName(quint16 languageId);

/// The Windows language identifier of a locale's language and territory; 0 (language-neutral) for one
/// the table does not know.
quint16 languageId(const QLocale& locale);

} // namespace finvex
