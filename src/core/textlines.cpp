#include "core/textlines.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

constexpr char CR = '\r';
constexpr char LF = '\n';

QString decodeLine(QByteArrayView bytes)
{
    QStringDecoder system(QStringConverter::System, QStringConverter::Flag::Stateless);
    QString text = system.decode(bytes);
    if (!system.hasError())
        return text;
    // Drivers written on Windows in its ANSI code page.
    QStringDecoder windows1252("windows-1252");
    return windows1252.isValid() ? windows1252.decode(bytes) : text;
}

} // namespace

QStringList splitTextLines(QByteArrayView bytes)
{
    QStringList lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf(CR, start);
        if (end < 0) {
            lines.append(decodeLine(bytes.sliced(start)));
            break;
        }
        lines.append(decodeLine(bytes.sliced(start, end - start)));
        start = end + 1;
        if (start < bytes.size() && bytes[start] == LF)
            ++start;
    }
    return lines;
}

std::optional<QStringList> readTextLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return splitTextLines(bytes);
}

bool writeTextLines(const QString& path, const QStringList& lines)
{
    QStringEncoder encoder(QStringConverter::System, QStringConverter::Flag::Stateless);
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
