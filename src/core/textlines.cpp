#include "core/textlines.h"

#include "core/regularfile.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryFile>

#include <algorithm>
#include <filesystem>
#include <system_error>

using namespace Qt::StringLiterals;

namespace {

constexpr char CR = '\r';
constexpr char LF = '\n';

// Windows-1252 differs from Latin-1 only in 0x80-0x9F; its five unassigned bytes stay C1 controls, as on Windows.
constexpr char16_t Windows1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6,
    0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013,
    0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString decodeWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        text[i] = byte >= 0x80 && byte < 0xA0 ? QChar(Windows1252High[byte - 0x80]) : QChar(char16_t(byte));
    }
    return text;
}

// Decided per line and never by the system code page, so a file reads the same on every platform.
QString decodeLine(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    return utf8.hasError() ? decodeWindows1252(bytes) : text;
}

QStringList splitAt(QByteArrayView bytes, char terminator)
{
    QStringList lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf(terminator, start);
        if (end < 0) {
            lines.append(decodeLine(bytes.sliced(start)));
            break;
        }
        lines.append(decodeLine(bytes.sliced(start, end - start)));
        start = end + 1;
        if (terminator == CR && start < bytes.size() && bytes[start] == LF)
            ++start;
    }
    return lines;
}

// Lines end at CRs, or at LFs in a file without any: the larger count bounds the lines either way.
bool hasTooManyLines(QByteArrayView bytes)
{
    return std::max(bytes.count(CR), bytes.count(LF)) > MaxTextLines;
}

std::optional<QStringList> readLines(const QString& path, qint64 maxBytes, QStringList (*split)(QByteArrayView))
{
    const std::optional<QByteArray> bytes = readFileBytes(path, maxBytes);
    if (!bytes || hasTooManyLines(*bytes))
        return std::nullopt;
    return split(*bytes);
}

// Writes the bytes beside the link and renames them over it, so the link gives way to a file whole or not at all.
bool replaceLink(const QString& path, QByteArrayView bytes)
{
    QTemporaryFile file(path + u".XXXXXX"_s);
    if (!file.open() || file.write(bytes.data(), bytes.size()) != bytes.size() || !file.flush())
        return false;
    std::error_code error;
    std::filesystem::rename(
        QFileInfo(file.fileName()).filesystemFilePath(), QFileInfo(path).filesystemFilePath(), error);
    if (error)
        return false;
    file.setAutoRemove(false);
    return true;
}

} // namespace

QStringList splitTextLines(QByteArrayView bytes)
{
    return splitAt(bytes, CR);
}

QStringList splitFewLines(QByteArrayView bytes)
{
    if (!bytes.contains(CR))
        return splitAt(bytes, LF);
    if (bytes.endsWith(LF) && !bytes.endsWith("\r\n"))
        bytes.chop(1);
    return splitAt(bytes, CR);
}

std::optional<QStringList> readTextLines(const QString& path, qint64 maxBytes)
{
    return readLines(path, maxBytes, splitTextLines);
}

std::optional<QStringList> readFewLines(const QString& path)
{
    return readLines(path, MaxFewLinesBytes, splitFewLines);
}

bool writeTextLines(const QString& path, const QStringList& lines)
{
    QStringEncoder encoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += encoder.encode(line);
        bytes += "\r\n";
    }
    if (encoder.hasError())
        return false;
    return writeFileWhole(path, bytes);
}

bool writeFileWhole(const QString& path, QByteArrayView bytes)
{
    // QSaveFile would write to a link's target, wherever it is; the link itself is replaced instead.
    if (QFileInfo(path).isSymLink())
        return replaceLink(path, bytes);
    // Unbuffered, so that a write the disk refuses fails here: Qt 6.4's commit() renames the temporary
    // file over the old one even when its own final flush fails.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (file.write(bytes.data(), bytes.size()) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
