/*
 * Extracts a version block from a PE or ELF file through a ByteSource, reading only small checked
 * ranges rather than the whole file. readVersionBlock picks the format from the first bytes.
 * readPe follows the DOS, COFF and optional headers to the resource directory, maps its RVA to a
 * file offset through the section table, then descends the resource tree by type, name and
 * language. readElf scans the section headers for the version section by name.
 */
#include "versionresource.h"

#include <QtEndian>

#include <cstring>

namespace finvex {

namespace {

// A version block's length is a 16-bit field.
constexpr qint64 maxBlockSize = 0xFFFF;

/// Little-endian fields of a piece of the file already read whole.
class Bytes
{
public:
    explicit Bytes(QByteArray data)
        : m_data(std::move(data))
    { }
    // No bounds check here: callers index only within the length they asked readBytes for.
    quint16 u16(qsizetype at) const { return qFromLittleEndian<quint16>(m_data.constData() + at); }
    quint32 u32(qsizetype at) const { return qFromLittleEndian<quint32>(m_data.constData() + at); }
    quint64 u64(qsizetype at) const { return qFromLittleEndian<quint64>(m_data.constData() + at); }
    const QByteArray& data() const { return m_data; }

private:
    QByteArray m_data;
};

std::optional<Bytes> readBytes(ByteSource& source, qint64 offset, qint64 length)
{
    // Written so that no sum can overflow: with size 100, offset 90 and length 20, the test 20 >
    // 100 - 90 fails before any read.
    if (offset < 0 || length < 0 || offset > source.size() || length > source.size() - offset)
        return std::nullopt;
    std::optional<QByteArray> data = source.read(offset, length);
    // A source that returns fewer bytes than asked also fails, so callers may index the whole
    // requested length.
    if (!data || data->size() != length)
        return std::nullopt;
    return Bytes(std::move(*data));
}

struct Section
{
    quint32 virtualAddress;
    quint32 virtualSize;
    quint32 rawSize;
    quint32 rawOffset;
};

/// The resource section as a window on the file: offsets inside the resource tree are checked against it.
class ResourceTree
{
public:
    ResourceTree(ByteSource& source, qint64 fileOffset, qint64 size)
        : m_source(source)
        , m_fileOffset(fileOffset)
        , m_size(size)
    { }

    std::optional<Bytes> read(quint32 offset, qint64 length) const
    {
        // The same overflow-free check as readBytes, but against the section size, so no offset
        // inside the tree can reach past the resource data.
        if (offset > m_size || length > m_size - offset)
            return std::nullopt;
        return readBytes(m_source, m_fileOffset + offset, length);
    }

