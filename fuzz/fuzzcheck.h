#pragma once

#include <QByteArrayView>
#include <QStringList>

#include "core/stringtable.h"
#include "core/textlines.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

/// A property every input must keep; a broken one is a finding, reported as a crash.
inline void check(bool condition)
{
    if (!condition)
        std::abort();
}

inline QByteArrayView fuzzBytes(const std::uint8_t* data, std::size_t size)
{
    return QByteArrayView(data, static_cast<qsizetype>(size));
}

/// A driver file's table, filled as StringTable::load fills it from the file's lines.
inline StringTable driverTable(const QStringList& lines)
{
    StringTable table;
    for (const QString& line : lines) {
        check(!line.contains(u'\r'));
        table.append(line);
    }
    check(table.count() == lines.size());
    return table;
}
