/*
 * Builds small executable images in memory for the version-resource tests. makePe writes the PE
 * headers, one .rsrc section and a resource tree with a single type, whose ID and language levels
 * point to 16-byte data entries followed by the data bytes. makeElf writes an ELF header, the
 * section bytes, a section-name table and a three-entry section table. All fields are
 * little-endian, and everything not written stays zero.
 */
#include "pefixture.h"

#include <QtEndian>

#include <algorithm>

namespace {

void put16(QByteArray& out, qsizetype at, quint16 value)
{
    qToLittleEndian(value, out.data() + at);
}

void put32(QByteArray& out, qsizetype at, quint32 value)
{
    qToLittleEndian(value, out.data() + at);
}

constexpr quint32 resourceRva = 0x1000;
// High bit of a directory entry's target: the target is the offset of another directory rather
// than of a data entry.
constexpr quint32 subdirectory = 0x80000000;

/// A directory of entries (id, target) at offset in tree.
void putDirectory(QByteArray& tree, qsizetype offset, const std::vector<std::pair<quint32, quint32>>& entries)
{
    // The entry count goes into the ID-entry count at offset 14; the named-entry count at offset
    // 12 stays zero. Entries of 8 bytes (ID, then target) follow the 16-byte header.
    put16(tree, offset + 14, static_cast<quint16>(entries.size()));
    for (std::size_t index = 0; index < entries.size(); ++index) {
        put32(tree, offset + 16 + qsizetype(index) * 8, entries[index].first);
        put32(tree, offset + 20 + qsizetype(index) * 8, entries[index].second);
    }
}

/// The type directory, the name directory, one language directory per name, the data entries, then the data.
QByteArray resourceSection(const std::vector<PeResource>& resources, quint32 type)
{
    // Distinct IDs are kept in the order they first appear, so that resources with the same ID
    // share one language directory.
    std::vector<quint32> ids;
    for (const PeResource& resource : resources) {
        if (std::find(ids.begin(), ids.end(), resource.id) == ids.end())
            ids.push_back(resource.id);
    }
    const auto directorySize = [](std::size_t entries) { return 16 + qsizetype(entries) * 8; };
    const qsizetype namesAt = directorySize(1);
    // Example for one resource: root at 0 (24 bytes), name directory at 0x18, language directory
    // at 0x30, data entry at 0x48 and data at 0x58.
    qsizetype at = namesAt + directorySize(ids.size());
    std::vector<std::pair<quint32, quint32>> names;
    std::vector<qsizetype> languagesAt;
    for (const quint32 id : ids) {
        // Language directories are placed one after another at `at`, each sized by how many
        // resources carry that ID.
        names.emplace_back(id, subdirectory | quint32(at));
        languagesAt.push_back(at);
        at += directorySize(std::count_if(
            resources.begin(), resources.end(), [&](const PeResource& resource) { return resource.id == id; }));
    }
    const qsizetype entriesAt = at;
    const qsizetype dataAt = entriesAt + qsizetype(resources.size()) * 16;

    QByteArray tree(dataAt, '\0');
    putDirectory(tree, 0, {{type, subdirectory | quint32(namesAt)}});
    putDirectory(tree, namesAt, names);
    for (std::size_t name = 0; name < ids.size(); ++name) {
        std::vector<std::pair<quint32, quint32>> languages;
        for (std::size_t index = 0; index < resources.size(); ++index) {
            if (resources[index].id == ids[name])
                languages.emplace_back(resources[index].language, quint32(entriesAt + qsizetype(index) * 16));
        }
        putDirectory(tree, languagesAt[name], languages);
    }
    for (std::size_t index = 0; index < resources.size(); ++index) {
        const qsizetype entry = entriesAt + qsizetype(index) * 16;
        // The RVA is taken from the tree's size before this resource's data is appended, so each
        // entry points at its own bytes, shifted by the section's RVA of 0x1000.
        put32(tree, entry, resourceRva + quint32(tree.size()));
        put32(tree, entry + 4, static_cast<quint32>(resources[index].data.size()));
        tree += resources[index].data;
    }
    return tree;
}

} // namespace

QByteArray makePe(const QByteArray& resource, const PeLayout& layout)
{
    return makePe(std::vector<PeResource> {{1, 0x0409, resource}}, layout);
}

