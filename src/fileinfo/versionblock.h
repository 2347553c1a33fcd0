#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace finvex {

/// The 52-byte fixed part of a version block (VS_FIXEDFILEINFO).
struct FixedFileInfo
{
    quint32 fileVersionMS = 0;
    quint32 fileVersionLS = 0;
    quint32 productVersionMS = 0;
    quint32 productVersionLS = 0;
    quint32 fileOS = 0;
    quint32 fileType = 0;
    quint32 fileSubtype = 0;
};

/// First entry of \VarFileInfo\Translation.
struct Translation
{
    quint16 language = 0;
    quint16 codePage = 0;
};

/// Read-only queries on a VS_VERSIONINFO block, in the manner of VerQueryValue. Every child walk moves
/// strictly forward inside its parent, so no block, however crafted, can make a query loop or read outside.
class VersionBlock
{
public:
    explicit VersionBlock(QByteArray data)
        : m_data(std::move(data))
    { }

    std::optional<FixedFileInfo> fixedInfo() const;
    std::optional<Translation> translation() const;
    /// The value of \StringFileInfo\<table>\<name>; nullopt when missing or of length 0.
    std::optional<QString> stringValue(const QString& table, const QString& name) const;

private:
    struct Node
    {
        qsizetype end = 0;
        qsizetype valueStart = 0;
        qsizetype valueLength = 0;
        qsizetype childrenStart = 0;
        QString key;
    };

    std::optional<Node> node(qsizetype start, qsizetype limit) const;
    std::optional<Node> child(const Node& parent, const QString& key) const;
    std::optional<Node> path(const QStringList& keys) const;

    QByteArray m_data;
};

/// What a version block written by makeVersionBlock holds.
struct VersionBlockContent
{
    std::optional<FixedFileInfo> fixed;
    std::optional<Translation> translation;
    std::vector<std::pair<QString, QString>> strings;
};

/// Writes a VS_VERSIONINFO block: our own executables carry one, and tests build their files with it.
QByteArray makeVersionBlock(const VersionBlockContent& content);

/// "4.03.2006" from MS = 4, 3 and LS = 0, 2006; "1.02.0304" from MS = 1, 2 and LS = 3, 4.
QString versionText(quint32 mostSignificant, quint32 leastSignificant);

} // namespace finvex
