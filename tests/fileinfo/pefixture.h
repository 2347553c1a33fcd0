#pragma once

#include <QByteArray>

#include <vector>

struct PeLayout
{
    bool pe64 = false;
    /// Zero bytes between the headers and the resource section, to make large files.
    qint64 padding = 0;
    quint32 resourceType = 16;
};

/// One resource of the layout's type.
struct PeResource
{
    quint32 id;
    quint16 language;
    QByteArray data;
};

/// A minimal PE file whose one resource, of the given type with ID 1 in English (US), holds the given bytes.
QByteArray makePe(const QByteArray& resource, const PeLayout& layout = {});

/// A minimal PE file holding the resources, in their order, all of the layout's type.
QByteArray makePe(const std::vector<PeResource>& resources, const PeLayout& layout = {});

/// A minimal little-endian ELF file whose section .vsversion holds the given bytes.
QByteArray makeElf(const QByteArray& section, bool elf64 = true);
