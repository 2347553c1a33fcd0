/*
 * Reads and writes the nested VS_VERSIONINFO layout. Each block is a 6-byte header (total length,
 * value length, text flag), then a NUL-terminated UTF-16 key, then the value and the child blocks,
 * each aligned to 4 bytes. Queries go through path, which starts at the root and calls child once
 * per key. child walks the siblings with node, which decodes one header and clamps every offset to
 * the parent's end. makeVersionBlock builds the same layout bottom-up with block.
 */
#include "versionblock.h"

#include <QStringList>
#include <QtEndian>

namespace finvex {

namespace {

constexpr quint32 fixedSignature = 0xFEEF04BD;
constexpr qsizetype fixedSize = 52;
constexpr qsizetype headerSize = 6;

qsizetype align4(qsizetype offset)
{
    // Rounds up to a multiple of 4: 13 becomes 16, and 16 stays 16.
    return (offset + 3) & ~qsizetype(3);
}

quint16 word(const QByteArray& data, qsizetype offset)
{
    // No bounds check here: every caller keeps the read inside a node's clamped end, and that end
    // never passes the size of data.
    return qFromLittleEndian<quint16>(data.constData() + offset);
}

quint32 dword(const QByteArray& data, qsizetype offset)
{
    return qFromLittleEndian<quint32>(data.constData() + offset);
}

/// UTF-16 text from start up to its terminator or end; nullopt without a terminator when one is required.
std::optional<QString> text(
    const QByteArray& data, qsizetype start, qsizetype end, bool needTerminator, qsizetype* after = nullptr)
{
    QString result;
    // The test at + 2 <= end keeps both bytes of a unit inside the range; a trailing odd byte is
    // ignored.
    for (qsizetype at = start; at + 2 <= end; at += 2) {
        const char16_t unit = word(data, at);
        if (unit == 0) {
            if (after)
                *after = at + 2;
            return result;
        }
        result.append(QChar(unit));
    }
    // Keys must end inside their block, while values may fill their whole length without a
    // terminator.
    if (needTerminator)
        return std::nullopt;
    return result;
}

void putWord(QByteArray& out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void putDword(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

void putText(QByteArray& out, const QString& value)
{
    for (const QChar c : value)
        putWord(out, c.unicode());
    putWord(out, 0);
}

void pad4(QByteArray& out)
{
    while (out.size() % 4 != 0)
        out.append('\0');
}

/// One block: header, key, value and children, each child starting on a 4-byte boundary.
QByteArray block(const QString& key, const QByteArray& value, quint16 valueLength, bool isText,
    const std::vector<QByteArray>& children = {})
{
    QByteArray out;
    putWord(out, 0);
    putWord(out, valueLength);
    putWord(out, isText ? 1 : 0);
    putText(out, key);
    pad4(out);
    out.append(value);
    for (const QByteArray& child : children) {
        pad4(out);
        out.append(child);
    }
    // Overwrites the leading placeholder now that the block's full size, children included, is
    // known. Padding after the last child is not counted.
    qToLittleEndian(static_cast<quint16>(out.size()), out.data());
    return out;
}

QByteArray textValue(const QString& value)
{
    QByteArray out;
    putText(out, value);
    return out;
}

} // namespace

std::optional<VersionBlock::Node> VersionBlock::node(qsizetype start, qsizetype limit) const
{
    if (start < 0 || start + headerSize > limit)
        return std::nullopt;
    // A length below the header size would leave no room for a key and could stop the sibling walk
    // from advancing, so it is rejected.
    const qsizetype length = word(m_data, start);
    if (length < headerSize)
        return std::nullopt;
    Node result;
    result.end = std::min(start + length, limit);
    const quint16 valueLength = word(m_data, start + 2);
    const bool isText = word(m_data, start + 4) == 1;
    qsizetype afterKey = 0;
    const std::optional<QString> key = text(m_data, start + headerSize, result.end, true, &afterKey);
    if (!key)
        return std::nullopt;
    result.key = *key;
    result.valueStart = std::min(align4(afterKey), result.end);
    // Text values count UTF-16 units, so a text length of 6 covers 12 bytes. In either case the
    // value is cut off at the block's end.
    result.valueLength
        = std::min<qsizetype>(isText ? 2 * qsizetype(valueLength) : valueLength, result.end - result.valueStart);
    result.childrenStart = std::min(align4(result.valueStart + result.valueLength), result.end);
    return result;
}

std::optional<VersionBlock::Node> VersionBlock::child(const Node& parent, const QString& key) const
{
    qsizetype at = parent.childrenStart;
    // Each sibling starts at the aligned end of the one before, and end is at least start + 6. The
    // walk therefore always moves forward, and it stops when node fails at the parent's end.
    while (const std::optional<Node> found = node(at, parent.end)) {
        // Keys compare case-insensitively, so "stringfileinfo" finds "StringFileInfo".
        if (found->key.compare(key, Qt::CaseInsensitive) == 0)
            return found;
        at = align4(found->end);
    }
    return std::nullopt;
}

std::optional<VersionBlock::Node> VersionBlock::path(const QStringList& keys) const
{
    // An empty key list returns the root block itself; a key missing at any level leaves nullopt.
    std::optional<Node> current = node(0, m_data.size());
    for (const QString& key : keys) {
        if (!current)
            break;
        current = child(*current, key);
    }
    return current;
}

std::optional<FixedFileInfo> VersionBlock::fixedInfo() const
{
    const std::optional<Node> root = path({});
    // Requires at least the 52 fixed bytes, and the signature in the first dword, before any field
    // is read.
    if (!root || root->valueLength < fixedSize || dword(m_data, root->valueStart) != fixedSignature)
        return std::nullopt;
    const qsizetype at = root->valueStart;
    FixedFileInfo info;
    info.fileVersionMS = dword(m_data, at + 8);
    info.fileVersionLS = dword(m_data, at + 12);
    info.productVersionMS = dword(m_data, at + 16);
    info.productVersionLS = dword(m_data, at + 20);
    info.fileOS = dword(m_data, at + 32);
    info.fileType = dword(m_data, at + 36);
    info.fileSubtype = dword(m_data, at + 40);
    return info;
}

std::optional<Translation> VersionBlock::translation() const
{
    const std::optional<Node> found = path({QStringLiteral("VarFileInfo"), QStringLiteral("Translation")});
    if (!found || found->valueLength < 4)
        return std::nullopt;
    // Only the first language and code-page pair is returned, even when the value holds several.
    return Translation {word(m_data, found->valueStart), word(m_data, found->valueStart + 2)};
}

std::optional<QString> VersionBlock::stringValue(const QString& table, const QString& name) const
{
    const std::optional<Node> found = path({QStringLiteral("StringFileInfo"), table, name});
    if (!found || found->valueLength == 0)
        return std::nullopt;
    return text(m_data, found->valueStart, found->valueStart + found->valueLength, false);
}

QByteArray makeVersionBlock(const VersionBlockContent& content)
{
    QByteArray fixed;
    if (content.fixed) {
        const FixedFileInfo& info = *content.fixed;
        for (const quint32 value :
            {fixedSignature, 0x00010000u, info.fileVersionMS, info.fileVersionLS, info.productVersionMS,
                info.productVersionLS, 0x3Fu, 0u, info.fileOS, info.fileType, info.fileSubtype, 0u, 0u})
            putDword(fixed, value);
    }
    std::vector<QByteArray> children;
    // The string table is keyed by the translation, so strings are written only when a translation
    // is also given.
    if (!content.strings.empty() && content.translation) {
        std::vector<QByteArray> strings;
        for (const auto& [name, value] : content.strings)
            strings.push_back(block(name, textValue(value), static_cast<quint16>(value.size() + 1), true));
        // Language and code page become four uppercase hex digits each: 0x0409 and 0x04B0 give
        // "040904B0".
        const QString table = QStringLiteral("%1%2")
                                  .arg(content.translation->language, 4, 16, QLatin1Char('0'))
                                  .arg(content.translation->codePage, 4, 16, QLatin1Char('0'))
                                  .toUpper();
        children.push_back(block(QStringLiteral("StringFileInfo"), {}, 0, true, {block(table, {}, 0, true, strings)}));
    }
    if (content.translation) {
        QByteArray value;
        putWord(value, content.translation->language);
        putWord(value, content.translation->codePage);
        children.push_back(
            block(QStringLiteral("VarFileInfo"), {}, 0, true, {block(QStringLiteral("Translation"), value, 4, false)}));
    }
    return block(QStringLiteral("VS_VERSION_INFO"), fixed, static_cast<quint16>(fixed.size()), false, children);
}

QString versionText(quint32 mostSignificant, quint32 leastSignificant)
{
    const auto high = [](quint32 value) { return value >> 16; };
    const auto low = [](quint32 value) { return value & 0xFFFF; };
    const auto padded
        = [](quint32 value, int width) { return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0')); };
    // The minor part is padded to two digits, so MS 0x0005000A starts the text "5.10.".
    QString result = QString::number(high(mostSignificant)) + QLatin1Char('.') + padded(low(mostSignificant), 2)
        + QLatin1Char('.');
    // With a zero high word, the low word is padded to four digits; otherwise both halves are
    // padded to two. LS 0x000B0002 gives "1102", for "5.10.1102" in all.
    if (high(leastSignificant) == 0)
        return result + padded(low(leastSignificant), 4);
    return result + padded(high(leastSignificant), 2) + padded(low(leastSignificant), 2);
}

} // namespace finvex
