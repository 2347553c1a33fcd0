#pragma once

#include <QByteArray>

struct PeLayout
{
    bool pe64 = false;
    /// Zero bytes between the headers and the resource section, to make large files.
    qint64 padding = 0;
    quint32 resourceType = 16;
};

/// A minimal PE file whose one resource, of the given type, holds the given bytes.
QByteArray makePe(const QByteArray& resource, const PeLayout& layout = {});

/// A minimal little-endian ELF file whose section .vsversion holds the given bytes.
QByteArray makeElf(const QByteArray& section, bool elf64 = true);