QByteArray makePe(const std::vector<PeResource>& resources, const PeLayout& layout)
{
    const QByteArray section = resourceSection(resources, layout.resourceType);
    // Optional-header size is 240 bytes for PE32+ and 224 for PE32.
    const quint16 optionalSize = layout.pe64 ? 240 : 224;
    constexpr qsizetype peOffset = 0x40;
    const qsizetype optionalOffset = peOffset + 24;
    const qsizetype sectionTable = optionalOffset + optionalSize;
    constexpr qsizetype headersSize = 0x200;
    // The section's raw data starts after the 0x200 bytes of headers and any padding, which is the
    // offset the section table records.
    const qint64 rawOffset = headersSize + layout.padding;

    QByteArray file(headersSize, '\0');
    file[0] = 'M';
    file[1] = 'Z';
    // The offset of the PE header is stored at 0x3C, and the PE header sits at 0x40; the COFF
    // header follows its 4-byte signature.
    put32(file, 0x3C, peOffset);
    file.replace(peOffset, 4, QByteArray("PE\0\0", 4));
    // The machine field and the optional-header magic select the 64-bit or 32-bit form, and the
    // section count is 1.
    put16(file, peOffset + 4, layout.pe64 ? 0x8664 : 0x14C);
    put16(file, peOffset + 6, 1);
    put16(file, peOffset + 20, optionalSize);
    put16(file, optionalOffset, layout.pe64 ? 0x20B : 0x10B);
    // Data directories begin 96 bytes (PE32) or 112 bytes (PE32+) into the optional header; the 4
    // bytes before them hold the directory count of 16.
    const qsizetype directories = optionalOffset + (layout.pe64 ? 112 : 96);
    put32(file, directories - 4, 16);
    // The resource directory is the third 8-byte directory: its RVA and size.
    put32(file, directories + 2 * 8, resourceRva);
    put32(file, directories + 2 * 8 + 4, static_cast<quint32>(section.size()));
    file.replace(sectionTable, 5, ".rsrc");
    // Section table fields: virtual size at 8, RVA at 12, raw size at 16 and raw offset at 20.
    put32(file, sectionTable + 8, static_cast<quint32>(section.size()));
    put32(file, sectionTable + 12, resourceRva);
    put32(file, sectionTable + 16, static_cast<quint32>(section.size()));
    put32(file, sectionTable + 20, static_cast<quint32>(rawOffset));
    file.append(QByteArray(layout.padding, '\0'));
    return file + section;
}

QByteArray makeElf(const QByteArray& section, bool elf64)
{
    const qsizetype headerSize = elf64 ? 64 : 52;
    const qsizetype entrySize = elf64 ? 64 : 40;
    // 22 bytes: a leading zero, ".vsversion" at offset 1 and ".shstrtab" at offset 12, the two
    // name offsets used below.
    const QByteArray names("\0.vsversion\0.shstrtab\0", 22);
    QByteArray file(headerSize, '\0');
    file.replace(0, 4,
        "\x7F"
        "ELF");
    // Identification bytes: class (2 for 64-bit, 1 for 32-bit), little-endian data encoding, and
    // version 1.
    file[4] = elf64 ? 2 : 1;
    file[5] = 1;
    file[6] = 1;
    const qsizetype sectionOffset = headerSize;
    file += section;
    const qsizetype namesOffset = file.size();
    file += names;
    // Pads to 8 bytes so that the section table starts aligned.
    while (file.size() % 8 != 0)
        file.append('\0');
    const qsizetype tableOffset = file.size();
    file += QByteArray(3 * entrySize, '\0');
    const auto entry = [&](int index, quint32 name, qsizetype offset, qsizetype size) {
        const qsizetype at = tableOffset + index * entrySize;
        put32(file, at, name);
        put32(file, at + 4, 1);
        if (elf64) {
            qToLittleEndian<quint64>(offset, file.data() + at + 0x18);
            qToLittleEndian<quint64>(size, file.data() + at + 0x20);
        } else {
            put32(file, at + 0x10, static_cast<quint32>(offset));
            put32(file, at + 0x14, static_cast<quint32>(size));
        }
    };
    // Entry 0 stays all zero as the null section; entry 1 is the version section and entry 2 is
    // the name table.
    entry(1, 1, sectionOffset, section.size());
    entry(2, 12, namesOffset, names.size());
    // Section-table offset, entry size, entry count 3 and name-table index 2, at the 64-bit or
    // 32-bit header offsets.
    if (elf64) {
        qToLittleEndian<quint64>(tableOffset, file.data() + 0x28);
        put16(file, 0x3A, static_cast<quint16>(entrySize));
        put16(file, 0x3C, 3);
        put16(file, 0x3E, 2);
    } else {
        put32(file, 0x20, static_cast<quint32>(tableOffset));
        put16(file, 0x2E, static_cast<quint16>(entrySize));
        put16(file, 0x30, 3);
        put16(file, 0x32, 2);
    }
    return file;
}