    /// The entry of the directory at offset with the given id, or its first entry when id is nullopt.
    std::optional<quint32> entry(quint32 directory, std::optional<quint32> id) const
    {
        const std::optional<Bytes> header = read(directory, 16);
        if (!header)
            return std::nullopt;
        // Bytes 12 and 14 of the directory header count the named and the ID entries. Each entry
        // is 8 bytes: an id or name, then an offset whose high bit marks a subdirectory.
        const quint32 named = header->u16(12);
        const quint32 count = named + header->u16(14);
        const std::optional<Bytes> entries = read(directory + 16, qint64(count) * 8);
        if (!entries)
            return std::nullopt;
        // Named entries come first; an id is only ever among the others.
        for (quint32 index = id ? named : 0; index < count; ++index) {
            if (!id || entries->u32(index * 8) == *id)
                return entries->u32(index * 8 + 4);
        }
        return std::nullopt;
    }

private:
    ByteSource& m_source;
    qint64 m_fileOffset;
    qint64 m_size;
};

constexpr quint32 subdirectoryFlag = 0x80000000;
constexpr quint32 rtVersion = 16;
constexpr quint32 versionInfoId = 1;
constexpr quint32 languageNeutral = 0x0000;
constexpr quint32 englishUs = 0x0409;

std::optional<qint64> fileOffsetOf(const std::vector<Section>& sections, quint32 rva, quint32 length)
{
    for (const Section& section : sections) {
        // Suppose a section sits at 0x3000 with virtual size 0x800, raw size 0x600 and raw offset
        // 0x1000. It maps RVA 0x3100 of length 0x100 to file offset 0x1100. RVA 0x3700 of length
        // 0x50 fails, because bytes past 0x600 have no data in the file.
        const quint64 extent = std::max(section.virtualSize, section.rawSize);
        if (rva >= section.virtualAddress && quint64(rva) + length <= quint64(section.virtualAddress) + extent) {
            const quint64 inSection = rva - section.virtualAddress;
            if (inSection + length > section.rawSize)
                return std::nullopt;
            return qint64(section.rawOffset) + qint64(inSection);
        }
    }
    return std::nullopt;
}

std::optional<QByteArray> readPe(ByteSource& source, quint16 userLanguage)
{
    const std::optional<Bytes> dos = readBytes(source, 0, 64);
    if (!dos)
        return std::nullopt;
    // The PE header's offset is stored at 0x3C of the DOS header. The 24 bytes read there are the
    // signature and the COFF header.
    const quint32 peOffset = dos->u32(0x3C);
    const std::optional<Bytes> coff = readBytes(source, peOffset, 24);
    if (!coff || std::memcmp(coff->data().constData(), "PE\0\0", 4) != 0)
        return std::nullopt;
    // COFF fields, counted from the signature: the number of sections at 6 and the optional-header
    // size at 20.
    const quint16 sectionCount = coff->u16(6);
    const quint16 optionalSize = coff->u16(20);
    const qint64 optionalOffset = qint64(peOffset) + 24;
    const std::optional<Bytes> optional = readBytes(source, optionalOffset, optionalSize);
    if (!optional || optionalSize < 2)
        return std::nullopt;
    const quint16 magic = optional->u16(0);
    qsizetype directories = 0;
    // The optional header's magic tells PE32 from PE32+, whose data directories begin at 96 and at
    // 112.
    if (magic == 0x10B)
        directories = 96;
    else if (magic == 0x20B)
        directories = 112;
    else
        return std::nullopt;
    constexpr int resourceDirectory = 2;
    const qsizetype resourceEntry = directories + resourceDirectory * 8;
    // The directory count, in the dword just before the directories, must include index 2, and the
    // header must be long enough to hold that entry.
    if (optionalSize < resourceEntry + 8 || optional->u32(directories - 4) <= resourceDirectory)
        return std::nullopt;
    const quint32 resourceRva = optional->u32(resourceEntry);
    const quint32 resourceSize = optional->u32(resourceEntry + 4);

    const std::optional<Bytes> table = readBytes(source, optionalOffset + optionalSize, qint64(sectionCount) * 40);
    if (!table)
        return std::nullopt;
    std::vector<Section> sections;
    for (qsizetype at = 0; at < qsizetype(sectionCount) * 40; at += 40)
        sections.push_back({table->u32(at + 12), table->u32(at + 8), table->u32(at + 16), table->u32(at + 20)});

    const std::optional<qint64> treeOffset = fileOffsetOf(sections, resourceRva, resourceSize);
    if (!treeOffset)
        return std::nullopt;
    const ResourceTree tree(source, *treeOffset, resourceSize);

    // Type, name, language: three fixed levels, each of which must lead to a subdirectory but the last.
    const std::optional<quint32> names = tree.entry(0, rtVersion);
    if (!names || !(*names & subdirectoryFlag))
        return std::nullopt;
    const std::optional<quint32> languages = tree.entry(*names & ~subdirectoryFlag, versionInfoId);
    if (!languages || !(*languages & subdirectoryFlag))
        return std::nullopt;
    const quint32 languageDirectory = *languages & ~subdirectoryFlag;
    std::optional<quint32> dataEntry;
    // Tries the user's language first, then neutral, then English (US). With user language 0x0407
    // absent and 0x0409 present, 0x0409 is chosen. If none is present, the first entry of any
    // language is taken.
    for (const quint32 language : {quint32(userLanguage), languageNeutral, englishUs}) {
        if (!dataEntry)
            dataEntry = tree.entry(languageDirectory, language);
    }
    if (!dataEntry)
        dataEntry = tree.entry(languageDirectory, std::nullopt);
    // The last level must lead to a data entry, not to another directory.
    if (!dataEntry || (*dataEntry & subdirectoryFlag))
        return std::nullopt;
    const std::optional<Bytes> data = tree.read(*dataEntry, 16);
    if (!data)
        return std::nullopt;
    // The data entry holds the block's RVA at 0 and its size at 4. The size is capped at 0xFFFF,
    // the most a 16-bit block length can describe.
    const quint32 blockSize = std::min<quint32>(data->u32(4), maxBlockSize);
    const std::optional<qint64> blockOffset = fileOffsetOf(sections, data->u32(0), blockSize);
    if (!blockOffset)
        return std::nullopt;
    std::optional<Bytes> block = readBytes(source, *blockOffset, blockSize);
    if (!block)
        return std::nullopt;
    return block->data();
}

std::optional<QByteArray> readElf(ByteSource& source)
{
    const std::optional<Bytes> ident = readBytes(source, 0, 64);
    // Little-endian ELF only: the machines our executables run on.
    if (!ident || ident->data()[5] != 1)
        return std::nullopt;
    // Byte 4 of the identification is 1 for 32-bit and 2 for 64-bit files; any other value is
    // refused.
    const bool is64 = ident->data()[4] == 2;
    if (!is64 && ident->data()[4] != 1)
        return std::nullopt;
    // Reads the section-table offset, entry size, entry count and the index of the section-name
    // table, each at its ELF header offset for the file's class.
    const quint64 tableOffset = is64 ? ident->u64(0x28) : ident->u32(0x20);
    const quint16 entrySize = ident->u16(is64 ? 0x3A : 0x2E);
    const quint16 count = ident->u16(is64 ? 0x3C : 0x30);
    const quint16 namesIndex = ident->u16(is64 ? 0x3E : 0x32);
    const qsizetype minimumEntry = is64 ? 64 : 40;
    if (entrySize < minimumEntry || namesIndex >= count || tableOffset > quint64(source.size()))
        return std::nullopt;

    struct Header
    {
        quint32 name;
        quint64 offset;
        quint64 size;
    };
    // Reads only the first minimumEntry bytes of each header while stepping by entrySize, so
    // entries larger than the minimum are accepted.
    const auto header = [&](quint16 index) -> std::optional<Header> {
        const std::optional<Bytes> entry
            = readBytes(source, qint64(tableOffset) + qint64(index) * entrySize, minimumEntry);
        if (!entry)
            return std::nullopt;
        if (is64)
            return Header {entry->u32(0), entry->u64(0x18), entry->u64(0x20)};
        return Header {entry->u32(0), entry->u32(0x10), entry->u32(0x14)};
    };
    const std::optional<Header> names = header(namesIndex);
    if (!names || names->offset > quint64(source.size()))
        return std::nullopt;
    // sizeof counts the terminating NUL, so the compare matches ".vsversion" exactly and not a
    // longer name that starts with it.
    constexpr qint64 nameLength = sizeof(versionSectionName);
    for (quint16 index = 0; index < count; ++index) {
        const std::optional<Header> section = header(index);
        // An unreadable header ends the whole search rather than skipping to the next one.
        if (!section)
            return std::nullopt;
        if (section->name >= names->size || names->size - section->name < quint64(nameLength))
            continue;
        const std::optional<Bytes> name = readBytes(source, qint64(names->offset + section->name), nameLength);
        if (!name || std::memcmp(name->data().constData(), versionSectionName, nameLength) != 0)
            continue;
        if (section->offset > quint64(source.size()))
            return std::nullopt;
        // The first section with the matching name wins, and its data is cut to at most 0xFFFF
        // bytes.
        std::optional<Bytes> block
            = readBytes(source, qint64(section->offset), qint64(std::min<quint64>(section->size, maxBlockSize)));
        if (!block)
            return std::nullopt;
        return block->data();
    }
    return std::nullopt;
}

} // namespace

std::optional<QByteArray> MemorySource::read(qint64 offset, qint64 length)
{
    if (offset < 0 || length < 0 || offset > m_data.size() || length > m_data.size() - offset)
        return std::nullopt;
    return m_data.mid(offset, length);
}

bool FileSource::open(const QString& path)
{
    m_file.setFileName(path);
    return m_file.open(QIODevice::ReadOnly);
}

std::optional<QByteArray> FileSource::read(qint64 offset, qint64 length)
{
    // A seek past the end can succeed; the length check below then fails the read.
    if (!m_file.seek(offset))
        return std::nullopt;
    QByteArray data = m_file.read(length);
    // The file may have shrunk since its size was taken.
    if (data.size() != length)
        return std::nullopt;
    return data;
}

std::optional<QByteArray> readVersionBlock(ByteSource& source, quint16 userLanguage)
{
    const std::optional<Bytes> magic = readBytes(source, 0, 4);
    if (!magic)
        return std::nullopt;
    // "MZ" need only start the four bytes, while ELF needs all four magic bytes. Sources shorter
    // than four bytes fail above.
    if (magic->data().startsWith("MZ"))
        return readPe(source, userLanguage);
    if (magic->data()
        == QByteArrayLiteral("\x7F"
                             "ELF"))
        return readElf(source);
    return std::nullopt;
}

} // namespace finvex
