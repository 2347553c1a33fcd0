#pragma once

#include "core/textlines.h"

#include <QString>
#include <QStringList>

/// An ordered list of texts with a current entry, read in two steps: select entry n, then take
/// the current text. Holds the lines of a driver file (language or skin).
class StringTable
{
public:
    /// Removes every entry; no entry is current.
    void clear();
    /// Appends text as the last entry; an empty text is stored as a single space.
    void append(const QString& text);
    /// Replaces the entries with the lines of the text file at path; no entry is current.
    /// False when the file cannot be read or is larger than maxBytes (the table is then empty).
    bool load(const QString& path, qint64 maxBytes = MaxDriverBytes);

    /// Makes entry n current. False, with the current entry unchanged, when there is no entry n.
    bool select(qsizetype n);
    /// The current entry, or "" when no entry is current.
    QString text() const;
    qsizetype count() const { return m_entries.size(); }

    /// Selects entry n, then takes the current text: entry n, or when n is missing the entry
    /// that was current before.
    QString line(qsizetype n);

private:
    QStringList m_entries;
    qsizetype m_current = -1;
};
