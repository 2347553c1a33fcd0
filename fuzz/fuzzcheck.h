#pragma once

#include <QByteArrayView>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>

#include "core/stringtable.h"
#include "core/textlines.h"
#include "core/textmarkup.h"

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

/// The characters a reader sees, without the spaces and line ends a document may lay out its own way.
inline QString visibleCharacters(QString text)
{
    text.removeIf([](QChar c) { return c.isSpace() || c == QChar(0xFDD0) || c == QChar(0xFDD1); });
    return text;
}

/// A text a reader hands on to the windows. Their labels show every text as plain text (a property of the label,
/// checked over every window by the tests); a tooltip reads its text as markup, so it gets the text's plain-text
/// markup, which must show the text as written: no picture, link or format of its own, the same characters.
inline void checkShownAsWritten(const QString& text)
{
    // One document for every text: making a document costs more than filling one.
    static QTextDocument shown;
    shown.setHtml(plainTextMarkup(text));
    const QTextCharFormat plain = shown.begin().charFormat();
    for (QTextBlock block = shown.begin(); block.isValid(); block = block.next()) {
        for (QTextBlock::iterator part = block.begin(); !part.atEnd(); ++part) {
            const QTextCharFormat format = part.fragment().charFormat();
            check(!format.isImageFormat() && !format.isAnchor() && format == plain);
        }
    }
    check(visibleCharacters(shown.toPlainText()) == visibleCharacters(text));
}
