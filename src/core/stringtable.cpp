/*
 * Keeps text lines as entries with a cursor: load and append fill the list, select moves the
 * cursor, text reads it, and line does both, so asking for a missing entry returns the previously
 * current text.
 */
#include "core/stringtable.h"

#include "core/textlines.h"

using namespace Qt::StringLiterals;

void StringTable::clear()
{
    m_entries.clear();
    m_current = -1;
}

void StringTable::append(const QString& text)
{
    // No entry is ever empty, so a blank line in the file reads back as one space.
    m_entries.append(text.isEmpty() ? u" "_s : text);
}

bool StringTable::load(const QString& path, qint64 maxBytes)
{
    // A failed read still leaves the table cleared, with no entry current.
    clear();
    const std::optional<QStringList> lines = readTextLines(path, maxBytes);
    if (!lines)
        return false;
    for (const QString& line : *lines)
        append(line);
    return true;
}

bool StringTable::select(qsizetype n)
{
    if (n < 0 || n >= m_entries.size())
        return false;
    m_current = n;
    return true;
}

QString StringTable::text() const
{
    return m_current < 0 ? QString() : m_entries.at(m_current);
}

QString StringTable::line(qsizetype n)
{
    select(n);
    return text();
}
