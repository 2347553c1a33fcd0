/*
 * Implements the Qt side of the file-information control, reading what the header's getters
 * return. setFilename resets every field, keeps the name, and calls Refresh only for a regular
 * file whose name has no leading dot. Refresh fills the attributes, the size, the times (local and
 * in whole seconds) and the path from QFileInfo, then calls readVersion for regular files only.
 * readVersion reads a version block for the system locale's language and overwrites only the texts
 * it finds, so a Refresh without a setFilename first keeps earlier values. The static helpers turn
 * fixed-part numbers and times into the texts the getters show.
 */
#include "vymfileinfo.h"

#include "languagenames.h"
#include "versionblock.h"
#include "versionresource.h"

#include "core/longtime.h"

#include <QFileInfo>
#include <QLocale>

namespace finvex {

namespace {

// Converts to local time and drops the milliseconds, so 10:15:30.250 becomes 10:15:30.000; an
// invalid time stays an empty QDateTime, which dateText and timeText show as empty.
QDateTime wholeSeconds(const QDateTime& when)
{
    if (!when.isValid())
        return {};
    const QDateTime local = when.toLocalTime();
    return local.addMSecs(-local.time().msec());
}

/// The separator of the locale's short date, which the date texts use between month, day and year.
QString dateSeparator()
{
    // The first non-letter of the short format is the separator: "dd.MM.yyyy" gives ".", "M/d/yy"
    // gives "/", and "d MMM yyyy" meets a space first, which becomes "/".
    const QString format = QLocale::system().dateFormat(QLocale::ShortFormat);
    for (const QChar c : format) {
        // A locale that spells its dates out in words has no separator to offer.
        if (!c.isLetter())
            return c.isSpace() ? QStringLiteral("/") : QString(c);
    }
    // Reached only when the format has no character other than letters.
    return QStringLiteral("/");
}

/// Linux has no hidden or system attribute; a leading dot is what hides a file here.
bool foundAsNormalFile(const QFileInfo& info)
{
    return info.isFile() && !info.fileName().startsWith(QLatin1Char('.'));
}

} // namespace

void VymFileInfo::setFilename(const QString& filename)
{
    *this = VymFileInfo();
    // The name is kept even when the file is not found, so Filename returns it and a later Refresh
    // can still read it.
    m_filename = filename;
    // The dot test applies only here: a directory or a dot file keeps only its name, while Refresh
    // called directly reads it anyway.
    if (!filename.isEmpty() && foundAsNormalFile(QFileInfo(filename)))
        Refresh();
}

QVariantMap VymFileInfo::WriteProperties() const
{
    // A value equal to its default is left out of the bag.
    if (m_filename.isEmpty())
        return {};
    return {{QStringLiteral("FileName"), m_filename}};
}

void VymFileInfo::Refresh()
{
    if (m_filename.isEmpty())
        return;
    QFileInfo info(m_filename);
    // A missing file leaves every earlier value as it was.
    if (!info.exists())
        return;
    quint32 attributes = 0;
    // Read-only reflects the owner's write bit, not whether the current user may write.
    if (!(info.permissions() & QFileDevice::WriteOwner))
        attributes |= ReadOnly;
    if (info.fileName().startsWith(QLatin1Char('.')))
        attributes |= Hidden;
    if (info.isDir())
        attributes |= Directory;
    m_attributes = attributes;
    // Directories and other non-regular entries report a size of 0.
    const quint64 size = info.isFile() ? quint64(info.size()) : 0;
    // The size is split in two 32-bit halves: 5 GiB, 0x140000000, gives high 1 and low 0x40000000;
    // only the low half reaches FileSize.
    m_sizeHigh = quint32(size >> 32);
    m_sizeLow = quint32(size & 0xFFFFFFFF);
    const QDateTime birth = info.birthTime();
    // Where the file system gives no birth time, the last metadata change stands in as the
    // creation time.
    m_creation = wholeSeconds(birth.isValid() ? birth : info.metadataChangeTime());
    m_lastAccess = wholeSeconds(info.lastRead());
    m_lastWrite = wholeSeconds(info.lastModified());
    // No 8.3 names on Linux: the short path is the full one.
    m_shortPathName = info.absoluteFilePath();
    // Only regular files are opened: a pipe or a device could block the read for ever.
    if (info.isFile())
        readVersion();
    else
        m_versionAvailable = false;
}

void VymFileInfo::readVersion()
{
    FileSource source;
    std::optional<QByteArray> data;
    if (source.open(m_filename))
        data = readVersionBlock(source, languageId(QLocale::system()));
    // A file that fails to open, has no block or has an empty one is reported without version
    // information, yet the texts from an earlier read stay.
    if (!data || data->isEmpty()) {
        m_versionAvailable = false;
        return;
    }
    m_versionAvailable = true;
    const VersionBlock block(*data);
    // A block without a fixed part leaves the fixed-part texts as they were, like a missing string value.
    if (const std::optional<FixedFileInfo> fixed = block.fixedInfo()) {
        m_fileVersion = versionText(fixed->fileVersionMS, fixed->fileVersionLS);
        m_productVersion = versionText(fixed->productVersionMS, fixed->productVersionLS);
        m_fileOS = fileOSText(fixed->fileOS);
        m_fileType = fileTypeText(fixed->fileType);
        const QString subType = fileSubTypeText(fixed->fileType, fixed->fileSubtype);
        // An empty subtype text keeps the earlier m_fileSubType.
        if (!subType.isEmpty())
            m_fileSubType = subType;
    }
    const std::optional<Translation> translation = block.translation();
    if (!translation)
        return;
    // The string-table key is the language and then the code page, each as four upper-case hex
    // digits: language 0x409 with code page 0x4B0 gives "040904B0".
    const QString table = QStringLiteral("%1%2")
                              .arg(translation->language, 4, 16, QLatin1Char('0'))
                              .arg(translation->codePage, 4, 16, QLatin1Char('0'))
                              .toUpper();
    m_language = languageName(translation->language);
    // FileVersion and ProductVersion come after the fixed part, so a string-table value found here
    // replaces the text built from the numbers above.
    const std::pair<const char*, QString*> values[] = {
        {"CompanyName", &m_companyName},
        {"FileDescription", &m_fileDescription},
        {"FileVersion", &m_fileVersion},
        {"InternalName", &m_internalName},
        {"LegalCopyright", &m_legalCopyright},
        {"LegalTrademarks", &m_legalTrademarks},
        {"OriginalFilename", &m_originalFilename},
        {"ProductName", &m_productName},
        {"ProductVersion", &m_productVersion},
    };
    for (const auto& [name, value] : values) {
        // A value missing from the table leaves its field as it was.
        if (const std::optional<QString> found = block.stringValue(table, QLatin1StringView(name)))
            *value = *found;
    }
}

QString VymFileInfo::fileOSText(quint32 fileOS)
{
    // Any value not listed gives "Unknown".
    switch (fileOS) {
    case 0x00010001:
        return QStringLiteral("DOS-Win16");
    case 0x00010004:
        return QStringLiteral("DOS-Win32");
    case 0x00020002:
        return QStringLiteral("OS/2-16 PM-16");
    case 0x00030003:
        return QStringLiteral("OS/2-16 PM-32");
    case 0x00040004:
        return QStringLiteral("NT-Win32");
    default:
        return QStringLiteral("Unknown");
    }
}

QString VymFileInfo::fileTypeText(quint32 fileType)
{
    switch (fileType) {
    case 1:
        return QStringLiteral("Application");
    case 2:
        return QStringLiteral("DLL");
    case 3:
        return QStringLiteral("Driver");
    case 4:
        return QStringLiteral("Font");
    case 5:
        return QStringLiteral("VxD");
    case 7:
        return QStringLiteral("Lib");
    default:
        return QStringLiteral("Unknown");
    }
}

QString VymFileInfo::fileSubTypeText(quint32 fileType, quint32 fileSubtype)
{
    static const char* const drivers[] = {"Unknown", "Printer drv", "Keyboard drv", "Language drv", "Display drv",
        "Mouse drv", "Network drv", "System drv", "Installable", "Sound drv", "Comm drv"};
    static const char* const fonts[] = {"Raster Font", "Vector Font", "TrueType Font"};
    // Driver subtypes index from 0, font subtypes from 1: font subtype 1 gives "Raster Font", 3
    // gives "TrueType Font", and 0 or 4 give an empty text.
    if (fileType == 3 && fileSubtype < std::size(drivers))
        return QLatin1StringView(drivers[fileSubtype]);
    if (fileType == 4 && fileSubtype >= 1 && fileSubtype <= std::size(fonts))
        return QLatin1StringView(fonts[fileSubtype - 1]);
    return {};
}

QString VymFileInfo::dateText(const QDateTime& when)
{
    if (!when.isValid())
        return {};
    const QDate date = when.date();
    const QString separator = dateSeparator();
    const auto padded
        = [](int value, int width) { return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0')); };
    // The order is always month, day, year, whatever the locale: month 3, day 5, year 987 with "-"
    // gives "03-05-0987".
    return padded(date.month(), 2) + separator + padded(date.day(), 2) + separator + padded(date.year(), 4);
}

QString VymFileInfo::timeText(const QDateTime& when)
{
    if (!when.isValid())
        return {};
    const QLocale locale = QLocale::system();
    // The time takes the system locale's long format as longTimeFormat returns it.
    return locale.toString(when.time(), longTimeFormat(locale));
}

} // namespace finvex
