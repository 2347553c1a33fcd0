/*
 * Lays out a temporary program folder, optionally filled from the data template, and then builds
 * the Program on the fakes in it. It also gives helpers to reach or write files in that folder and
 * to flush deferred deletions.
 */
#include "testprogram.h"

#include "fakes/copyfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>

TestProgram::TestProgram(bool withData)
    : m_folderPath(m_folder.path())
{
    if (withData) {
        copyFolder(QStringLiteral(CORVALA_DATA_DIR), m_folderPath);
        // The normal start; first-run tests write the marker themselves.
        QFile::remove(file(QStringLiteral("START.1ST")));
    }
    m_program = std::make_unique<Program>(fakes.take(), m_folderPath);
}

QString TestProgram::file(const QString& name) const
{
    return QDir(m_folderPath).filePath(name);
}

void TestProgram::writeFile(const QString& name, const QByteArray& bytes) const
{
    QDir().mkpath(QFileInfo(file(name)).path());
    QFile out(file(name));
    // If the file cannot be opened, nothing is written and no error is reported.
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        out.write(bytes);
}

void TestProgram::settle()
{
    // Only DeferredDelete events are delivered, so objects given to deleteLater() are destroyed
    // without running other posted work.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
