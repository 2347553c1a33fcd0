#include "testprogram.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QEvent>
#include <QFile>

namespace {

void copyTree(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + source.mid(from.size());
        if (it.fileInfo().isDir())
            QDir().mkpath(target);
        else
            QFile::copy(source, target);
    }
}

} // namespace

TestProgram::TestProgram(bool withData)
    : m_folderPath(m_folder.path())
{
    if (withData)
        copyTree(QStringLiteral(CORVALA_DATA_DIR), m_folderPath);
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
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        out.write(bytes);
}

void TestProgram::settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
