#pragma once

#include <QString>

namespace finvex {

/// The English name of a Windows language identifier, as the system's language-name call gives it;
/// empty for an identifier the table does not know.
QString languageName(quint16 languageId);

} // namespace finvex
