#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>

// The program's text files: lines end at CR or CR LF (a lone LF belongs to the line); a line is
// UTF-8 when its bytes are valid UTF-8 and Windows-1252 otherwise; lines are written with CR LF in UTF-8.
// The settings and SKIN.INI, which people edit by hand, also take the LF lines that editors write.

/// Splits raw file bytes into lines and decodes each as UTF-8, or as Windows-1252 when its bytes are
/// not valid UTF-8; a UTF-8 byte-order mark is dropped. A file ending with a terminator has no empty
/// last line; empty input gives no lines.
QStringList splitTextLines(QByteArrayView bytes);

/// As splitTextLines for a file of a few lines edited by hand: a file without any CR is in LF lines, and a LF
/// that ends the file ends its last line. In a file with CRs a lone LF inside a line still belongs to it: the
/// settings separate their values by CR alone, so such a LF can only be part of a value.
QStringList splitFewLines(QByteArrayView bytes);

/// The most bytes of a driver (language, skin), the largest of the program's text files: a few hundred lines.
inline constexpr qint64 MaxDriverBytes = 4 * 1024 * 1024;
/// The most bytes of a file of a few lines: the settings, the details file, SKIN.INI, the control registration.
inline constexpr qint64 MaxFewLinesBytes = 64 * 1024;

/// The most lines of any text file: the largest driver has a few hundred. Bounds the memory that many short
/// lines take, as the byte caps bound a file's size.
inline constexpr qsizetype MaxTextLines = 4096;

/// Reads the lines of the text file at path; nullopt when it is no regular file, cannot be read, is larger
/// than maxBytes, the cap that fits its kind, or has more than MaxTextLines line ends (an empty file gives an
/// empty list).
std::optional<QStringList> readTextLines(const QString& path, qint64 maxBytes = MaxDriverBytes);

/// Reads the lines of a file of a few lines edited by hand (the settings, SKIN.INI) as splitFewLines splits
/// them; nullopt as readTextLines with the cap MaxFewLinesBytes.
std::optional<QStringList> readFewLines(const QString& path);

/// Writes the lines, each ended by CR LF, in UTF-8, replacing the file whole or not at all.
/// False when a line cannot be encoded or the file cannot be written.
[[nodiscard]] bool writeTextLines(const QString& path, const QStringList& lines);

/// Replaces the file at path with bytes, whole or not at all. A symbolic link at path is replaced by a file of its
/// own: its target, wherever it is, is never written. False when it cannot be written.
[[nodiscard]] bool writeFileWhole(const QString& path, QByteArrayView bytes);
