#pragma once

#include <QByteArrayView>
#include <QString>

/// The library that the text of a registration file names for progId, one "ProgID=library" a line (UTF-8,
/// blanks around both sides allowed), as the file writes it; empty when no line names progId or its library
/// is empty.
QString registeredLibraryName(QByteArrayView contents, const QString& progId);
