#pragma once

#include <QByteArray>
#include <QFile>

#include <optional>

namespace finvex {

/// Random access to the bytes of a file or a buffer. A read that cannot deliver all it was asked for fails.
class ByteSource
{
public:
    virtual ~ByteSource() = default;
    virtual qint64 size() const = 0;
    virtual std::optional<QByteArray> read(qint64 offset, qint64 length) = 0;
};

class MemorySource final : public ByteSource
{
public:
    explicit MemorySource(QByteArray data)
        : m_data(std::move(data))
    { }
    qint64 size() const override { return m_data.size(); }
    std::optional<QByteArray> read(qint64 offset, qint64 length) override;

private:
    QByteArray m_data;
};

class FileSource final : public ByteSource
{
public:
    /// False when the file cannot be opened for reading.
    bool open(const QString& path);
    qint64 size() const override { return m_file.size(); }
    std::optional<QByteArray> read(qint64 offset, qint64 length) override;

private:
    QFile m_file;
};

/// The name of the ELF section in which our own executables carry their version block.
inline constexpr char versionSectionName[] = ".vsversion";

/// The VS_VERSIONINFO block of a PE file or of an ELF file (its version section); nullopt when the file has
/// none or its headers do not hold together. Of a PE file's version resources, the one with ID 1 is read, in
/// the user's language, else language-neutral, else English (US), else its first language, as the system's
/// version call chooses. Only the headers on the way and the block itself are read, and never more than a
/// version block can be long.
std::optional<QByteArray> readVersionBlock(ByteSource& source, quint16 userLanguage);

} // namespace finvex
