#pragma once

#include <QDateTime>
#include <QString>
#include <QVariantMap>

namespace finvex {

/// The file-information control: a file name and what was read of that file. Assigning Filename clears
/// everything and reads the file again; Refresh overwrites what it reads and keeps the rest.
class VymFileInfo final
{
public:
    /// Attribute bits, as the Windows directory search reports them.
    enum Attribute : quint32
    {
        ReadOnly = 0x1,
        Hidden = 0x2,
        System = 0x4,
        Directory = 0x10,
        Archive = 0x20,
        Temporary = 0x100,
        Compressed = 0x800,
    };

    /// A container's saved properties: the file name, under "FileName". Loading reads no file.
    void ReadProperties(const QVariantMap& bag) { m_filename = bag.value(QStringLiteral("FileName")).toString(); }
    QVariantMap WriteProperties() const;

    QString Filename() const { return m_filename; }
    void setFilename(const QString& filename);
    void Refresh();

    bool VersionInfoAvailable() const { return m_versionAvailable; }
    QString FileOS() const { return m_fileOS; }
    QString FileType() const { return m_fileType; }
    QString FileSubType() const { return m_fileSubType; }
    QString CompanyName() const { return m_companyName; }
    QString ShortPathName() const { return m_shortPathName; }
    QString FileDescription() const { return m_fileDescription; }
    QString FileVersion() const { return m_fileVersion; }
    QString InternalName() const { return m_internalName; }
    QString Language() const { return m_language; }
    QString LegalCopyright() const { return m_legalCopyright; }
    QString LegalTrademarks() const { return m_legalTrademarks; }
    QString OriginalFilename() const { return m_originalFilename; }
    QString ProductName() const { return m_productName; }
    QString ProductVersion() const { return m_productVersion; }
    QString CreationTime() const { return timeText(m_creation); }
    QString CreationDate() const { return dateText(m_creation); }
    QString LastAccessTime() const { return timeText(m_lastAccess); }
    QString LastAccessDate() const { return dateText(m_lastAccess); }
    QString ModifiedTime() const { return timeText(m_lastWrite); }
    QString ModifiedDate() const { return dateText(m_lastWrite); }
    /// The low 32 bits of the size, as a signed number: larger files wrap, as the interface always did.
    qint32 FileSize() const { return static_cast<qint32>(m_sizeLow); }
    bool IsArchive() const { return m_attributes & Archive; }
    bool IsCompressed() const { return m_attributes & Compressed; }
    bool IsHidden() const { return m_attributes & Hidden; }
    bool IsSystem() const { return m_attributes & System; }
    bool IsTemporary() const { return m_attributes & Temporary; }
    bool IsReadOnly() const { return m_attributes & ReadOnly; }

    /// The texts of the fixed part's operating-system, type and subtype fields; empty where none is set.
    static QString fileOSText(quint32 fileOS);
    static QString fileTypeText(quint32 fileType);
    static QString fileSubTypeText(quint32 fileType, quint32 fileSubtype);

private:
    static QString dateText(const QDateTime& when);
    static QString timeText(const QDateTime& when);
    void readVersion();

    QString m_filename;
    quint32 m_attributes = 0;
    quint32 m_sizeHigh = 0;
    quint32 m_sizeLow = 0;
    QDateTime m_creation;
    QDateTime m_lastAccess;
    QDateTime m_lastWrite;
    QString m_shortPathName;
    bool m_versionAvailable = false;
    QString m_fileVersion;
    QString m_productVersion;
    QString m_fileOS;
    QString m_fileType;
    QString m_fileSubType;
    QString m_language;
    QString m_companyName;
    QString m_fileDescription;
    QString m_internalName;
    QString m_legalCopyright;
    QString m_legalTrademarks;
    QString m_originalFilename;
    QString m_productName;
};

} // namespace finvex
